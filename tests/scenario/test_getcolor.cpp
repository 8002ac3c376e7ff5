// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Colour classes: the two-query lookup on each of the three scales, its
// boundaries, the failed lookups and the state of rsColors afterwards.
#include "ScenarioFixture.h"
#include "clsGetColor.h"

namespace {
// Joins one scale's colour table and limit table with its lookup on the file and its lookup in
// memory, so that every test runs once for each of the three scales.
struct Scale {
    const char* name;
    const char* colours;
    const char* limits;
    std::int32_t (*lookup)(clsGetColor&, std::int32_t, std::int32_t&, std::int32_t&, std::int32_t&);
    std::int32_t (*inMemory)(const ColourScales&, std::int32_t, std::int32_t&, std::int32_t&, std::int32_t&);
};
// Lambdas without captures turn into the plain function pointers the struct holds.
const Scale kScales[] = {
    {"population", "tbl_Colors", "tbl_ColorLimits",
     [](clsGetColor& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetColor(l, r, g, b);
     },
     [](const ColourScales& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetColor(l, r, g, b);
     }},
    {"income", "tbl_ColorsIncome", "tbl_ColorlimIncome",
     [](clsGetColor& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetColorIncome(l, r, g, b);
     },
     [](const ColourScales& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetColorIncome(l, r, g, b);
     }},
    {"circle", "tbl_ColorCircle", "tbl_ColorCircleLim",
     [](clsGetColor& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetCircleColor(l, r, g, b);
     },
     [](const ColourScales& c, std::int32_t l, std::int32_t& r, std::int32_t& g, std::int32_t& b) {
         return c.GetCircleColor(l, r, g, b);
     }},
};

// One colour class: id is the colour row's key, and l1 and l2 are its limits; an l1 of -1 marks
// the open class, which takes numbers strictly above l2.
struct ClassRow {
    int id, red, green, blue, l1, l2;
};
}

class ColourClasses : public ScenarioFixture {
protected:
    // Puts the given classes into one scale, replacing what is there.
    void SetClasses(const Scale& scale, std::initializer_list<ClassRow> rows)
    {
        // Both tables are emptied first, so only the classes given here exist.
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(scale.colours)));
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(scale.limits)));
        for (const ClassRow& r : rows) {
            // The colour row is keyed by id, and the limit row points back to it through colid.
            Exec(QStringLiteral("INSERT INTO %1 (id, red, green, blue) VALUES (%2, %3, %4, %5)")
                     .arg(QLatin1String(scale.colours))
                     .arg(r.id)
                     .arg(r.red)
                     .arg(r.green)
                     .arg(r.blue));
            Exec(QStringLiteral("INSERT INTO %1 (colid, l1, l2) VALUES (%2, %3, %4)")
                     .arg(QLatin1String(scale.limits))
                     .arg(r.id)
                     .arg(r.l1)
                     .arg(r.l2));
        }
    }
    std::int32_t Look(clsGetColor& c, const Scale& s, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B)
    {
        return s.lookup(c, l, R, G, B);
    }
};

TEST_F(ColourClasses, ClosedClassesInclusiveOpenClassStrictlyAbove)
{
    // Colours come back packed as red + 256·green + 65536·blue; here 10 + 5120 + 1966080 =
    // 1971210.
    const std::int32_t first = 10 + 256 * 20 + 65536 * 30;
    const std::int32_t second = 40 + 256 * 50 + 65536 * 60;
    const std::int32_t open = 255;
    const struct {
        std::int32_t l;
        std::int32_t expected;
    } cases[] = {{0, first},   {1000, first},      {1001, second}, {3000, second},
                 {3001, open}, {2000000000, open}, {-1, -1},       {-5, -1}};
    for (const Scale& scale : kScales) {
        SetClasses(scale, {{1, 10, 20, 30, 0, 1000}, {2, 40, 50, 60, 1001, 3000}, {3, 255, 0, 0, -1, 3000}});
        clsGetColor colours;
        for (const auto& c : cases) {
            // The components start at values no lookup gives, to show that a failed lookup leaves
            // them as they were.
            std::int32_t R = -7, G = -8, B = -9;
            EXPECT_EQ(Look(colours, scale, c.l, R, G, B), c.expected) << scale.name << " " << c.l;
            if (c.expected == -1) {
                EXPECT_EQ(R, -7);
                EXPECT_EQ(G, -8);
                EXPECT_EQ(B, -9);
            } else {
                EXPECT_EQ(R + 256 * G + 65536 * B, c.expected) << scale.name << " " << c.l;
            }
        }
    }
}

