// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OleColor.h"

QColor OleColorToQColor(OleColor value, const QPalette& palette)
{
    const auto raw = static_cast<std::uint32_t>(value);
    if (!OleColors::IsSystemColor(value))
        return QColor(int(raw & 0xFF), int((raw >> 8) & 0xFF), int((raw >> 16) & 0xFF));
    // The desktop colour-scheme indices the screens use, mapped to the
    // palette roles that play the same part.
    switch (raw & 0xFF) {
    case 1: // desktop background
    case 2: // active caption
        return palette.color(QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 6: // window frame
        return palette.color(QPalette::Shadow);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 21: // 3-D dark shadow
        return palette.color(QPalette::Shadow);
    case 22: // 3-D light
        return palette.color(QPalette::Midlight);
    case 23: // tool-tip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tool-tip background
        return palette.color(QPalette::ToolTipBase);
    case 15: // button face
    default:
        return palette.color(QPalette::Button);
    }
}

OleColor QColorToOleColor(const QColor& color)
{
    const QColor c = color.toRgb();
    return OleColors::FromRgb(c.red(), c.green(), c.blue());
}
