#pragma once
#include <QString>
#include <QStringList>

namespace art {
// Writes one PNG of every picture found under the given folders.
bool WriteContactSheet(const QStringList& roots, const QString& target, QString* error);
}
