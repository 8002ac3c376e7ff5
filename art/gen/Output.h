// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the generator writes, and the list of what it wrote.
#include <QImage>
#include <functional>
#include <QString>
#include <QStringList>

class QIODevice;

namespace art {

// The scale pictures are drawn at: 1 for the program folder's pictures, 2
// for their twice-as-large drawings. Canvas makes a picture of w x h points
// at that scale (its pixel ratio set, so a painter on it draws in points).
int DrawScale();
void SetDrawScale(int scale);
QImage Canvas(int w, int h);
QImage Canvas(QSize size);
// A picture's size in points, whatever scale it was drawn at.
QSize PointSize(const QImage& img);

// The language the pictures are drawn in: "el", the program's own, or
// another one whose pictures go into a folder of its own (Output::Place).
QString Language();
void SetLanguage(const QString& code);
// The text of the language being drawn: Greek or English.
QString Say(const char* greek, const char* english);

class Output {
public:
    Output(QString programDir, QString resDir) : m_program(std::move(programDir)), m_res(std::move(resDir)) {}

    // Where a file of the language being drawn goes: Greek ones where the
    // program has always found them, another language's in a folder named
    // by its code right below the top folder ("Image/Maps/zones.bmp" ->
    // "Image/en/Maps/zones.bmp", "faces/cmd_back.png" -> "faces/en/cmd_back.png",
    // "sys20.qmx" -> "en/sys20.qmx"). The program looks them up the same way.
    static QString Place(const QString& rel);
    // True while another language than Greek is drawn: then only pictures
    // with words on them are written, the others are shared.
    static bool Translating() { return Language() != QLatin1String("el"); }

    // A picture of the program folder, e.g. "Image/frmMap.bmp" (written as BMP
    // whatever the name ends with, so "sys20.qmx" is a BMP too).
    void ProgramPicture(const QString& rel, const QImage& img);
    // From now on only pictures are written, each as its twice-as-large
    // drawing beside it: "Image/frmMap.bmp" -> "Image/frmMap@2x.png".
    void SetSharp(bool on) { m_sharp = on; }
    // A PNG in the program folder (help pictures).
    void ProgramPng(const QString& rel, const QImage& img);
    void ProgramFile(const QString& rel, const QByteArray& data);
    // A PNG compiled into the program as a resource, e.g. "faces/close.png".
    void Resource(const QString& rel, const QImage& img);
    // A twice-as-large face compiled in beside its face ("faces/close@2x.png"),
    // written while the pictures are drawn at 2.
    void SharpResource(const QString& rel, const QImage& img);
    // Any other file in the resource folder (the scalable icon).
    void ResourceFile(const QString& rel, const QByteArray& data);

    void Fail(const QString& what) { m_failures << what; }
    const QStringList& Failures() const { return m_failures; }
    const QStringList& Written() const { return m_written; }
    QString ProgramDir() const { return m_program; }
    QString ResDir() const { return m_res; }

private:
    bool Prepare(const QString& path);
    void Write(const QString& path, const std::function<bool(QIODevice&)>& fill);
    QString m_program;
    QString m_res;
    QStringList m_written; // full paths
    QStringList m_failures;
    bool m_sharp = false;
};

} // namespace art
