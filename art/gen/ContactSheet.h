// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

namespace art {
// Writes one PNG of every picture found under the given folders that
// belongs to the language: for "el" the files outside the other languages'
// folders (languages lists them all), for another one only its own folder's
// ("Image/en/...", "faces/en/...", "en/sys20.qmx").
bool WriteContactSheet(const QStringList& roots, const QString& language, const QStringList& languages,
                       const QString& target, QString* error);
}
