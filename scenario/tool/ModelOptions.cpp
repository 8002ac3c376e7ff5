/*
 * Turns the words after a tool command into a ModelOptions. The first word must name one of five
 * models. The rest are name/value pairs, and each pair is accepted only for the model it belongs
 * to. ParseModelOptions returns either the filled options or an error text for the caller to
 * print. Apply then copies the seasonal settings into shared globals, which the solve command does
 * just before it runs the calculation.
 */
#include "ModelOptions.h"

#include "mdlGeneral.h"

#include <cmath>
#include <optional>

// Printed right after the solve paragraph of the main help, whose last line introduces this list,
// so its indentation lines up with that text.
const char* const kModelHelp =
    "         population                 consumers, initial against current populations\n"
    "         income                     income, initial against current incomes\n"
    "         supercat [--answer 0|1]    initial against current store categories,\n"
    "                                    counting consumers (0, the default) or income (1)\n"
    "         price                      consumers, initial against current prices\n"
    "         season [--option 0|1|2] [--perc P] [--area-perc P1,...,P7]\n"
    "                                    consumers with a seasonal change: 0 (default)\n"
    "                                    every neighbourhood by P percent, 1 in\n"
    "                                    proportion to income, 2 each neighbourhood by\n"
    "                                    its own percentage P1..P7\n"
    "       Numbers are written with a decimal point (12.5).\n";

namespace {
// Empty, non-numeric, infinite or NaN text gives nothing. Surrounding whitespace is ignored, so "
// 12.5 " gives 12.5, while "12,5" is rejected because only a decimal point is read.
std::optional<double> ParseNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);   // C locale: a decimal point
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
}

void ModelOptions::Apply() const
{
    // The parser has already limited option to 0, 1 or 2, so narrowing it to 16 bits keeps its
    // value. All three globals are written on every call, so the last options applied are the ones
    // in force.
    g_SeasonOption = static_cast<std::int16_t>(option);
    g_SeasonPerc = perc;
    g_AreaSeasonPerc = areaPerc;
}

std::variant<ModelOptions, QString> ParseModelOptions(const QStringList& args)
{
    if (args.isEmpty())
        return QStringLiteral("a MODEL is needed (population, income, supercat, price or season)");
    const QString model = args[0];
    // A model's position in this list is the parameter handed to ModelFor at the end (population
    // 0, income 1, supercat 2, price 3, season 4), so reordering it changes which calculation
    // runs.
    static const QStringList models = {QStringLiteral("population"), QStringLiteral("income"),
                                       QStringLiteral("supercat"), QStringLiteral("price"), QStringLiteral("season")};
    if (!models.contains(model))
        return QStringLiteral("unknown model '%1' (population, income, supercat, price or season)").arg(model);

    ModelOptions o;
    // Options are read as pairs, and the body advances i past the value as well. A repeated option
    // overwrites the earlier value. Example: season --option 2 --perc 5 sets option 2 and perc 5,
    // while price --perc 5 ends with "does not apply".
    for (int i = 1; i < args.size(); ++i) {
        const QString& name = args[i];
        // A trailing name with no value fails before it is checked against the model, so supercat
        // --answer reports "needs a value".
        if (i + 1 >= args.size())
            return QStringLiteral("%1 needs a value").arg(name);
        const QString value = args[++i];
        if (name == QLatin1String("--answer") && model == QLatin1String("supercat")) {
            if (value != QLatin1String("0") && value != QLatin1String("1"))
                return QStringLiteral("--answer must be 0 or 1, not '%1'").arg(value);
            o.answer = value.toInt();
        } else if (name == QLatin1String("--option") && model == QLatin1String("season")) {
            if (value != QLatin1String("0") && value != QLatin1String("1") && value != QLatin1String("2"))
                return QStringLiteral("--option must be 0, 1 or 2, not '%1'").arg(value);
            o.option = value.toInt();
        } else if (name == QLatin1String("--perc") && model == QLatin1String("season")) {
            const auto v = ParseNumber(value);
            if (!v)
                return QStringLiteral("--perc needs a number, not '%1'").arg(value);
            o.perc = *v;
        } else if (name == QLatin1String("--area-perc") && model == QLatin1String("season")) {
            // The value must split into exactly seven comma-separated parts, one per neighbourhood
            // in order. An empty part, as in 1,2,,4,5,6,7, fails as "not a number".
            const QStringList parts = value.split(QLatin1Char(','));
            if (parts.size() != 7)
                return QStringLiteral("--area-perc needs seven numbers separated by commas, not '%1'").arg(value);
            for (int n = 0; n < 7; ++n) {
                const auto v = ParseNumber(parts[n]);
                if (!v)
                    return QStringLiteral("--area-perc: '%1' is not a number").arg(parts[n]);
                o.areaPerc[static_cast<std::size_t>(n)] = *v;
            }
        } else {
            return QStringLiteral("option '%1' does not apply to the model %2").arg(name, model);
        }
    }
    const int parameter = static_cast<int>(models.indexOf(model));
    // Example: supercat --answer 1 gives parameter 2 with answer 1; season --option 2 gives
    // parameter 4 with option 2.
    o.model = *ModelFor(parameter, o.answer, o.option);
    return o;
}
