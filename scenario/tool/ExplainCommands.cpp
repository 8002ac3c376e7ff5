/*
 * Implements the breakdown and curve commands of the command-line tool. Each command first checks
 * its arguments and reports any problem through UsageError. OnScenario then points the database at
 * the given file and installs a clsPopulation as the analysis data while the work runs; a
 * RunTimeError becomes Failure's exit code. breakdown prints clsSolve::Breakdown's unrounded terms
 * for each neighbourhood and the rounded totals of each store. curve prints the points of
 * PriceCurve, and kExplainHelp is the help text for both commands.
 */
#include "ExplainCommands.h"

#include "Connection.h"
#include "ModelOptions.h"
#include "Rounding.h"
#include "RunTimeError.h"
#include "ToolOutput.h"
#include "clsPopulation.h"
#include "clsSolve.h"

#include <QFileInfo>

#include <functional>
#include <optional>
#include <variant>

const char* const kExplainHelp =
    "breakdown  Runs the same calculation as solve (the same MODEL and options)\n"
    "       and prints where each store's figures come from: for every\n"
    "       neighbourhood the store serves, before or after the change,\n"
    "       store<TAB>neighbourhood<TAB>before<TAB>after with that\n"
    "       neighbourhood's unrounded part (neighbourhoods 1 to 7), then\n"
    "       store<TAB>total<TAB>B<TAB>A, the store's figures as solve prints them\n"
    "       (the parts' sums, rounded to whole numbers, halves to even). A store\n"
    "       that serves no neighbourhood has only its total line. The file is not\n"
    "       changed. Exit codes as for solve.\n"
    "\n"
    "curve  Prints price<TAB>served for the price model: the consumers STORE (1 to\n"
    "       5) serves when its price is FROM, FROM+STEP, ... and TO, every other\n"
    "       value as the file holds it. Whole numbers; 1 <= FROM <= TO, STEP >= 1,\n"
    "       at most 100000 prices. Half to twice the initial price shows the\n"
    "       curve a pupil sees. The file is not changed. Exit code 0: done; 1: the\n"
    "       calculation failed on this file; 2: a missing file or a bad argument.\n";

namespace {
// Caps the number of prices a curve may ask for; it is checked before the file is opened.
constexpr std::int64_t kMostCurvePoints = 100000;

// Opens FILE as the scenario the calculation reads and runs work on it.
int OnScenario(const QString& file, const std::function<void()>& work)
{
    if (!QFileInfo::exists(file))
        return UsageError(QStringLiteral("the scenario database was not found: %1").arg(file));
    SetDatabaseFile(QFileInfo(file).absoluteFilePath());
    try {
        clsPopulation pop;
        SetAnalysisData(&pop);
        work();
        SetAnalysisData(nullptr);
    } catch (const RunTimeError& e) {
        SetAnalysisData(nullptr);
        return Failure(e);
    }
    return 0;
}

// 'g' with 15 significant digits drops trailing zeros: 12.5 prints as "12.5" and 3.0 as "3".
QString Number(double v) { return QString::number(v, 'g', 15); }

// toInt fails on text that is not an integer or lies outside the int range, and that failure gives
// nullopt. For example, "7" gives 7, while "7.5" and "abc" give nothing.
std::optional<std::int32_t> WholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<std::int32_t>(v) : std::nullopt;
}
}

// args[0] is the file and the rest are model options. The options are parsed and applied before
// the file is opened, so a bad option never touches the database.
int BreakdownCommand(const QStringList& args)
{
    if (args.size() < 2)
        return UsageError(QStringLiteral("breakdown needs a FILE and a MODEL"));
    const auto parsed = ParseModelOptions(args.mid(1));
    if (const QString* error = std::get_if<QString>(&parsed))
        return UsageError(*error);
    const ModelOptions& options = std::get<ModelOptions>(parsed);
    options.Apply();
    return OnScenario(args[0], [&] {
        clsSolve solve;
        const DemandBreakdown stores = solve.Breakdown(options.model);
        QStringList lines;
        for (int s = 1; s <= 5; ++s) {
            const StoreDemand& store = stores[static_cast<std::size_t>(s - 1)];
            for (int n = 1; n <= 7; ++n) {
                const DemandTerm& t = store.terms[static_cast<std::size_t>(n - 1)];
                // Only neighbourhoods served before or after the change get a line, so a store
                // that serves none prints only its total line.
                if (t.served)
                    lines << QStringLiteral("%1\t%2\t%3\t%4").arg(s).arg(n).arg(Number(t.before), Number(t.after));
            }
            // The totals are rounded halves to even, as solve prints them: a sum of 12.5 prints as
            // 12 and one of 13.5 prints as 14.
            lines << QStringLiteral("%1\ttotal\t%2\t%3").arg(s).arg(RoundToLong(store.before)).arg(RoundToLong(store.after));
        }
        // Printed only once everything is worked out: a failure prints no
        // half table.
        for (const QString& line : lines)
            Out(line);
    });
}

// Expects FILE STORE FROM TO STEP in that order. Each check names the first argument that fails,
// so the pupil sees one problem at a time.
int CurveCommand(const QStringList& args)
{
    if (args.size() != 5)
        return UsageError(QStringLiteral("curve needs FILE STORE FROM TO STEP"));
    const QString names[] = {QStringLiteral("STORE"), QStringLiteral("FROM"), QStringLiteral("TO"),
                             QStringLiteral("STEP")};
    std::int32_t v[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto n = WholeNumber(args[i + 1]);
        if (!n)
            return UsageError(QStringLiteral("%1 must be a whole number, not '%2'").arg(names[i], args[i + 1]));
        v[i] = *n;
    }
    const auto [store, from, to, step] = v;
    if (store < 1 || store > 5)
        return UsageError(QStringLiteral("STORE must be 1 to 5, not %1").arg(store));
    if (from < 1)
        return UsageError(QStringLiteral("FROM must be a price above 0, not %1").arg(from));
    if (to < from)
        return UsageError(QStringLiteral("TO (%1) must not be below FROM (%2)").arg(to).arg(from));
    if (step < 1)
        return UsageError(QStringLiteral("STEP must be 1 or more, not %1").arg(step));
    // For FROM 1, TO 100, STEP 10 this gives 99 / 10 + 1 = 10. The sum is done in 64 bits before
    // it is compared with the cap.
    if ((static_cast<std::int64_t>(to) - from) / step + 1 > kMostCurvePoints)
        return UsageError(QStringLiteral("at most %1 prices: use a larger STEP").arg(kMostCurvePoints));
    return OnScenario(args[0], [&] {
        clsSolve solve;
        const std::vector<CurvePoint> points = solve.PriceCurve(store, from, to, step);
        for (const CurvePoint& p : points)
            Out(QStringLiteral("%1\t%2").arg(p.price).arg(p.served));
    });
}
