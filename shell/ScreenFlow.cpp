// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFlow.h"
#include "ScenarioErrors.h"
#include <QCoreApplication>

namespace {
// Stored, not owned: the flow must outlive every use, or be cleared with SetFlow(nullptr).
ScreenFlow* g_flow = nullptr;
}

ScreenFlow& Flow()
{
    // Before SetFlow, or after clearing, a report throws ObjectNotSet.
    if (!g_flow)
        throw RunTimeError(ScenarioErr::ObjectNotSet,
                           QCoreApplication::translate("ScreenFlow", "Η σειρά των οθονών δεν έχει οριστεί."));
    return *g_flow;
}

void SetFlow(ScreenFlow* flow)
{
    g_flow = flow;
}
