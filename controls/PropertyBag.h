// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control's stored design data: named values in the order they were
// written. Keys match without regard to letter case (the stored sets hold
// them in lower case, the code names them in mixed case).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values);

    // The stored value, or defaultValue when the key is missing.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Stores the value, replacing one stored under the same key; a value
    // equal to its default is not stored (and removes an older one).
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});
    bool Contains(const QString& name) const;
    // The keys in the order they were first written.
    QStringList Keys() const;
    bool IsEmpty() const { return m_values.empty(); }

private:
    std::vector<std::pair<QString, QVariant>> m_values;
};
