// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

namespace art {
// Writes one PNG of every picture found under the given folders.
bool WriteContactSheet(const QStringList& roots, const QString& target, QString* error);
}
