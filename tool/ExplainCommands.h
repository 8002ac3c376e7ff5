// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// telvor2-scenario's breakdown and curve: where each store's figures come
// from, neighbourhood by neighbourhood, and how a store's consumers move
// with its price. Both run the program's own calculation on the file as it
// is and change nothing in it.
#include <QStringList>

// breakdown FILE MODEL [options]: store<TAB>neighbourhood<TAB>before<TAB>after
// for every neighbourhood a store serves, then store<TAB>total<TAB>B<TAB>A
// with the store's figures as solve prints them.
int BreakdownCommand(const QStringList& args);
// curve FILE STORE FROM TO STEP: price<TAB>served for the price model.
int CurveCommand(const QStringList& args);

extern const char* const kExplainHelp;
