// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownWorkbook.h"

#include "Language.h"
#include "Translation.h"

#include "LevelMarks.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QCoreApplication>

namespace Town {
namespace {
// The workbook's texts in the language of tr: its sheet names and headings.
template <typename Say> Layout MakeLayout(const Say& say)
{
    // Each text is marked with QT_TRANSLATE_NOOP so the translation tools find it in the
    // TownWorkbook context, and say translates it at run time into this layout's language. All
    // three colour sheets share this one list of seven headings, the last being the sample column
    // at index 6.
    const QStringList colourHeadings = {
        say(QT_TRANSLATE_NOOP("TownWorkbook", "Κλάση")),   say(QT_TRANSLATE_NOOP("TownWorkbook", "Από")),
        say(QT_TRANSLATE_NOOP("TownWorkbook", "Έως")),     say(QT_TRANSLATE_NOOP("TownWorkbook", "Κόκκινο")),
        say(QT_TRANSLATE_NOOP("TownWorkbook", "Πράσινο")), say(QT_TRANSLATE_NOOP("TownWorkbook", "Μπλε")),
        say(QT_TRANSLATE_NOOP("TownWorkbook", "Δείγμα"))};
    QStringList shareHeadings = {say(QT_TRANSLATE_NOOP("TownWorkbook", "Κατάστημα")),
                                 say(QT_TRANSLATE_NOOP("TownWorkbook", "Κατηγορία"))};
    // The seven neighbourhood columns follow store and category, so the shares sheet has nine
    // headings. The %1 takes the values 1 to 7, which in Greek gives Γ1 (%) through Γ7 (%).
    for (int n = 1; n <= kNeighborhoods; ++n)
        shareHeadings << say(QT_TRANSLATE_NOOP("TownWorkbook", "Γ%1 (%)")).arg(n);
    Layout l;
    l.guide = say(QT_TRANSLATE_NOOP("TownWorkbook", "Οδηγίες"));
    l.neighborhoods = {say(QT_TRANSLATE_NOOP("TownWorkbook", "Γειτονιές")),
                       {say(QT_TRANSLATE_NOOP("TownWorkbook", "Γειτονιά")),
                        say(QT_TRANSLATE_NOOP("TownWorkbook", "Πληθυσμός (κάτοικοι)")),
                        say(QT_TRANSLATE_NOOP("TownWorkbook", "Εισόδημα (χιλ. δρχ. τον μήνα)"))}};
    l.stores = {say(QT_TRANSLATE_NOOP("TownWorkbook", "Καταστήματα")),
                {say(QT_TRANSLATE_NOOP("TownWorkbook", "Κατάστημα")),
                 say(QT_TRANSLATE_NOOP("TownWorkbook", "Κατηγορία (1 έως 3)")),
                 say(QT_TRANSLATE_NOOP("TownWorkbook", "Τιμή προϊόντος (δρχ.)"))}};
    l.shares = {say(QT_TRANSLATE_NOOP("TownWorkbook", "Μερίδια")), shareHeadings};
    l.colours = {Sheet{say(QT_TRANSLATE_NOOP("TownWorkbook", "Χρώματα πληθυσμού")), colourHeadings},
                 Sheet{say(QT_TRANSLATE_NOOP("TownWorkbook", "Χρώματα εισοδήματος")), colourHeadings},
                 Sheet{say(QT_TRANSLATE_NOOP("TownWorkbook", "Χρώματα μεριδίου")), colourHeadings}};
    l.levels = {say(QT_TRANSLATE_NOOP("TownWorkbook", "Όρια επιπέδου")),
                {say(QT_TRANSLATE_NOOP("TownWorkbook", "Κατηγορία")),
                 say(QT_TRANSLATE_NOOP("TownWorkbook", "Όριο (καταναλωτές)"))}};
    l.neighbourhoodLetter = say(QT_TRANSLATE_NOOP("TownWorkbook", "Γ"));
    l.storeLetter = say(QT_TRANSLATE_NOOP("TownWorkbook", "Π"));
    return l;
}
}

// The pointers stay valid as long as this Layout does. For layouts returned by LayoutIn, that is
// the whole run.
std::vector<const Sheet*> Layout::DataSheets() const
{
    return {&neighborhoods, &stores, &shares, &colours[0], &colours[1], &colours[2], &levels};
}

// Compares addresses, not names, so only a sheet of this very Layout is recognised. A copy of one
// of its colour sheets is not, and neither is the same sheet in another language's layout.
bool Layout::IsColourSheet(const Sheet& sheet) const
{
    return &sheet == &colours[0] || &sheet == &colours[1] || &sheet == &colours[2];
}

const Layout& LayoutIn(const QString& language)
{
    // One per language, made the first time it is asked for and kept, so
    // that the sheets' addresses stay the same for the whole run.
    static std::map<QString, Layout> layouts;
    // std::map never moves its elements on insertion. A reference returned for one language
    // therefore stays valid after further languages are added.
    auto it = layouts.find(language);
    if (it == layouts.end()) {
        // The lambda binds the language, so MakeLayout is written once and serves every language.
        const auto say = [&language](const char* source) { return TranslateIn(language, "TownWorkbook", source); };
        it = layouts.emplace(language, MakeLayout(say)).first;
    }
    return it->second;
}

const Layout& CurrentLayout()
{
    // The language is looked up again on each call. If UiLanguage changes during the run, later
    // calls get that language's layout, while references taken earlier still point at the old one.
    return LayoutIn(UiLanguage());
}

QString GuideSheetName()
{
    return CurrentLayout().guide;
}

const Sheet& Neighborhoods()
{
    return CurrentLayout().neighborhoods;
}

const Sheet& Stores()
{
    return CurrentLayout().stores;
}

const Sheet& Shares()
{
    return CurrentLayout().shares;
}

const Sheet& Levels()
{
    return CurrentLayout().levels;
}

const std::array<Sheet, 3>& ColourSheets()
{
    return CurrentLayout().colours;
}

const std::array<ScaleTables, 3>& Scales()
{
    // The entries follow the order of the colour sheets and of Figures::scales: population,
    // income, service share. legendRows is 9, 9 and 10. The what texts are only marked here and
    // are translated where the messages are built.
    static const std::array<ScaleTables, 3> s{
        ScaleTables{"tbl_Colors", "tbl_ColorLimits", 9, QT_TRANSLATE_NOOP("TownCheck", "τον πληθυσμό")},
        ScaleTables{"tbl_ColorsIncome", "tbl_ColorlimIncome", 9, QT_TRANSLATE_NOOP("TownCheck", "το εισόδημα")},
        ScaleTables{"tbl_ColorCircle", "tbl_ColorCircleLim", 10,
                    QT_TRANSLATE_NOOP("TownCheck", "το μερίδιο καταστήματος")}};
    return s;
}

std::vector<const Sheet*> DataSheets()
{
    return CurrentLayout().DataSheets();
}

Figures ReadFigures(const QString& database)
{
    const QFileInfo info(database);
    // The named connection is removed after the inner block ends. The QSqlDatabase and its queries
    // must be destroyed before that, which is why they live in the block.
    const QString name = QStringLiteral("telvor2-town-read");
    Figures f;
    QString failure;
    {
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        // mode=ro in the URI together with QSQLITE_OPEN_READONLY opens the file read-only, so
        // reading the figures does not write to the scenario.
        uri.setQuery(QStringLiteral("mode=ro"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        // run does nothing once a failure is recorded. After the first failed query the rest are
        // skipped, and only that first message is thrown.
        const auto run = [&](const QString& sql, const auto& each) {
            if (!failure.isEmpty())
                return;
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                failure = QCoreApplication::translate("TownWorkbook", "Ο πίνακας του σεναρίου δεν διαβάζεται: %1")
                              .arg(q.lastError().text());
                return;
            }
            while (q.next())
                each(q);
        };
        // Values are read as 64-bit integers and narrowed to int32. A NULL or non-numeric value
        // reads as 0.
        const auto i32 = [](const QSqlQuery& q, int c) { return static_cast<std::int32_t>(q.value(c).toLongLong()); };
        if (!db.open()) {
            failure =
                QCoreApplication::translate("TownWorkbook", "Το σενάριο δεν ανοίγει: %1").arg(db.lastError().text());
        } else {
            run(QStringLiteral("SELECT Code, population1, income1 FROM tbl_Neighborhood"), [&](const QSqlQuery& q) {
                const int n = i32(q, 0);
                // Rows whose code is outside 1..7 are ignored. A code that appears twice leaves
                // the later row's values, and a neighbourhood with no row keeps 0.
                if (n >= 1 && n <= kNeighborhoods) {
                    f.population[static_cast<std::size_t>(n - 1)] = i32(q, 1);
                    f.income[static_cast<std::size_t>(n - 1)] = i32(q, 2);
                }
            });
            run(QStringLiteral("SELECT code, categ1, price1 FROM tbl_Super"), [&](const QSqlQuery& q) {
                const int s = i32(q, 0);
                if (s >= 1 && s <= kStores) {
                    f.category[static_cast<std::size_t>(s - 1)] = i32(q, 1);
                    f.price[static_cast<std::size_t>(s - 1)] = i32(q, 2);
                }
            });
            // Columns prec1..prec7 sit at query indexes 2..8, hence n + 2. Every row is kept under
            // its (Supercode, categcode) pair without a range check, and a repeated pair keeps the
            // last row read.
            run(QStringLiteral("SELECT Supercode, categcode, prec1, prec2, prec3, prec4, prec5, prec6, prec7 "
                               "FROM tbl_SuperCategories"),
                [&](const QSqlQuery& q) {
                    std::array<double, kNeighborhoods> p{};
                    for (int n = 0; n < kNeighborhoods; ++n)
                        p[static_cast<std::size_t>(n)] = q.value(n + 2).toDouble();
                    f.shares[{i32(q, 0), i32(q, 1)}] = p;
                });
            // Scale k fills f.scales[k] in the order of Scales(). The comparison l.l1 = -1 is 0 or
            // 1, so rows whose l1 is -1 sort last, after the rest ordered by l1 and id. For
            // example, l1 values 0, -1 and 500 come out as 0, 500, -1.
            for (std::size_t k = 0; k < Scales().size(); ++k) {
                const ScaleTables& t = Scales()[k];
                // Fixed table names of the schema, never input.
                run(QStringLiteral(
                        "SELECT c.id, l.l1, l.l2, c.red, c.green, c.blue FROM %1 c JOIN %2 l ON c.id = l.colid "
                        "ORDER BY l.l1 = -1, l.l1, c.id")
                        .arg(QLatin1String(t.colours), QLatin1String(t.limits)),
                    [&](const QSqlQuery& q) {
                        f.scales[k].push_back({i32(q, 0), i32(q, 1), i32(q, 2), i32(q, 3), i32(q, 4), i32(q, 5)});
                    });
            }
            db.close();
        }
    }
    // Reached whether or not a query failed, so a later call can add a connection of the same name
    // again.
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw DatabaseFailure(database, failure);
    // When ReadLevelMarks yields nothing, the defaults are used. marks is indexed by category
    // number and its element 0 is not copied: category 1 goes to levels[0] and category 3 to
    // levels[2].
    const auto marks = ReadLevelMarks(database).value_or(kDefaultLevelMarks);
    for (int c = 1; c <= kCategories; ++c)
        f.levels[static_cast<std::size_t>(c - 1)] = marks[static_cast<std::size_t>(c)];
    return f;
}
}
