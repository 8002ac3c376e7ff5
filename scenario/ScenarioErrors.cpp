#include "ScenarioErrors.h"

RunTimeError DatabaseFailure(const QString& file, const QString& what)
{
    return {ErrNo::DatabaseError, QStringLiteral("%1 (%2)").arg(what, file)};
}
