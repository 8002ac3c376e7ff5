#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace art {

bool Output::Prepare(const QString& path)
{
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
    if (!f.open(QIODevice::WriteOnly) || !fill(f) || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    m_written << path;
}

void Output::ProgramPicture(const QString& rel, const QImage& img)
{
    // 24-bit BMP: every picture reader knows it.
    Write(m_program + QLatin1Char('/') + rel,
          [&img](QIODevice& d) { return img.convertToFormat(QImage::Format_RGB888).save(&d, "BMP"); });
}

void Output::ProgramPng(const QString& rel, const QImage& img)
{
    Write(m_program + QLatin1Char('/') + rel, [&img](QIODevice& d) { return img.save(&d, "PNG"); });
}

void Output::ProgramFile(const QString& rel, const QByteArray& data)
{
    Write(m_program + QLatin1Char('/') + rel, [&data](QIODevice& d) { return d.write(data) == data.size(); });
}

void Output::Resource(const QString& rel, const QImage& img)
{
    Write(m_res + QLatin1Char('/') + rel, [&img](QIODevice& d) { return img.save(&d, "PNG"); });
}

void Output::ResourceFile(const QString& rel, const QByteArray& data)
{
    Write(m_res + QLatin1Char('/') + rel, [&data](QIODevice& d) { return d.write(data) == data.size(); });
}

} // namespace art
