// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppPath.h"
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
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = absolute ? QStringLiteral("/") : QString();
    bool matching = true; // stop looking once a component is missing
    for (int i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = MatchEntry(result, part);
            if (found.isEmpty())
                matching = false;
            else
                part = found;
        }
        result += part;
        if (i + 1 < parts.size())
            result += QLatin1Char('/');
    }
    if (p.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString AppFile(const QString& relative)
{
    return ResolvePath(g_AppPath + relative);
}
