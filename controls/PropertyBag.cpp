// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PropertyBag.h"

#include <algorithm>

// Goes through WriteProperty, so a pair with an invalid value is not stored. When a name comes
// twice in any letter case, the key keeps its first spelling and the later value.
PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto& [name, value] : values)
        WriteProperty(name, value);
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    // A linear scan in which the first case-insensitive match wins; WriteProperty never stores two
    // entries under one key.
    for (const auto& [key, value] : m_values)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    auto it = std::find_if(m_values.begin(), m_values.end(),
                           [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
    // An invalid default means "none": every real value differs from it.
    const bool isDefault = defaultValue.isValid() ? value == defaultValue : !value.isValid();
    if (isDefault) {
        if (it != m_values.end())
            m_values.erase(it);
        return;
    }
    if (it != m_values.end())
        it->second = value;
    else
        m_values.emplace_back(name, value);
}

bool PropertyBag::Contains(const QString& name) const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const auto& entry : m_values)
        keys << entry.first;
    return keys;
}
