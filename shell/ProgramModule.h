// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's own modules (the video player, the export): shared
// libraries loaded on first use, so that the libraries they link are not
// loaded at start-up by every run that never needs them.
#include <QString>
#include <QtGlobal>

// Resolves symbol in the module file (e.g. "telvor2-video.so") of this copy
// of the program: beside the executable (a build's program folder), in the
// installed tree's private library folder, or in the program folder (as
// the program or a test has set it). The first answer for a file holds for the whole run. Nothing when
// the module cannot be loaded; why then names the file to look at.
QFunctionPointer ResolveModule(const QString& file, const char* symbol, QString& why);
