// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// telvor2-scenario's worksheet and class: a pupil's worksheet printed again
// from the record the program kept, and the teacher's overview of a class's
// records as one workbook (or PDF).
#include <QStringList>

#include <memory>

class QCoreApplication;

// The application object the command needs: the worksheet and the class
// overview draw pages, so they get Qt GUI on the offscreen platform (no
// display needed); the other commands a plain core application.
std::unique_ptr<QCoreApplication> MakeToolApplication(int& argc, char** argv);

// worksheet RECORD|FOLDER --pdf OUT.pdf
int WorksheetCommand(const QStringList& args);
// class FOLDER... --out CLASS.xlsx|CLASS.pdf
int ClassCommand(const QStringList& args);

extern const char* const kWorkHelp;
