// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The data-access class on a real file: return codes, what each write
// changes, the current-category reads, DefaultValues and CirclePOS.
#include "MapShape.h"
#include "Recordset.h"
#include "ScenarioErrors.h"
#include "ScenarioFixture.h"
#include "clsGetColor.h"
#include "clsPopulation.h"
#include "clsSolve.h"

// Int runs the test's own SQL through the fixture's Value and takes the answer as an int, so a
// test can check what a write left in the file and not only what clsPopulation reports back.
class DataAccess : public ScenarioFixture {
protected:
    int Int(const QString& sql) { return Value(sql).toInt(); }
};

TEST_F(DataAccess, NeighbourhoodReadsAndWrites)
{
    clsPopulation pop;
    std::int32_t a = -1, b = -1;
    // A read returns -1 for done. a gets the initial column (population1) and b the current one
    // (population2). Both start at 2600 for neighbourhood 3, and the -1 starting values show that
    // both outputs really are overwritten.
    EXPECT_EQ(pop.ReadPopulation(3, a, b), -1);
    EXPECT_EQ(a, 2600);
    EXPECT_EQ(b, 2600);
    EXPECT_TRUE(pop.LastReadFound());

    // A write touches only the current column. After it, population2 is 2750 while population1
    // keeps 2600, and the next read gives the pair (2600, 2750).
    EXPECT_EQ(pop.WritePopulation(3, 2750), -1);
    EXPECT_EQ(Int(QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE Code = 3")), 2750);
    EXPECT_EQ(Int(QStringLiteral("SELECT population1 FROM tbl_Neighborhood WHERE Code = 3")), 2600);
    EXPECT_EQ(pop.ReadPopulation(3, a, b), -1);
    EXPECT_EQ(a, 2600);
    EXPECT_EQ(b, 2750);

    // Income follows the same pattern: a is income1 (520 for neighbourhood 6) and b is income2,
    // which the write has just set to 480.
    EXPECT_EQ(pop.WriteIncome(6, 480), -1);
    EXPECT_EQ(pop.ReadIncome(6, a, b), -1);
    EXPECT_EQ(a, 520);
    EXPECT_EQ(b, 480);
    EXPECT_EQ(Int(QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE Code = 6")), 480);

    // A neighbourhood that is not there: reads give zeros and "done", writes
    // "not found" and change nothing.
    a = b = 5;
    // Codes 8 and 0 are outside the town. The read still returns -1 but zeroes both outputs, so
    // LastReadFound is the only way to tell a missing row from a row holding zeros.
    EXPECT_EQ(pop.ReadPopulation(8, a, b), -1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(pop.LastReadFound());
    a = b = 5;
    EXPECT_EQ(pop.ReadIncome(0, a, b), -1);
    EXPECT_EQ(a + b, 0);
    // A write to a missing code returns 0. The count query below proves that no row anywhere took
    // the value 100.
    EXPECT_EQ(pop.WritePopulation(8, 100), 0);
    EXPECT_EQ(pop.WriteIncome(-1, 100), 0);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Neighborhood WHERE population2 = 100 OR income2 = 100")), 0);
}

TEST_F(DataAccess, EmptyTablesAreReportedAndOutputsKept)
{
    Exec(QStringLiteral("DELETE FROM tbl_Neighborhood"));
    Exec(QStringLiteral("DELETE FROM tbl_Super"));
    clsPopulation pop;
    std::int32_t a = 11, b = 12;
    // With both tables emptied, every read and write that has a status returns -2. Unlike a
    // missing row, the outputs keep their old values 11 and 12.
    EXPECT_EQ(pop.ReadPopulation(1, a, b), -2);
    EXPECT_EQ(pop.ReadIncome(1, a, b), -2);
    EXPECT_EQ(pop.ReadPrice(1, a, b), -2);
    // ReadSuper returns the current category rather than a status, so on an empty table its answer
    // is 0.
    EXPECT_EQ(pop.ReadSuper(1, a, b), 0);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(pop.WritePopulation(1, 5), -2);
    EXPECT_EQ(pop.WriteIncome(1, 5), -2);
    EXPECT_EQ(pop.WritePrice(1, 5), -2);
    // WriteSuper has nothing to change here and must not raise an error; its result is not
    // checked.
    pop.WriteSuper(1, 2);
    double p[7] = {9, 9, 9, 9, 9, 9, 9};
    // The percentage read reports -2 too and leaves all seven outputs as they were, shown by p[0]
    // still being 9.
    EXPECT_EQ(pop.ReadSuperPerc(1, 1, p[0], p[1], p[2], p[3], p[4], p[5], p[6]), -2);
    EXPECT_EQ(p[0], 9);
    pop.DefaultValues(); // nothing to reset, nothing fails
}

TEST_F(DataAccess, ServicePercentagesOfInitialAndCurrentCategory)
{
    clsPopulation pop;
    double p[7] = {};
    // Each call must return -1. The lambda copies the seven outputs, one per neighbourhood, into a
    // vector so that a whole row can be compared at once.
    const auto read = [&](std::int32_t store, std::int16_t cat) {
        EXPECT_EQ(pop.ReadSuperPerc(store, cat, p[0], p[1], p[2], p[3], p[4], p[5], p[6]), -1);
        return std::vector<double>(p, p + 7);
    };
    // These are store 3's service percentages in categories 1, 2 and 3 as the file holds them.
    const std::vector<double> cat1 = {0, 0, 5, 0, 6, 22, 0};
    const std::vector<double> cat2 = {0, 0, 12, 0, 14, 38, 5};
    const std::vector<double> cat3 = {6, 0, 20, 0, 24, 52, 10};
    // Store 3 is of category 3 from the start.
    EXPECT_EQ(read(3, 1), cat3);
    // A cat argument of 1 asks for the initial category, and any other value for the current one.
    // Store 3 starts in category 3 for both, so 1, 2 and 0 all give cat3.
    EXPECT_EQ(read(3, 2), cat3);
    EXPECT_EQ(read(3, 0), cat3);
    // Moving store 3 to category 2 changes what the current-category reads return. A cat of 1
    // still gives the initial category 3.
    pop.WriteSuper(3, 2);
    EXPECT_EQ(read(3, 2), cat2);
    EXPECT_EQ(read(3, 7), cat2); // any value but 1 means the current category
    EXPECT_EQ(read(3, 1), cat3);
    pop.WriteSuper(3, 1);
    EXPECT_EQ(read(3, 0), cat1);
    // Reading the percentages leaves the shared environment's rsCateg1 closed.
    EXPECT_FALSE(SharedDataEnv().rsCateg1().IsOpen());

    double q[7] = {4, 4, 4, 4, 4, 4, 4};
    // For an unknown store the read returns 0 and leaves the outputs untouched; q[6] stays 4.
    EXPECT_EQ(pop.ReadSuperPerc(9, 1, q[0], q[1], q[2], q[3], q[4], q[5], q[6]), 0);
    EXPECT_EQ(q[6], 4);
}

TEST_F(DataAccess, StoreCategoryAndPrice)
{
    clsPopulation pop;
    std::int32_t sp = -1, sp0 = -1;
    // ReadSuper returns the current category and fills sp with it (categ2) and sp0 with the
    // initial one (categ1). Store 2 starts in category 1.
    EXPECT_EQ(pop.ReadSuper(2, sp, sp0), 1);
    EXPECT_EQ(sp, 1);
    EXPECT_EQ(sp0, 1);
    // The write sets categ2 only. The return value and sp change to 3, sp0 stays 1, and the file's
    // categ2 becomes 3.
    pop.WriteSuper(2, 3);
    EXPECT_EQ(pop.ReadSuper(2, sp, sp0), 3);
    EXPECT_EQ(sp, 3);
    EXPECT_EQ(sp0, 1);
    EXPECT_EQ(Int(QStringLiteral("SELECT categ2 FROM tbl_Super WHERE code = 2")), 3);

    sp = sp0 = 42;
    // For a missing store ReadSuper returns 0 and keeps both outputs at 42. This differs from the
    // neighbourhood reads, which zero them.
    EXPECT_EQ(pop.ReadSuper(6, sp, sp0), 0);
    EXPECT_EQ(sp, 42);
    EXPECT_EQ(sp0, 42);
    // Writing a category for the missing store 6 changes no row. The only row whose categ2 differs
    // from categ1 is still store 2, from the earlier write.
    pop.WriteSuper(6, 2);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Super WHERE categ2 <> categ1")), 1);

    std::int32_t p1 = 0, p2 = 0;
    // A price read gives price1 in p1 and price2 in p2; store 4 starts at 15200 for both.
    EXPECT_EQ(pop.ReadPrice(4, p1, p2), -1);
    EXPECT_EQ(p1, 15200);
    EXPECT_EQ(p2, 15200);
    EXPECT_EQ(pop.WritePrice(4, 18000), -1);
    EXPECT_EQ(pop.ReadPrice(4, p1, p2), -1);
    EXPECT_EQ(p1, 15200);
    EXPECT_EQ(p2, 18000);
    // A price write for a missing store returns 0.
    EXPECT_EQ(pop.WritePrice(6, 1), 0);
    p1 = p2 = 3;
    // A price read for a missing store behaves like the neighbourhood reads: it returns -1, gives
    // zeros, and LastReadFound is false.
    EXPECT_EQ(pop.ReadPrice(6, p1, p2), -1);
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 0);
    EXPECT_FALSE(pop.LastReadFound());

    // A price written by the private connection and a category written by
    // the shared one land in the same row without undoing each other.
    pop.WritePrice(2, 16000);
    pop.WriteSuper(2, 2);
    EXPECT_EQ(Int(QStringLiteral("SELECT price2 FROM tbl_Super WHERE code = 2")), 16000);
    EXPECT_EQ(Int(QStringLiteral("SELECT categ2 FROM tbl_Super WHERE code = 2")), 2);
}

// The object reads the file once: a change made behind its back is not
// seen until it reads again, while each write lands in the file at once (a
// separate connection sees it) and in what the object answers.
TEST_F(DataAccess, ReadsFromMemoryAndWritesThroughAtOnce)
{
    clsPopulation pop;
    // This change goes to the file after pop was built. The read below still answers with the
    // value pop holds (260), not the 1 now in the file.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET income2 = 1 WHERE Code = 2"));
    std::int32_t a = 0, b = 0;
    pop.ReadIncome(2, a, b);
    EXPECT_EQ(b, 260);

    // Each case pairs a write with two checks: a query on the file through the fixture, and the
    // object's own answer. For the category case the answer is ReadSuper's return value.
    const struct {
        const char* what;
        std::function<void()> write;
        QString inFile;
        std::function<std::int32_t()> read;
        std::int32_t value;
    } cases[] = {
        {"population", [&] { pop.WritePopulation(4, 7000); },
         QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE Code = 4"),
         [&] {
             pop.ReadPopulation(4, a, b);
             return b;
         },
         7000},
        {"income", [&] { pop.WriteIncome(1, 455); },
         QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE Code = 1"),
         [&] {
             pop.ReadIncome(1, a, b);
             return b;
         },
         455},
        {"category", [&] { pop.WriteSuper(2, 3); }, QStringLiteral("SELECT categ2 FROM tbl_Super WHERE code = 2"),
         [&] { return pop.ReadSuper(2, a, b); }, 3},
        {"price", [&] { pop.WritePrice(5, 12000); }, QStringLiteral("SELECT price2 FROM tbl_Super WHERE code = 5"),
         [&] {
             pop.ReadPrice(5, a, b);
             return b;
         },
         12000},
    };
    for (const auto& c : cases) {
        c.write();
        EXPECT_EQ(Int(c.inFile), c.value) << c.what;
        EXPECT_EQ(c.read(), c.value) << c.what;
    }
    // The other fields of the rows written stay as the file holds them.
    EXPECT_EQ(Int(QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE Code = 2")), 1);
    // Writing store 2's category left its price2 at the file's 14900. Neighbourhood 2's income2
    // likewise stays at the 1 written behind pop's back.
    EXPECT_EQ(Int(QStringLiteral("SELECT price2 FROM tbl_Super WHERE code = 2")), 14900);

    // A write the file refuses (the row is gone) leaves the value as it was.
    Exec(QStringLiteral("DELETE FROM tbl_Neighborhood WHERE Code = 3"));
    // Once the row is deleted, the write raises DatabaseError. The object's answer stays at 2600,
    // so the failed write did not reach memory.
    EXPECT_EQ(ErrorOf([&] { pop.WritePopulation(3, 1); }).Number(), ErrNo::DatabaseError);
    EXPECT_EQ(pop.ReadPopulation(3, a, b), -1);
    EXPECT_EQ(b, 2600);

    // Reading again takes in what changed behind its back.
    pop.Reload();
    // After Reload the object sees the income of 1 set behind its back. Neighbourhood 3 now reads
    // as missing.
    pop.ReadIncome(2, a, b);
    EXPECT_EQ(b, 1);
    a = b = 9;
    pop.ReadPopulation(3, a, b);
    EXPECT_FALSE(pop.LastReadFound());
}

// What one object writes, the next read of another object and the results
// screen's query see.
TEST_F(DataAccess, OtherReadersSeeWhatWasWritten)
{
    clsPopulation analysis;
    clsPopulation other;
    std::int32_t a = 0, b = 0;
    // The other object reads store 2's price before the write. Its next read, after analysis
    // writes, still returns 17000, so it does not keep answering with a stale value.
    other.ReadPrice(2, a, b); // read before the write
    analysis.WritePrice(2, 17000);
    other.ReadPrice(2, a, b);
    EXPECT_EQ(b, 17000);

    other.WriteSuper(3, 1);
    double p[7] = {};
    // The category written through other is what analysis reads as store 3's current category: a
    // cat of 2 gives the category-1 row.
    analysis.ReadSuperPerc(3, 2, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    EXPECT_EQ(std::vector<double>(p, p + 7), (std::vector<double>{0, 0, 5, 0, 6, 22, 0}));

    // The shared rsPososta recordset, opened and searched as the results screen does, also sees
    // categ2 = 1 for store 3.
    Recordset& categories = SharedDataEnv().rsPososta();
    categories.Open();
    categories.Find(QStringLiteral("code = 3"));
    EXPECT_EQ(categories.FieldLong(QStringLiteral("categ2")), 1);
    categories.Close();

    // DefaultValues called on one object resets the file. The next reads of the other object give
    // the initial price 14900 and the initial category 3.
    other.DefaultValues();
    analysis.ReadPrice(2, a, b);
    EXPECT_EQ(b, 14900);
    EXPECT_EQ(analysis.ReadSuper(3, a, b), 3);
}

TEST_F(DataAccess, DefaultValuesResetsEveryCurrentValue)
{
    clsPopulation pop;
    // The writes cover both tables and several columns, including an extreme population for
    // neighbourhood 7.
    pop.WritePopulation(1, 10);
    pop.WritePopulation(7, 99999);
    pop.WriteIncome(4, 1);
    pop.WriteSuper(2, 3);
    pop.WriteSuper(5, 1);
    pop.WritePrice(3, 1);
    // And a change made behind the program's back.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET income2 = 5 WHERE Code = 2"));
    // This precondition makes sure the reset below has something to undo. The query counts both
    // the object's writes and the outside update.
    ASSERT_GT(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Neighborhood WHERE population2 <> population1 "
                                 "OR income2 <> income1")),
              0);

    pop.DefaultValues();
    // After the reset, every current column in both tables equals its initial column, including
    // the income changed behind the object's back.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Neighborhood WHERE population2 <> population1 "
                                 "OR income2 <> income1")),
              0);
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Super WHERE categ2 <> categ1 OR price2 <> price1")), 0);
    // Through the class as well.
    std::int32_t a = 0, b = 0;
    // The object's own answers are reset too: neighbourhood 2's current income is back to 260 and
    // store 2's category to 1.
    pop.ReadIncome(2, a, b);
    EXPECT_EQ(b, 260);
    EXPECT_EQ(pop.ReadSuper(2, a, b), 1);
}

TEST_F(DataAccess, DefaultValuesSkipsAMissingRow)
{
    Exec(QStringLiteral("DELETE FROM tbl_Neighborhood WHERE Code = 4"));
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 1 WHERE Code = 5"));
    clsPopulation pop;
    pop.DefaultValues();
    // The deleted neighbourhood 4 is not recreated, which leaves six rows. Neighbourhood 5 after
    // it is still reset to 4100, so the missing row does not stop the reset.
    EXPECT_EQ(Int(QStringLiteral("SELECT COUNT(*) FROM tbl_Neighborhood")), 6);
    EXPECT_EQ(Int(QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE Code = 5")), 4100);
}

class CirclePlacement : public DataAccess {
protected:
    void SetUp() override
    {
        DataAccess::SetUp();
        // The colour scales are read once per test through clsGetColor and kept in m_scales for
        // CircleColour.
        m_scales = clsGetColor().ReadScales();
    }
    // Store s's circle colour as the analysis screen gives it: its share of
    // what the stores serve in one calculation of the consumers.
    std::int32_t CircleColour(clsPopulation& pop, int s) const
    {
        std::int32_t r = 0, g = 0, b = 0;
        // The fixture's Compute runs the population model, and entry s-1 of its shares is the
        // store's percentage. GetCircleColor turns that into the colour value the tests compare.
        // The r, g and b outputs are thrown away, and the expectations pack the value as red + 256
        // × green + 65536 × blue.
        return m_scales.GetCircleColor(Compute(pop, DemandModel::Population).shares[static_cast<std::size_t>(s - 1)], r,
                                       g, b);
    }
    ColourScales m_scales;
};

TEST_F(CirclePlacement, CircleAroundTheStoreMarkerCentredOnIt)
{
    // Store 3 is placed at (300, 200) with radius 40 in its category 3, so the geometry below can
    // be worked out by hand.
    Exec(QStringLiteral("UPDATE tbl_Super SET x = 300, y = 200 WHERE code = 3"));
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET radial = 40 WHERE Supercode = 3 AND categcode = 3"));
    clsPopulation pop;
    MapShape circle(1, 2, 3, 4);
    circle.fillColor = 77;
    MapShape marker(0, 0, 10, 12);
    // The circle becomes a square of side 2 × 40 = 80 with its top-left corner at (300 − 40, 200 −
    // 40) = (260, 160). The marker keeps its 10 by 12 size and is centred on the store at (300 −
    // 5, 200 − 6) = (295, 194).
    pop.CirclePOS(circle, marker, 3);
    EXPECT_EQ(circle.left, 260);
    EXPECT_EQ(circle.top, 160);
    EXPECT_EQ(circle.width, 80);
    EXPECT_EQ(circle.height, 80);
    EXPECT_EQ(marker.left, 295);
    EXPECT_EQ(marker.top, 194);
    EXPECT_EQ(marker.width, 10);
    EXPECT_EQ(marker.height, 12);
    // Only the geometry: the colour comes from the screen's calculation.
    EXPECT_EQ(circle.fillColor, 77);
    // Store 3 serves 3434 of 9907 consumers: 35 %, the class 30-39.
    EXPECT_EQ(CircleColour(pop, 3), 253 + 256 * 141 + 65536 * 60);

    // The radius follows the current category.
    pop.WriteSuper(3, 1);
    // In category 1 the width becomes 90, so the radius is 45 and left is 300 − 45 = 255.
    pop.CirclePOS(circle, marker, 3);
    EXPECT_EQ(circle.width, 90);
    EXPECT_EQ(circle.left, 255);
}

TEST_F(CirclePlacement, SharesFollowTheCurrentPopulations)
{
    clsPopulation pop;
    // Neighbourhood 2's store starts with 852 of 9907 consumers: 8.6 %, which rounds to 9.
    EXPECT_EQ(CircleColour(pop, 2), 255 + 256 * 255 + 65536 * 178); // 852 of 9907: 9 %
    pop.WritePopulation(2, 20000);
    // 12 % of 20000 + 3 % of 6800 = 2604 of 12681 (Π1 and Π4 also serve
    // some of Γ2): 21 %, the class 20-29.
    EXPECT_EQ(CircleColour(pop, 2), 254 + 256 * 178 + 65536 * 76);
    // Nobody left in town: no share to divide out, the colour of share 0.
    for (int n = 1; n <= 7; ++n)
        pop.WritePopulation(n, 0);
    // With every population zero the share is 0. It gets the same colour as the earlier 9 %, so
    // both fall in one class.
    EXPECT_EQ(CircleColour(pop, 2), 255 + 256 * 255 + 65536 * 178);
}

TEST_F(CirclePlacement, UnknownStoreLeavesShapesAlone)
{
    clsPopulation pop;
    MapShape circle(1, 2, 3, 4), marker(5, 6, 7, 8);
    circle.fillColor = 77;
    // Store 6 and store 0 are unknown. CirclePOS raises no error and leaves every field of both
    // shapes, colour included, as it was.
    pop.CirclePOS(circle, marker, 6);
    pop.CirclePOS(circle, marker, 0);
    EXPECT_EQ(circle.left, 1);
    EXPECT_EQ(circle.top, 2);
    EXPECT_EQ(circle.width, 3);
    EXPECT_EQ(circle.height, 4);
    EXPECT_EQ(circle.fillColor, 77);
    EXPECT_EQ(marker.left, 5);
    EXPECT_EQ(marker.top, 6);
}

// A broken file opens; each read that meets a broken value reports it with
// the table, the row and the field, as a read from the file would.
TEST_F(CirclePlacement, BrokenValuesAreReportedByTheReadThatMeetsThem)
{
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = NULL WHERE Code = 5"));
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET income1 = 'πολλά' WHERE Code = 6"));
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population1 = 5000000000 WHERE Code = 7"));
    Exec(QStringLiteral("UPDATE tbl_Super SET price1 = NULL WHERE code = 2"));
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 'x' WHERE code = 1"));
    Exec(QStringLiteral("DELETE FROM tbl_SuperCategories WHERE Supercode = 4 AND categcode = 1"));
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET prec6 = NULL WHERE Supercode = 3 AND categcode = 3"));
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET radial = NULL WHERE Supercode = 5 AND categcode = 2"));
    // The object is built after all the breakage and its construction succeeds. Each fault only
    // shows in the call that reads that value.
    clsPopulation pop;
    std::int32_t a = 0, b = 0;
    double p[7];
    MapShape circle, marker;
    // Each case names the call, the error number it must raise and the full description. A text
    // category 'x' makes both the percentage read and CirclePOS for store 1 report the missing
    // category-x row. 5000000000 does not fit in 32 bits, so it raises Overflow.
    const struct {
        const char* what;
        std::function<void()> call;
        int number;
        QString text;
    } cases[] = {
        {"empty population", [&] { pop.ReadPopulation(5, a, b); }, ScenarioErr::InvalidUseOfNull,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (tbl_Neighborhood, γραμμή Code = 5, "
                        "πεδίο population2).")},
        {"text income", [&] { pop.ReadIncome(6, a, b); }, ErrNo::TypeMismatch,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης υπάρχει κείμενο εκεί που χρειάζεται αριθμός "
                        "(tbl_Neighborhood, γραμμή Code = 6, πεδίο income1 = «πολλά»).")},
        {"population over 32 bits", [&] { pop.ReadPopulation(7, a, b); }, ErrNo::Overflow,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης ένας αριθμός είναι πολύ μεγάλος (tbl_Neighborhood, "
                        "γραμμή Code = 7, πεδίο population1 = 5000000000).")},
        {"empty price", [&] { pop.ReadPrice(2, a, b); }, ScenarioErr::InvalidUseOfNull,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (tbl_Super, γραμμή code = 2, πεδίο "
                        "price1).")},
        {"text category", [&] { pop.ReadSuper(1, a, b); }, ErrNo::TypeMismatch,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης υπάρχει κείμενο εκεί που χρειάζεται αριθμός "
                        "(tbl_Super, γραμμή code = 1, πεδίο categ2 = «x»).")},
        {"text category has no percentages", [&] { pop.ReadSuperPerc(1, 2, p[0], p[1], p[2], p[3], p[4], p[5], p[6]); },
         ScenarioErr::MissingRow,
         QStringLiteral("Στα στοιχεία της πόλης λείπουν τα ποσοστά εξυπηρέτησης του πολυκαταστήματος Π1 για την "
                        "κατηγορία x (την τωρινή κατηγορία του).")},
        {"category row missing", [&] { pop.ReadSuperPerc(4, 1, p[0], p[1], p[2], p[3], p[4], p[5], p[6]); },
         ScenarioErr::MissingRow,
         QStringLiteral("Στα στοιχεία της πόλης λείπουν τα ποσοστά εξυπηρέτησης του πολυκαταστήματος Π4 για την "
                        "κατηγορία 1 (την αρχική κατηγορία του).")},
        {"empty percentage", [&] { pop.ReadSuperPerc(3, 2, p[0], p[1], p[2], p[3], p[4], p[5], p[6]); },
         ScenarioErr::InvalidUseOfNull,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (tbl_SuperCategories (πολυκατάστημα "
                        "στην τρέχουσα κατηγορία του), γραμμή code = 3, πεδίο prec6).")},
        {"empty radius", [&] { pop.CirclePOS(circle, marker, 5); }, ScenarioErr::InvalidUseOfNull,
         QStringLiteral("Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (tbl_Super / tbl_SuperCategories "
                        "(πολυκατάστημα στην τρέχουσα κατηγορία του), γραμμή Supercode = 5, πεδίο radial).")},
        {"circle of a store without its category row", [&] { pop.CirclePOS(circle, marker, 1); },
         ScenarioErr::MissingRow,
         QStringLiteral("Στα στοιχεία της πόλης λείπουν τα ποσοστά εξυπηρέτησης του πολυκαταστήματος Π1 για την "
                        "κατηγορία x (την τωρινή κατηγορία του).")},
    };
    for (const auto& c : cases) {
        // ErrorOf runs the call and hands back the RunTimeError it raised, so one loop can check
        // both number and text.
        const RunTimeError e = ErrorOf(c.call);
        EXPECT_EQ(e.Number(), c.number) << c.what;
        EXPECT_EQ(e.Description(), c.text) << c.what;
    }
    // The rest of the file reads as before.
    EXPECT_EQ(pop.ReadPopulation(1, a, b), -1);
    EXPECT_EQ(a, 3200);
    EXPECT_EQ(pop.ReadPrice(3, a, b), -1);
    EXPECT_EQ(b, 12600);
}

TEST_F(CirclePlacement, StoreWithoutARowForItsCategoryIsAnError)
{
    Exec(QStringLiteral("DELETE FROM tbl_SuperCategories WHERE Supercode = 5 AND categcode = 3"));
    clsPopulation pop;
    // Moving store 5 into a category with no row raises nothing. Only CirclePOS, which needs that
    // row's radius, reports the missing row and names the store and the category.
    pop.WriteSuper(5, 3);
    MapShape circle, marker;
    const RunTimeError e = ErrorOf([&] { pop.CirclePOS(circle, marker, 5); });
    EXPECT_EQ(e.Number(), ScenarioErr::MissingRow);
    EXPECT_NE(Text(e).find("ποσοστά εξυπηρέτησης του πολυκαταστήματος Π5 για την κατηγορία 3"), std::string::npos)
        << Text(e);
}

TEST_F(DataAccess, LifecycleOpensPrivateConnectionAndClosesItOnEnd)
{
    {
        clsPopulation pop;
    }
    // An object built and destroyed leaves the shared environment's rsSpCoord closed.
    EXPECT_FALSE(SharedDataEnv().rsSpCoord().IsOpen());

    ResetSharedDataEnv();
    QFile::remove(m_file);
    // Without the file, constructing clsPopulation raises FileNotFound, and the attempt does not
    // create an empty file in its place.
    EXPECT_EQ(ErrorOf([] { clsPopulation pop; }).Number(), ErrNo::FileNotFound);
    EXPECT_FALSE(QFile::exists(m_file));
}
