// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioErrors.h"

RunTimeError DatabaseFailure(const QString& file, const QString& what)
{
    return {ErrNo::DatabaseError, QStringLiteral("%1 (%2)").arg(what, file)};
}
