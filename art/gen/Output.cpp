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

void Output::ProgramPicture(const QString& rel, const QImage& img)
{
    const QString path = m_program + QLatin1Char('/') + rel;
    if (!Prepare(path))
        return;
    // 24-bit BMP: every picture reader knows it.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.convertToFormat(QImage::Format_RGB888).save(&f, "BMP") || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    m_written << path;
}

void Output::ProgramPng(const QString& rel, const QImage& img)
{
    const QString path = m_program + QLatin1Char('/') + rel;
    if (!Prepare(path))
        return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "PNG") || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    m_written << path;
}

void Output::ProgramFile(const QString& rel, const QByteArray& data)
{
    const QString path = m_program + QLatin1Char('/') + rel;
    if (!Prepare(path))
        return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    m_written << path;
}

void Output::Resource(const QString& rel, const QImage& img)
{
    const QString path = m_res + QLatin1Char('/') + rel;
    if (!Prepare(path))
        return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "PNG") || !f.commit()) {
        m_failures << path + QStringLiteral(": cannot write");
        return;
    }
    m_written << path;
}

} // namespace art
