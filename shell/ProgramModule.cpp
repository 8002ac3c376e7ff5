// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramModule.h"
#include "mdlGeneral.h"
#include "mdlMAIN.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace {
struct Answer {
    QFunctionPointer function = nullptr;
    QString why;
};
}

QFunctionPointer ResolveModule(const QString& file, const char* symbol, QString& why)
{
    static QHash<QString, Answer> answers;
    const QString key = file + QLatin1Char(':') + QLatin1String(symbol);
    auto known = answers.constFind(key);
    if (known == answers.constEnd()) {
        Answer a;
        const QString exe = QCoreApplication::applicationDirPath();
        const QStringList places{exe, exe + QLatin1String("/" TELVOR2_MODULES_FROM_BIN), ProgramFolder(), g_AppPath};
        for (const QString& place : places) {
            const QString path = QDir(place).filePath(file);
            if (place.isEmpty() || !QFileInfo(path).isFile())
                continue;
            // The library stays loaded for the rest of the run.
            a.function = QLibrary(path).resolve(symbol);
            if (a.function)
                break;
            // The loader's own (English) reason is not the pupil's; the file
            // tells whoever mends the installation where to look.
            a.why = QDir::toNativeSeparators(path);
        }
        if (!a.function && a.why.isEmpty())
            a.why = file;
        known = answers.insert(key, a);
    }
    why = known->why;
    return known->function;
}