TEST_F(ColourClasses, GapsAndMissingOpenClassFindNothingAndTheNextLookupWorks)
{
    for (const Scale& scale : kScales) {
        SetClasses(scale, {{1, 255, 0, 0, 0, 10}, {2, 0, 0, 255, 20, 30}, {3, 0, 255, 0, -1, 30}});
        clsGetColor colours;
        Recordset& rs = SharedDataEnv().rsColors();
        std::int32_t R = 1, G = 2, B = 3;
        // 15 falls in the gap between 10 and 20, and the open class starts only above 30.
        EXPECT_EQ(Look(colours, scale, 15, R, G, B), -1) << scale.name;
        EXPECT_EQ(R, 1);
        EXPECT_EQ(G, 2);
        EXPECT_EQ(B, 3);
        // rsColors is left open after a lookup that finds nothing and closed after one that finds
        // a class.
        EXPECT_TRUE(rs.IsOpen()) << "left open after finding nothing";
        EXPECT_EQ(Look(colours, scale, 10, R, G, B), 255) << scale.name;
        EXPECT_EQ(R, 255);
        EXPECT_EQ(G, 0);
        EXPECT_EQ(B, 0);
        EXPECT_FALSE(rs.IsOpen()) << "closed after a lookup that found a class";
        // 20 is the lower limit of class 2, pure blue: 255·65536 = 16711680.
        EXPECT_EQ(Look(colours, scale, 20, R, G, B), 16711680) << scale.name;
        EXPECT_EQ(B, 255);
        // 31 lies above the open class's 30, pure green: 255·256 = 65280.
        EXPECT_EQ(Look(colours, scale, 31, R, G, B), 256 * 255) << scale.name;

        // Without an open class a number below or above every class finds nothing.
        SetClasses(scale, {{1, 255, 0, 0, 0, 10}});
        R = 4;
        EXPECT_EQ(Look(colours, scale, -5, R, G, B), -1) << scale.name;
        EXPECT_EQ(Look(colours, scale, 11, R, G, B), -1) << scale.name;
        EXPECT_EQ(R, 4);
    }
}

TEST_F(ColourClasses, LimitsFiftyToHundredAndOpenAboveFiveHundred)
{
    for (const Scale& scale : kScales) {
        SetClasses(scale, {{1, 1, 0, 0, 50, 100}, {2, 2, 0, 0, -1, 500}});
        clsGetColor colours;
        std::int32_t R = 0, G = 0, B = 0;
        // Both limits of a closed class count, but a number equal to the open class's bound does
        // not: 500 fails and 501 succeeds.
        EXPECT_EQ(Look(colours, scale, 50, R, G, B), 1);
        EXPECT_EQ(Look(colours, scale, 100, R, G, B), 1);
        EXPECT_EQ(Look(colours, scale, 500, R, G, B), -1);
        EXPECT_EQ(Look(colours, scale, 501, R, G, B), 2);
    }
}

TEST_F(ColourClasses, DatabaseErrorsGiveMinusOneWithoutEndingTheProgram)
{
    clsGetColor colours;
    std::int32_t R = 0, G = 0, B = 0;
    // An empty colour part cannot be converted.
    Exec(QStringLiteral("UPDATE tbl_Colors SET green = NULL WHERE id = 1"));
    EXPECT_EQ(colours.GetColor(100, R, G, B), -1);
    EXPECT_FALSE(SharedDataEnv().rsColors().IsOpen());
    // A table gone from under the open connection.
    Exec(QStringLiteral("DROP TABLE tbl_ColorCircleLim"));
    // The dropped limit table makes only this scale fail, again with -1 and no exception.
    EXPECT_EQ(colours.GetCircleColor(10, R, G, B), -1);
    // The other scales still work.
    EXPECT_NE(colours.GetColorIncome(250, R, G, B), -1);
}

