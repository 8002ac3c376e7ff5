// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared set-up of the fuzz targets that need widgets: one offscreen
// application object for the whole run and one temporary program folder
// (with the given subfolders) that g_AppPath points at.
#include "mdlGeneral.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFail(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

inline QTemporaryDir& OffscreenProgramFolder(const char* target, const QString& subfolder)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(target), nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    static QTemporaryDir* folder = [&] {
        auto* dir = new QTemporaryDir;
        if (!dir->isValid() || !QDir(dir->path()).mkpath(subfolder))
            FuzzFail(target, "no temporary program folder");
        g_AppPath = dir->path() + QLatin1Char('/');
        return dir;
    }();
    return *folder;
}
