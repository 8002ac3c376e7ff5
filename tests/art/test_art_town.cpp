// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The town: region masks of the exact sizes, placed without overlaps or seams,
// labels inside their own regions, store places agreeing with the scenario.
#include "Town.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Where a region sits on the panel and where its label goes. The rect's size must equal its mask's
// size, and the label must fall on a pixel of that same region.
struct RegionPlace {
    QRect rect;
    QPoint label;
};

// The analysis map's region table: area places and sizes, label points.
const RegionPlace kRegions[7] = {
    {{212, 9, 190, 175}, {275, 86}},    {{105, 140, 157, 157}, {196, 248}}, {{235, 103, 171, 173}, {274, 174}},
    {{52, 240, 164, 160}, {102, 255}},  {{199, 261, 133, 140}, {237, 295}}, {{282, 206, 146, 189}, {381, 228}},
    {{117, 363, 209, 128}, {162, 429}},
};
// The panel that all seven masks are placed on. PlaceAll indexes its owner vector as y * width +
// x, so every region rect must lie wholly inside this size.
const QSize kPanel(437, 514);

// Mask i (0..6) belongs to region i + 1. Converting to RGB32 lets pixels be compared with qRgb
// values whatever format the resource is stored in.
QImage Mask(int i)
{
    return QImage(QStringLiteral(":/regions/But%1.png").arg(i)).convertToFormat(QImage::Format_RGB32);
}

// A pixel belongs to the region unless it is pure red. The alpha byte is forced opaque so it never
// affects the comparison. Coordinates off the mask count as outside, so probing column width - 2
// on a very narrow mask stays in bounds.
bool Inside(const QImage& mask, int x, int y)
{
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height()
        && (mask.pixel(x, y) | 0xff000000u) != qRgb(255, 0, 0);
}

// Region number (1..7) of every panel pixel, 0 where none, -1 where two overlap.
QVector<int> PlaceAll()
{
    // Every panel pixel starts at 0, which means no region.
    QVector<int> owner(kPanel.width() * kPanel.height(), 0);
    for (int i = 0; i < 7; ++i) {
        const QImage m = Mask(i);
        const QRect r = kRegions[i].rect;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                if (!Inside(m, x, y))
                    continue;
                // Mask pixel (x, y) lands on panel pixel (left + x, top + y). For example, region
                // 1's pixel (0, 0) goes to (212, 9), which is index 9 * 437 + 212 = 4145.
                int& o = owner[(r.top() + y) * kPanel.width() + r.left() + x];
                // The first region to claim a pixel writes its number. Any later claim turns the
                // pixel into -1, and it stays -1 after that.
                o = o == 0 ? i + 1 : -1;
            }
    }
    return owner;
}

// This uses EXPECT rather than ASSERT because gtest's ASSERT macros cannot return a value. The
// error text is printed when loading fails, and each caller then does ASSERT_TRUE on the result.
std::optional<art::Town> Town()
{
    QString error;
    auto town = art::LoadTown(QStringLiteral(TELVOR2_SOURCE_DIR "/art/town.json"), &error);
    EXPECT_TRUE(town.has_value()) << qPrintable(error);
    return town;
}

TEST(Regions, MasksHaveTheExactSizesAndOnlyWhiteOnRed)
{
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QImage m = Mask(i);
        // A wrong size ends the whole test, since the later loops and the side probes rely on the
        // mask matching its rect.
        ASSERT_EQ(m.size(), kRegions[i].rect.size());
        int white = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                // Alpha is forced opaque here, as in Inside, so only the colour channels decide.
                const QRgb c = m.pixel(x, y) | 0xff000000u;
                ASSERT_TRUE(c == qRgb(255, 255, 255) || c == qRgb(255, 0, 0)) << x << "," << y;
                white += c == qRgb(255, 255, 255);
            }
        // A real neighbourhood, filling a good part of its rectangle and
        // reaching each of its four sides.
        EXPECT_GT(white, m.width() * m.height() * 2 / 5);
        // A side counts as reached when any region pixel lies in its outermost two rows or
        // columns.
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < m.height(); ++y) {
            left |= Inside(m, 0, y) || Inside(m, 1, y);
            right |= Inside(m, m.width() - 1, y) || Inside(m, m.width() - 2, y);
        }
        for (int x = 0; x < m.width(); ++x) {
            top |= Inside(m, x, 0) || Inside(m, x, 1);
            bottom |= Inside(m, x, m.height() - 1) || Inside(m, x, m.height() - 2);
        }
        EXPECT_TRUE(left && right && top && bottom) << left << right << top << bottom;
    }
}

