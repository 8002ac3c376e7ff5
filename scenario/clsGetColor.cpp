// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsGetColor.h"
#include "RunTimeError.h"
#include "dataEnv.h"

#include <limits>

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
        const std::int64_t value = static_cast<std::int64_t>(ToInt16(R)) + 256 * static_cast<std::int64_t>(ToInt16(G))
            + 65536 * static_cast<std::int64_t>(ToInt16(B));
        if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
            throw RunTimeError::Overflow();
        result = static_cast<std::int32_t>(value);
    } catch (const RunTimeError&) {
        result = -1;
    }
    if (rs.IsOpen())
        rs.Close();
    return result;
}