TEST_F(ColourClasses, CreationOpensTheSharedConnectionAndFailsOnAMissingFile)
{
    {
        // Creating the object opens the shared connection.
        clsGetColor colours;
        EXPECT_TRUE(SharedDataEnv().cnn().IsOpen());
        // The object outlives a reset of the shared instance: the next lookup
        // opens a fresh connection.
        ResetSharedDataEnv();
        std::int32_t R = 0, G = 0, B = 0;
        // The object outlives the reset, and the lookup opens a new shared connection on the same
        // file.
        EXPECT_EQ(colours.GetColor(2600, R, G, B), 160 + 256 * 218 + 65536 * 57);
    }
    ResetSharedDataEnv();
    QFile::remove(m_file);
    // With the file gone, the constructor itself throws FileNotFound.
    EXPECT_EQ(ErrorOf([] { clsGetColor colours; }).Number(), ErrNo::FileNotFound);
}

// The scales read into memory answer every number as the lookup on the file
// does, also where classes overlap, leave gaps, or hold broken values; and
// they keep answering as the file was when they were read.
TEST_F(ColourClasses, ScalesInMemoryAnswerAsTheFile)
{
    for (const Scale& scale : kScales) {
        // Classes 2 and 3 overlap between 25 and 30, classes 4 and 7 are both open, and class 5
        // has a red value far above one byte.
        SetClasses(scale,
                   {{1, 255, 0, 0, 0, 10},
                    {2, 0, 0, 255, 20, 30},
                    {3, 0, 255, 0, 25, 40},
                    {4, 9, 9, 9, -1, 40},
                    {5, 300000, 0, 0, 50, 60},
                    {6, 1, 2, 3, 70, 80},
                    {7, 4, 5, 6, -1, 100}});
        const QString colours = QLatin1String(scale.colours);
        const QString limits = QLatin1String(scale.limits);
        // Class 6 gets a NULL green, class 8 limits that are not numbers, and class 9 a good lower
        // limit with an upper limit that is not a number.
        Exec(QStringLiteral("UPDATE %1 SET green = NULL WHERE id = 6").arg(colours));
        Exec(QStringLiteral("INSERT INTO %1 (id, red, green, blue) VALUES (8, 7, 7, 7)").arg(colours));
        Exec(QStringLiteral("INSERT INTO %1 (colid, l1, l2) VALUES (8, 'viel', 'mehr')").arg(limits));
        Exec(QStringLiteral("INSERT INTO %1 (id, red, green, blue) VALUES (9, 8, 8, 8)").arg(colours));
        Exec(QStringLiteral("INSERT INTO %1 (colid, l1, l2) VALUES (9, 105, 'mehr')").arg(limits));
        clsGetColor lookup;
        const ColourScales scales = lookup.ReadScales();
        // -3 to 110 covers every limit given above, with room on both sides.
        for (std::int32_t l = -3; l <= 110; ++l) {
            std::int32_t R1 = -7, G1 = -7, B1 = -7, R2 = -7, G2 = -7, B2 = -7;
            const std::int32_t fromFile = Look(lookup, scale, l, R1, G1, B1);
            EXPECT_EQ(scale.inMemory(scales, l, R2, G2, B2), fromFile) << scale.name << " " << l;
            // The components must match as well as the return value, also where the file lookup
            // leaves them at -7.
            EXPECT_EQ(std::tie(R2, G2, B2), std::tie(R1, G1, B1)) << scale.name << " " << l;
        }
        SetClasses(scale, {{1, 1, 1, 1, 0, 1000}});
        std::int32_t R = 0, G = 0, B = 0;
        // The memory still holds the old class 1, pure red at 255, although the file now gives 1 +
        // 256 + 65536 for this number.
        EXPECT_EQ(scale.inMemory(scales, 5, R, G, B), 255) << scale.name;
    }
}
