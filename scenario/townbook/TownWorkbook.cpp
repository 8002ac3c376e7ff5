// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownWorkbook.h"

#include "LevelMarks.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace Town {
namespace {
QStringList ShareHeadings()
{
    QStringList h = {QStringLiteral("Κατάστημα"), QStringLiteral("Κατηγορία")};
    for (int n = 1; n <= kNeighborhoods; ++n)
        h << QStringLiteral("Γ%1 (%)").arg(n);
    return h;
}

QStringList ColourHeadings()
{
    return {QStringLiteral("Κλάση"),   QStringLiteral("Από"),  QStringLiteral("Έως"),   QStringLiteral("Κόκκινο"),
            QStringLiteral("Πράσινο"), QStringLiteral("Μπλε"), QStringLiteral("Δείγμα")};
}
}

QString GuideSheetName()
{
    return QStringLiteral("Οδηγίες");
}

const Sheet& Neighborhoods()
{
    static const Sheet s{QStringLiteral("Γειτονιές"),
                         {QStringLiteral("Γειτονιά"), QStringLiteral("Πληθυσμός (κάτοικοι)"),
                          QStringLiteral("Εισόδημα (χιλ. δρχ. τον μήνα)")}};
    return s;
}

const Sheet& Stores()
{
    static const Sheet s{
        QStringLiteral("Καταστήματα"),
        {QStringLiteral("Κατάστημα"), QStringLiteral("Κατηγορία (1 έως 3)"), QStringLiteral("Τιμή προϊόντος (δρχ.)")}};
    return s;
}

const Sheet& Shares()
{
    static const Sheet s{QStringLiteral("Μερίδια"), ShareHeadings()};
    return s;
}

const Sheet& Levels()
{
    static const Sheet s{QStringLiteral("Όρια επιπέδου"),
                         {QStringLiteral("Κατηγορία"), QStringLiteral("Όριο (καταναλωτές)")}};
    return s;
}

const std::array<Sheet, 3>& ColourSheets()
{
    static const std::array<Sheet, 3> s{Sheet{QStringLiteral("Χρώματα πληθυσμού"), ColourHeadings()},
                                        Sheet{QStringLiteral("Χρώματα εισοδήματος"), ColourHeadings()},
                                        Sheet{QStringLiteral("Χρώματα μεριδίου"), ColourHeadings()}};
    return s;
}

const std::array<ScaleTables, 3>& Scales()
{
    static const std::array<ScaleTables, 3> s{
        ScaleTables{"tbl_Colors", "tbl_ColorLimits", 9, "τον πληθυσμό"},
        ScaleTables{"tbl_ColorsIncome", "tbl_ColorlimIncome", 9, "το εισόδημα"},
        ScaleTables{"tbl_ColorCircle", "tbl_ColorCircleLim", 10, "το μερίδιο καταστήματος"}};
    return s;
}

std::vector<const Sheet*> DataSheets()
{
    return {&Neighborhoods(),   &Stores(),          &Shares(), &ColourSheets()[0],
            &ColourSheets()[1], &ColourSheets()[2], &Levels()};
}

Figures ReadFigures(const QString& database)
{
    const QFileInfo info(database);
    const QString name = QStringLiteral("telvor2-town-read");
    Figures f;
    QString failure;
    {
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        uri.setQuery(QStringLiteral("mode=ro"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        const auto run = [&](const QString& sql, const auto& each) {
            if (!failure.isEmpty())
                return;
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                failure = QStringLiteral("Ο πίνακας του σεναρίου δεν διαβάζεται: %1").arg(q.lastError().text());
                return;
            }
            while (q.next())
                each(q);
        };
        const auto i32 = [](const QSqlQuery& q, int c) { return static_cast<std::int32_t>(q.value(c).toLongLong()); };
        if (!db.open()) {
            failure = QStringLiteral("Το σενάριο δεν ανοίγει: %1").arg(db.lastError().text());
        } else {
            run(QStringLiteral("SELECT Code, population1, income1 FROM tbl_Neighborhood"), [&](const QSqlQuery& q) {
                const int n = i32(q, 0);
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
            run(QStringLiteral("SELECT Supercode, categcode, prec1, prec2, prec3, prec4, prec5, prec6, prec7 "
                               "FROM tbl_SuperCategories"),
                [&](const QSqlQuery& q) {
                    std::array<double, kNeighborhoods> p{};
                    for (int n = 0; n < kNeighborhoods; ++n)
                        p[static_cast<std::size_t>(n)] = q.value(n + 2).toDouble();
                    f.shares[{i32(q, 0), i32(q, 1)}] = p;
                });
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
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw DatabaseFailure(database, failure);
    const auto marks = ReadLevelMarks(database).value_or(kDefaultLevelMarks);
    for (int c = 1; c <= kCategories; ++c)
        f.levels[static_cast<std::size_t>(c - 1)] = marks[static_cast<std::size_t>(c)];
    return f;
}
}
