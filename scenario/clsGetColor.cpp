// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsGetColor.h"
#include "RunTimeError.h"
#include "Connection.h"
#include "Recordset.h"
#include "dataEnv.h"

#include <limits>
#include <optional>

namespace {
// The SQL of each scale, piece by piece; the number goes right after the
// pieces that end in a comparison.
const clsGetColor::Pieces kPopulation = {
    "SELECT tbl_ColorLimits.l1, tbl_ColorLimits.l2, tbl_Colors.red, tbl_Colors.green, tbl_Colors.blue ",
    " FROM tbl_Colors LEFT JOIN tbl_ColorLimits ON tbl_Colors.id = tbl_ColorLimits.colid ",
    " Where tbl_ColorLimits.l1 <=",
    " And tbl_ColorLimits.l2 >= ",
    " Where tbl_ColorLimits.l1 = -1 And tbl_ColorLimits.l2 < ",
};
const clsGetColor::Pieces kCircle = {
    "SELECT tbl_ColorCircleLim.l1, tbl_ColorCircleLim.l2, tbl_ColorCircle.red, tbl_ColorCircle.green, "
    "tbl_ColorCircle.blue ",
    " FROM tbl_ColorCircle LEFT JOIN tbl_ColorCircleLim ON tbl_ColorCircle.id = tbl_ColorCircleLim.colid ",
    " WHERE tbl_ColorCircleLim.l1<=",
    " AND tbl_ColorCircleLim.l2>=",
    " WHERE tbl_ColorCircleLim.l1= -1 AND tbl_ColorCircleLim.l2 <",
};
const clsGetColor::Pieces kIncome = {
    "SELECT tbl_ColorlimIncome.l1, tbl_ColorlimIncome.l2, tbl_ColorsIncome.red, tbl_ColorsIncome.green, "
    "tbl_ColorsIncome.blue ",
    "FROM tbl_ColorsIncome LEFT JOIN tbl_ColorlimIncome ON tbl_ColorsIncome.id = tbl_ColorlimIncome.colid ",
    "WHERE tbl_ColorlimIncome.l1 <=",
    " AND tbl_ColorlimIncome.l2 >=",
    "WHERE tbl_ColorlimIncome.l1 = -1 AND tbl_ColorlimIncome.l2 <",
};

std::int16_t ToInt16(std::int32_t v)
{
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw RunTimeError::Overflow();
    return static_cast<std::int16_t>(v);
}

// The colour value of a class's three parts, each a 32-bit number that is
// also a 16-bit one; RunTimeError when one is not.
std::int32_t ColourValue(std::int32_t R, std::int32_t G, std::int32_t B)
{
    const std::int64_t value = static_cast<std::int64_t>(ToInt16(R)) + 256 * static_cast<std::int64_t>(ToInt16(G))
        + 65536 * static_cast<std::int64_t>(ToInt16(B));
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        throw RunTimeError::Overflow();
    return static_cast<std::int32_t>(value);
}

// How SQLite orders a stored value against the number l: below 0 less, 0
// equal, above 0 greater; nothing for an empty value (the comparison is
// then neither true nor false). Text sorts after every number.
std::optional<int> Compare(const QVariant& v, std::int32_t l)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: {
        const double d = v.toDouble();
        return d < l ? -1 : d > l ? 1 : 0;
    }
    default:
        return 1;
    }
}

bool Holds(const std::optional<int>& c, bool (*test)(int))
{
    return c && test(*c);
}
}

clsGetColor::clsGetColor()
{
    dataEnv& env = SharedDataEnv();
    if (!env.cnn().IsOpen())
        env.cnn().Open(DatabaseFile(), QString(), QString());
}

clsGetColor::~clsGetColor() = default;

std::int32_t clsGetColor::GetColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    return Lookup(kPopulation, l, R, G, B);
}

std::int32_t clsGetColor::GetCircleColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    return Lookup(kCircle, l, R, G, B);
}

std::int32_t clsGetColor::GetColorIncome(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    return Lookup(kIncome, l, R, G, B);
}

