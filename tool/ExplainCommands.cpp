// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExplainCommands.h"

#include "Connection.h"
#include "ModelOptions.h"
#include "Rounding.h"
#include "RunTimeError.h"
#include "ToolOutput.h"
#include "clsPopulation.h"
#include "clsSolve.h"

#include <QFileInfo>
#include <QCoreApplication>

#include <functional>
#include <optional>
#include <variant>

// Help for the two commands, marked with QT_TRANSLATE_NOOP under the "ExplainCommands" context.
// The macro only marks the text; it is translated where it is used. The text gives the output
// lines, the argument limits and the exit codes.
const char* const kExplainHelp =
    QT_TRANSLATE_NOOP("ExplainCommands",
                      "breakdown  Κάνει τον ίδιο υπολογισμό με το solve (το ίδιο ΜΟΝΤΕΛΟ και τις\n"
                      "       ίδιες επιλογές) και γράφει από πού έρχονται τα νούμερα κάθε\n"
                      "       καταστήματος: για κάθε γειτονιά που εξυπηρετεί το κατάστημα, πριν ή\n"
                      "       μετά την αλλαγή, κατάστημα<TAB>γειτονιά<TAB>πριν<TAB>μετά με το\n"
                      "       αστρογγύλευτο μέρος εκείνης της γειτονιάς (γειτονιές 1 έως 7), και\n"
                      "       μετά κατάστημα<TAB>total<TAB>Π<TAB>Μ, τα νούμερα του καταστήματος όπως\n"
                      "       τα γράφει το solve (τα αθροίσματα των μερών, στρογγυλεμένα σε\n"
                      "       ακέραιους, τα μισά στον ζυγό). Ένα κατάστημα που δεν εξυπηρετεί καμία\n"
                      "       γειτονιά έχει μόνο τη γραμμή του συνόλου. Το αρχείο δεν αλλάζει.\n"
                      "       Κωδικοί εξόδου όπως στο solve.\n"
                      "\n"
                      "curve  Γράφει τιμή<TAB>καταναλωτές για το μοντέλο της τιμής: τους\n"
                      "       καταναλωτές που εξυπηρετεί το ΚΑΤΑΣΤΗΜΑ (1 έως 5) όταν η τιμή του\n"
                      "       είναι ΑΠΟ, ΑΠΟ+ΒΗΜΑ, ... και ΕΩΣ, με κάθε άλλη τιμή όπως την έχει το\n"
                      "       αρχείο. Ακέραιοι· 1 <= ΑΠΟ <= ΕΩΣ, ΒΗΜΑ >= 1, το πολύ 100000 τιμές.\n"
                      "       Από τη μισή ως τη διπλή αρχική τιμή δείχνει την καμπύλη που βλέπει ο\n"
                      "       μαθητής. Το αρχείο δεν αλλάζει. Κωδικός εξόδου 0: έγινε· 1: ο\n"
                      "       υπολογισμός απέτυχε σε αυτό το αρχείο· 2: αρχείο που λείπει ή λάθος\n"
                      "       όρισμα.\n");

namespace {
// Largest number of prices curve may compute. It is checked on the arguments alone, before any
// file is opened.
constexpr std::int64_t kMostCurvePoints = 100000;

// Opens FILE as the scenario the calculation reads and runs work on it.
int OnScenario(const QString& file, const std::function<void(clsPopulation&)>& work)
{
    // A missing file is reported through UsageError, like a wrong argument, before anything is
    // pointed at it.
    if (!QFileInfo::exists(file))
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "δεν βρέθηκε το αρχείο του σεναρίου: %1").arg(file));
    // The database file is set before clsPopulation is built inside the try, so a RunTimeError
    // from reading the scenario ends up in Failure as well. Returns 0 only if work returned
    // normally.
    SetDatabaseFile(QFileInfo(file).absoluteFilePath());
    try {
        clsPopulation pop;
        work(pop);
    } catch (const RunTimeError& e) {
        return Failure(e);
    }
    return 0;
}

QString Number(double v)
{
    // Uses 15 significant digits and drops trailing zeros. For example, 0.1 + 0.2 prints as "0.3",
    // and 1500 prints as "1500".
    return QString::number(v, 'g', 15);
}

std::optional<std::int32_t> WholeNumber(const QString& text)
{
    bool ok = false;
    // toInt fails on empty text, a fraction such as "12.5", or a value outside int's range; each
    // of these gives nullopt.
    const int v = text.toInt(&ok);
    return ok ? std::optional<std::int32_t>(v) : std::nullopt;
}
}

