#pragma once
// Where the generator writes, and the list of what it wrote.
#include <QImage>
#include <functional>
#include <QString>
#include <QStringList>

class QIODevice;

namespace art {

class Output {
public:
    Output(QString programDir, QString resDir) : m_program(std::move(programDir)), m_res(std::move(resDir)) {}

    // A picture of the program folder, e.g. "Image/frmMap.bmp" (written as BMP
    // whatever the name ends with, so "sys20.qmx" is a BMP too).
    void ProgramPicture(const QString& rel, const QImage& img);
    // A PNG in the program folder (help pictures).
    void ProgramPng(const QString& rel, const QImage& img);
    void ProgramFile(const QString& rel, const QByteArray& data);
    // A PNG compiled into the program as a resource, e.g. "faces/close.png".
    void Resource(const QString& rel, const QImage& img);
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
    QStringList m_written;   // full paths
    QStringList m_failures;
};

} // namespace art
