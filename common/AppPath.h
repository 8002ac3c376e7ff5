// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Program-folder file names. The screens name their files the way the
// program always has: g_AppPath (ending in one separator) followed by a
// relative name that may itself start with a backslash ("\Image\0.bmp").
// ResolvePath turns such a name into a real path: backslashes become
// separators, doubled separators collapse, and every component is matched
// without regard to letter case against what exists on disk.
#include <QString>

// The folder with exactly one trailing separator; a folder that already ends
// in one (a root) is kept unchanged.
QString WithTrailingSeparator(const QString& folder);

// Joins and normalises; returns the existing file whose name matches without
// regard to case, or the normalised path itself when nothing matches.
QString ResolvePath(const QString& joined);

// g_AppPath + relative, resolved.
QString AppFile(const QString& relative);

// The language's own version of a program-folder file, for the files that
// carry words (pictures, help pages, the video): while the program speaks
// another language than Greek, "Image\frmMap.bmp" is first looked up as
// "Image/en/frmMap.bmp" -- the language's folder right below the top folder,
// or at the top for a file there ("en/sys20.qmx") -- and the Greek file is
// taken where the language has none. Masks and hit areas are the same in
// every language: they are read with AppFile.
QString AppFileInLanguage(const QString& relative);

// The same for a picture compiled into the program: ":/faces/cmd_back.png"
// is ":/faces/en/cmd_back.png" in English where that exists.
QString ResourceInLanguage(const QString& path);