int BreakdownCommand(const QStringList& args)
{
    // args[0] is the file; everything after it is passed to ParseModelOptions, which returns
    // either the options or an error text.
    if (args.size() < 2)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το breakdown θέλει ένα ΑΡΧΕΙΟ και ένα ΜΟΝΤΕΛΟ"));
    const auto parsed = ParseModelOptions(args.mid(1));
    if (const QString* error = std::get_if<QString>(&parsed))
        return UsageError(*error);
    const ModelOptions& options = std::get<ModelOptions>(parsed);
    return OnScenario(args[0], [&](clsPopulation& pop) {
        // The options are applied to the data before solving, so the figures match what solve
        // computes with the same arguments.
        options.Apply(pop);
        clsSolve solve(pop);
        const DemandBreakdown stores = solve.Breakdown(options.model);
        QStringList lines;
        for (int s = 1; s <= 5; ++s) {
            const StoreDemand& store = stores[static_cast<std::size_t>(s - 1)];
            for (int n = 1; n <= 7; ++n) {
                const DemandTerm& t = store.terms[static_cast<std::size_t>(n - 1)];
                // Only areas the store serves get a line, so a store serving none prints just its
                // total. Term values are printed unrounded; totals go through RoundToLong.
                if (t.served)
                    lines << QStringLiteral("%1\t%2\t%3\t%4").arg(s).arg(n).arg(Number(t.before), Number(t.after));
            }
            lines << QStringLiteral("%1\ttotal\t%2\t%3")
                         .arg(s)
                         .arg(RoundToLong(store.before))
                         .arg(RoundToLong(store.after));
        }
        // Printed only once everything is worked out: a failure prints no
        // half table.
        for (const QString& line : lines)
            Out(line);
    });
}

int CurveCommand(const QStringList& args)
{
    // Exactly five arguments: the file, then store, from, to and step. names gives the error label
    // for each of the last four, in that order.
    if (args.size() != 5)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το curve θέλει ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ"));
    const QString names[] = {QCoreApplication::translate("ExplainCommands", "ΚΑΤΑΣΤΗΜΑ"),
                             QCoreApplication::translate("ExplainCommands", "ΑΠΟ"),
                             QCoreApplication::translate("ExplainCommands", "ΕΩΣ"),
                             QCoreApplication::translate("ExplainCommands", "ΒΗΜΑ")};
    std::int32_t v[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The first argument that is not a whole number ends the command, and the message gives
        // its label and the text as typed.
        const auto n = WholeNumber(args[i + 1]);
        if (!n)
            return UsageError(
                QCoreApplication::translate("ExplainCommands", "το %1 πρέπει να είναι ακέραιος αριθμός, όχι «%2»")
                    .arg(names[i], args[i + 1]));
        v[i] = *n;
    }
    const auto [store, from, to, step] = v;
    if (store < 1 || store > 5)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το ΚΑΤΑΣΤΗΜΑ είναι από 1 έως 5, όχι %1").arg(store));
    if (from < 1)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το ΑΠΟ πρέπει να είναι τιμή πάνω από 0, όχι %1").arg(from));
    if (to < from)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το ΕΩΣ (%1) δεν μπορεί να είναι κάτω από το ΑΠΟ (%2)")
                .arg(to)
                .arg(from));
    if (step < 1)
        return UsageError(
            QCoreApplication::translate("ExplainCommands", "το ΒΗΜΑ πρέπει να είναι 1 ή περισσότερο, όχι %1")
                .arg(step));
    // The point count is worked out in 64 bits, so to − from cannot overflow. For example, from 1,
    // to 10 and step 4 give 9 / 4 + 1 = 3 points, while from 1 to 200000 with step 1 gives 200000
    // points and is refused.
    if ((static_cast<std::int64_t>(to) - from) / step + 1 > kMostCurvePoints)
        return UsageError(QCoreApplication::translate("ExplainCommands", "το πολύ %1 τιμές: δώστε μεγαλύτερο ΒΗΜΑ")
                              .arg(kMostCurvePoints));
    // No model options here: apart from the chosen store's price, every value stays as the file
    // has it. Each point prints as price, a tab, then served.
    return OnScenario(args[0], [&](clsPopulation& pop) {
        clsSolve solve(pop);
        const std::vector<CurvePoint> points = solve.PriceCurve(store, from, to, step);
        for (const CurvePoint& p : points)
            Out(QStringLiteral("%1\t%2").arg(p.price).arg(p.served));
    });
}