std::int32_t clsGetColor::Lookup(const Pieces& p, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    Recordset& rs = SharedDataEnv().rsColors();
    const ReadSnapshot snapshot;
    std::int32_t result = -1;
    try {
        if (rs.IsOpen())
            rs.Close();
        const QString number = QString::number(l);
        // A closed class l1 <= l <= l2; the open top class (l1 = -1) is left out.
        rs.Open(QLatin1String(p.select) + QLatin1String(p.from) + QLatin1String(p.firstCondition) + number
                + QLatin1String(p.secondCondition) + number + QLatin1String(" AND l1 <> -1"));
        if (rs.Bof() && rs.Eof()) {
            if (rs.IsOpen())
                rs.Close();
            // Only then the open top class, when l lies above its l2.
            rs.Open(QLatin1String(p.select) + QLatin1String(p.from) + QLatin1String(p.fallback) + number);
            if (rs.Bof() && rs.Eof())
                return -1;
        }
        R = rs.FieldLong(QStringLiteral("red"));
        G = rs.FieldLong(QStringLiteral("green"));
        B = rs.FieldLong(QStringLiteral("blue"));
        result = ColourValue(R, G, B);
    } catch (const RunTimeError&) {
        result = -1;
    }
    if (rs.IsOpen())
        rs.Close();
    return result;
}

ColourScales clsGetColor::ReadScales()
{
    const ReadSnapshot snapshot;
    ColourScales scales;
    scales.m_population = ReadScale(kPopulation);
    scales.m_circle = ReadScale(kCircle);
    scales.m_income = ReadScale(kIncome);
    dataEnv& env = SharedDataEnv();
    scales.m_populationLegend = ReadLegend(env.rsPlithColor());
    scales.m_incomeLegend = ReadLegend(env.rsIncColor());
    scales.m_circleLegend = ReadLegend(env.rsCircColor());
    return scales;
}

ColourScales::Legend clsGetColor::ReadLegend(Recordset& rs)
{
    ColourScales::Legend legend;
    try {
        if (rs.IsOpen())
            rs.Close();
        rs.Open();
        if (!(rs.Bof() && rs.Eof())) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                legend.rows.push_back({rs.Field(QStringLiteral("l1")), rs.Field(QStringLiteral("l2")),
                                       rs.Field(QStringLiteral("Red")), rs.Field(QStringLiteral("Green")),
                                       rs.Field(QStringLiteral("Blue"))});
                legend.where << rs.RowDescription();
            }
        }
    } catch (const RunTimeError& e) {
        legend = {};
        legend.error = e;
    }
    if (rs.IsOpen())
        rs.Close();
    return legend;
}

ColourScales::Scale clsGetColor::ReadScale(const Pieces& p)
{
    Recordset& rs = SharedDataEnv().rsColors();
    ColourScales::Scale scale;
    try {
        if (rs.IsOpen())
            rs.Close();
        rs.Open(QLatin1String(p.select) + QLatin1String(p.from));
        if (!(rs.Bof() && rs.Eof())) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                scale.rows.push_back({rs.Field(QStringLiteral("l1")), rs.Field(QStringLiteral("l2")),
                                      rs.Field(QStringLiteral("red")), rs.Field(QStringLiteral("green")),
                                      rs.Field(QStringLiteral("blue"))});
        }
        scale.readable = true;
    } catch (const RunTimeError&) {
        scale.rows.clear();
    }
    if (rs.IsOpen())
        rs.Close();
    return scale;
}

std::int32_t ColourScales::GetColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const
{
    return Lookup(m_population, l, R, G, B);
}

std::int32_t ColourScales::GetCircleColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const
{
    return Lookup(m_circle, l, R, G, B);
}

std::int32_t ColourScales::GetColorIncome(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const
{
    return Lookup(m_income, l, R, G, B);
}

std::int32_t ColourScales::Lookup(const Scale& scale, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    if (!scale.readable)
        return -1;
    // The first closed class l1 <= l <= l2 (l1 = -1 marks the open top
    // class, left out), and only when there is none the open class whose l2
    // lies below l: the two queries of clsGetColor, on the rows in memory.
    const std::array<QVariant, 5>* found = nullptr;
    for (const auto& row : scale.rows)
        if (Holds(Compare(row[0], l), [](int c) { return c <= 0; })
            && Holds(Compare(row[1], l), [](int c) { return c >= 0; })
            && Holds(Compare(row[0], -1), [](int c) { return c != 0; })) {
            found = &row;
            break;
        }
    if (!found)
        for (const auto& row : scale.rows)
            if (Holds(Compare(row[0], -1), [](int c) { return c == 0; })
                && Holds(Compare(row[1], l), [](int c) { return c < 0; })) {
                found = &row;
                break;
            }
    if (!found)
        return -1;
    try {
        // As the lookup on the file: each part is taken as it is read.
        const QString row = QStringLiteral("rsColors");
        R = FieldAsLong((*found)[2], row, QStringLiteral("red"));
        G = FieldAsLong((*found)[3], row, QStringLiteral("green"));
        B = FieldAsLong((*found)[4], row, QStringLiteral("blue"));
        return ColourValue(R, G, B);
    } catch (const RunTimeError&) {
        return -1;
    }
}
