#include "ScenarioErrors.h"

RunTimeError DatabaseFailure(const QString& file, const QString& what, const QString& driverText)
{
    QString text = QStringLiteral("Scenario database %1: %2").arg(file, what);
    if (!driverText.trimmed().isEmpty())
        text += QStringLiteral(" (") + driverText.trimmed() + QLatin1Char(')');
    return {ErrNo::DatabaseError, text};
}
