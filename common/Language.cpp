// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

namespace {
QString& Current()
{
    // Function-local static, so it is set up on first use and stays Greek until SetUiLanguage.
    static QString code = QStringLiteral("el");
    return code;
}
}

QStringList Languages()
{
    return {QStringLiteral("el"), QStringLiteral("en")};
}

QString UiLanguage()
{
    return Current();
}

void SetUiLanguage(const QString& code)
{
    // An unknown code such as "fr" sets "el".
    Current() = Languages().contains(code) ? code : QStringLiteral("el");
}