TEST(Regions, PlacedRegionsNeitherOverlapNorLeaveSeams)
{
    const QVector<int> owner = PlaceAll();
    // Pixels outside the panel read as 0. A neighbour off the edge is then never > 0, so panel
    // border pixels are never counted as seams.
    auto at = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= kPanel.width() || y >= kPanel.height()) ? 0 : owner[y * kPanel.width() + x];
    };
    int overlaps = 0, seams = 0;
    for (int y = 0; y < kPanel.height(); ++y)
        for (int x = 0; x < kPanel.width(); ++x) {
            overlaps += at(x, y) == -1;
            // An empty pixel between two filled ones is a gap in the town.
            if (at(x, y) == 0 && ((at(x - 1, y) > 0 && at(x + 1, y) > 0) || (at(x, y - 1) > 0 && at(x, y + 1) > 0))) {
                ++seams;
                ADD_FAILURE() << "gap at " << x << "," << y;
            }
        }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(seams, 0);
}

TEST(Regions, EachLabelLiesInItsOwnRegion)
{
    const QVector<int> owner = PlaceAll();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QPoint p = kRegions[i].label;
        // The label's point and the centre of its 36x25 box, where "Γn" is drawn.
        EXPECT_EQ(owner[p.y() * kPanel.width() + p.x()], i + 1);
        // The offset is half the 36x25 box rounded down: 36 / 2 = 18 and 25 / 2 = 12.
        const QPoint c = p + QPoint(18, 12);
        EXPECT_EQ(owner[c.y() * kPanel.width() + c.x()], i + 1);
    }
}

TEST(Town, OutlinesLieInsideTheirRectangles)
{
    const auto town = Town();
    ASSERT_TRUE(town);
    ASSERT_EQ(town->regions.size(), 7);
    for (const art::Region& r : town->regions) {
        SCOPED_TRACE(r.n);
        // Region numbers start at 1, so region n is compared with table entry n - 1.
        EXPECT_EQ(r.rect, kRegions[r.n - 1].rect);
        EXPECT_EQ(r.label, kRegions[r.n - 1].label);
        const QRectF bounds(r.rect);
        for (const QPointF& p : r.outline)
            EXPECT_TRUE(bounds.contains(p)) << p.x() << "," << p.y();
    }
}

// The stores of the scenario database, read from its data SQL: code -> (x, y).
QMap<int, QPoint> ScenarioStores()
{
    // The map comes back empty when the file cannot be opened, and the caller's check for five
    // stores then fails.
    QMap<int, QPoint> stores;
    QFile f(QStringLiteral(TELVOR2_SOURCE_DIR "/scenario/sql/data.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return stores;
    QString sql;
    // Everything after "--" on each line is dropped, so a commented-out INSERT never matches.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        sql += line.section(QStringLiteral("--"), 0, 0) + QLatin1Char('\n');
    // Group 1 is the column list and group 2 is every value tuple up to the statement's semicolon.
    // The match ignores case.
    static const QRegularExpression insert(
        QStringLiteral("INSERT\\s+INTO\\s+tbl_Super\\s*\\(([^)]*)\\)\\s*VALUES([^;]*);"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = insert.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        QStringList columns;
        for (const QString& c : m.captured(1).split(QLatin1Char(',')))
            columns << c.trimmed().toLower();
        // Columns are found by name, so their order in the INSERT does not matter. A statement
        // without code, x and y is skipped.
        const int code = columns.indexOf(QStringLiteral("code")), x = columns.indexOf(QStringLiteral("x")),
                  y = columns.indexOf(QStringLiteral("y"));
        if (code < 0 || x < 0 || y < 0)
            continue;
        static const QRegularExpression tuple(QStringLiteral("\\(([^)]*)\\)"));
        // Each parenthesised tuple is split on commas. A tuple with a different count from the
        // column list is skipped, and a repeated code replaces the earlier point.
        for (auto t = tuple.globalMatch(m.captured(2)); t.hasNext();) {
            const QStringList v = t.next().captured(1).split(QLatin1Char(','));
            if (v.size() == columns.size())
                stores.insert(v[code].trimmed().toInt(), QPoint(v[x].trimmed().toInt(), v[y].trimmed().toInt()));
        }
    }
    return stores;
}

TEST(Town, StorePlacesAgreeWithTheScenarioAndLieInTheTown)
{
    const auto town = Town();
    ASSERT_TRUE(town);
    const QMap<int, QPoint> scenario = ScenarioStores();
    ASSERT_EQ(scenario.size(), 5) << "no tbl_Super rows found in scenario/sql/data.sql";
    const QVector<int> owner = PlaceAll();
    ASSERT_EQ(town->stores.size(), 5);
    for (const art::Store& s : town->stores) {
        SCOPED_TRACE(s.s);
        ASSERT_TRUE(scenario.contains(s.s));
        EXPECT_EQ(s.pos.toPoint(), scenario.value(s.s));
        // The store's point must be owned by exactly one region. Values > 0 exclude both empty
        // pixels (0) and overlaps (-1).
        EXPECT_GT(owner[s.pos.toPoint().y() * kPanel.width() + s.pos.toPoint().x()], 0);
    }
}

} // namespace
