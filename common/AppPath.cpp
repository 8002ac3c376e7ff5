// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppPath.h"
#include "Language.h"
#include "mdlGeneral.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString WithTrailingSeparator(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

namespace {
// Finds an entry of dir whose name equals name without regard to case;
// an exact match wins.
QString MatchEntry(const QString& dir, const QString& name)
{
    const QString exact = dir + name;
    if (QFileInfo::exists(exact))
        return name;
    const QStringList entries = QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}
}

QString ResolvePath(const QString& joined)
{
    QString p = joined;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = p.startsWith(QLatin1Char('/'));
    // SkipEmptyParts is what collapses doubled separators: g_AppPath "/app/" plus "\Image\0.bmp"
    // gives "/app//Image/0.bmp", which splits into app, Image and 0.bmp.
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = absolute ? QStringLiteral("/") : QString();
    // Once a component is missing, nothing below it can exist, so the rest are kept as written and
    // not listed.
    bool matching = true; // stop looking once a component is missing
    for (int i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        // "." and ".." are kept literally and never matched against folder entries.
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")) {
            // Here result is empty or ends with "/", so MatchEntry can append the name directly.
            const QString found = MatchEntry(result, part);
            if (found.isEmpty())
                matching = false;
            else
                part = found;
        }
        result += part;
        // Separators go between components only; a trailing one is restored below.
        if (i + 1 < parts.size())
            result += QLatin1Char('/');
    }
    // A name given in folder form, such as "/app/Image/", keeps its final separator.
    if (p.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString AppFile(const QString& relative)
{
    // A relative name starting with a backslash doubles the separator here; ResolvePath collapses
    // it.
    return ResolvePath(g_AppPath + relative);
}

namespace {
// "Image\Maps\x.bmp" -> "Image/<code>/Maps/x.bmp"; "sys20.qmx" -> "<code>/sys20.qmx".
QString InLanguageFolder(const QString& relative, const QString& code)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators are dropped so "\sys20.qmx" counts as a top-level file.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    const qsizetype slash = rel.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return code + QLatin1Char('/') + rel;
    // For "Image/Maps/x.bmp" and "en": slash is 5, left(6) is "Image/" and mid(5) is
    // "/Maps/x.bmp", giving "Image/en/Maps/x.bmp".
    return rel.left(slash + 1) + code + rel.mid(slash);
}
} // namespace

QString AppFileInLanguage(const QString& relative)
{
    const QString code = UiLanguage();
    // Greek files are the base files, so no language folder is looked up for them.
    if (code != QLatin1String("el")) {
        const QString own = AppFile(InLanguageFolder(relative, code));
        // isFile, so a folder with that name does not count as the language's version.
        if (QFileInfo(own).isFile())
            return own;
    }
    return AppFile(relative);
}

QString ResourceInLanguage(const QString& path)
{
    const QString code = UiLanguage();
    // Only compiled-in paths are looked up; any other path comes back unchanged.
    if (code == QLatin1String("el") || !path.startsWith(QLatin1String(":/")))
        return path;
    const QString own = QStringLiteral(":/") + InLanguageFolder(path.mid(2), code);
    return QFileInfo::exists(own) ? own : path;
}
