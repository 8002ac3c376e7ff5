// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace art {

namespace {
// This scale is shared by Canvas and changed by SetDrawScale. Pictures drawn after a change use
// the new value.
int g_drawScale = 1;
QString& CurrentLanguage()
{
    // A function-local static, so the default "el" is set on first use.
    static QString code = QStringLiteral("el");
    return code;
}
} // namespace

QString Language()
{
    return CurrentLanguage();
}

void SetLanguage(const QString& code)
{
    CurrentLanguage() = code;
}

QString Say(const char* greek, const char* english)
{
    // Any language code other than "el" selects the English text.
    return QString::fromUtf8(Output::Translating() ? english : greek);
}

QString Output::Place(const QString& rel)
{
    if (!Translating())
        return rel;
    // For "Image/Maps/zones.bmp" in "en", slash = 5: "Image/" + "en" + "/Maps/zones.bmp". A path
    // without a slash gets the code as a new top folder.
    const int slash = rel.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return Language() + QLatin1Char('/') + rel;
    return rel.left(slash + 1) + Language() + rel.mid(slash);
}

int DrawScale()
{
    return g_drawScale;
}
void SetDrawScale(int scale)
{
    g_drawScale = scale;
}

QImage Canvas(int w, int h)
{
    // The pixel size is multiplied by the scale. At scale 2, Canvas(800, 600) is 1600×1200 pixels,
    // and PointSize returns 800×600.
    QImage img(w * g_drawScale, h * g_drawScale, QImage::Format_RGB32);
    img.setDevicePixelRatio(g_drawScale);
    return img;
}

QImage Canvas(QSize size)
{
    return Canvas(size.width(), size.height());
}

QSize PointSize(const QImage& img)
{
    return img.deviceIndependentSize().toSize();
}

bool Output::Prepare(const QString& path)
{
    // mkpath creates every missing folder. On failure the path is recorded and Write skips the
    // file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_failures << path + QStringLiteral(": cannot create its folder");
        return false;
    }
    return true;
}

void Output::Write(const QString& path, const std::function<bool(QIODevice&)>& fill)
{
    if (!Prepare(path))
        return;
    // Written beside the target and renamed over it: a failed run leaves
    // no half-written file behind.
    QSaveFile f(path);
    // The checks run in order. fill is called only if open succeeded, and commit only if fill
    // returned true. An uncommitted QSaveFile leaves the target untouched.
    if (!f.open(QIODevice::WriteOnly) || !fill(f) || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    // Only files that were actually committed are listed.
    m_written << path;
}

void Output::ProgramPicture(const QString& rel, const QImage& img)
{
    if (m_sharp) {
        const QString placed = Place(rel);
        const int dot = placed.lastIndexOf(QLatin1Char('.'));
        const QString sharp =
            (dot > placed.lastIndexOf(QLatin1Char('/')) ? placed.left(dot) : placed) + QStringLiteral("@2x.png");
        Write(m_program + QLatin1Char('/') + sharp, [&img](QIODevice& d) {
            QImage plain = img.convertToFormat(QImage::Format_RGB888);
            plain.setDevicePixelRatio(1);
            return plain.save(&d, "PNG", 9);
        });
        return;
    }
    // 24-bit BMP: every picture reader knows it.
    Write(m_program + QLatin1Char('/') + Place(rel),
          [&img](QIODevice& d) { return img.convertToFormat(QImage::Format_RGB888).save(&d, "BMP"); });
}

void Output::ProgramPng(const QString& rel, const QImage& img)
{
    // In sharp mode only ProgramPicture and SharpResource write anything. This method and the
    // other writers return at once.
    if (m_sharp)
        return;
    Write(m_program + QLatin1Char('/') + Place(rel), [&img](QIODevice& d) { return img.save(&d, "PNG"); });
}

void Output::ProgramFile(const QString& rel, const QByteArray& data)
{
    if (m_sharp)
        return;
    // Succeeds only if every byte was written.
    Write(m_program + QLatin1Char('/') + Place(rel), [&data](QIODevice& d) { return d.write(data) == data.size(); });
}

void Output::Resource(const QString& rel, const QImage& img)
{
    if (m_sharp)
        return;
    Write(m_res + QLatin1Char('/') + Place(rel), [&img](QIODevice& d) { return img.save(&d, "PNG"); });
}

void Output::SharpResource(const QString& rel, const QImage& img)
{
    if (!m_sharp)
        return;
    Write(m_res + QLatin1Char('/') + Place(rel), [&img](QIODevice& d) {
        QImage plain = img;
        plain.setDevicePixelRatio(1);
        return plain.save(&d, "PNG");
    });
}

void Output::ResourceFile(const QString& rel, const QByteArray& data)
{
    if (m_sharp)
        return;
    Write(m_res + QLatin1Char('/') + Place(rel), [&data](QIODevice& d) { return d.write(data) == data.size(); });
}

} // namespace art
