// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelOptions.h"

#include "AnalysisData.h"

#include <cmath>
#include <optional>
#include <QCoreApplication>

// Parses the MODEL argument and its options for solve and breakdown into a ModelOptions, or into a
// translated message naming the first problem found, and supplies the help lines for them.
// ParseModelOptions checks the model name against a fixed list, then reads the rest as flag and
// value pairs, accepting each flag only for the model it belongs to. It turns the model's position
// in that list, together with the answer and option values, into a DemandModel through ModelFor.
// Apply later copies the seasonality settings into the data the calculation reads.
const char* const kModelHelp =
    QT_TRANSLATE_NOOP("ModelOptions",
                      "         population                 καταναλωτές, αρχικοί πληθυσμοί απέναντι στους τρέχοντες\n"
                      "         income                     εισόδημα, αρχικά εισοδήματα απέναντι στα τρέχοντα\n"
                      "         supercat [--answer 0|1]    αρχικές κατηγορίες καταστημάτων απέναντι στις τρέχουσες,\n"
                      "                                    με καταναλωτές (0, χωρίς επιλογή) ή εισόδημα (1)\n"
                      "         price                      καταναλωτές, αρχικές τιμές απέναντι στις τρέχουσες\n"
                      "         season [--option 0|1|2] [--perc Π] [--area-perc Π1,...,Π7]\n"
                      "                                    καταναλωτές με εποχική μεταβολή: 0 (χωρίς επιλογή)\n"
                      "                                    κάθε γειτονιά κατά Π τοις εκατό, 1 ανάλογα με το\n"
                      "                                    εισόδημα, 2 κάθε γειτονιά κατά το δικό της ποσοστό\n"
                      "                                    Π1..Π7· κανένα ποσοστό κάτω από -100\n"
                      "       Οι αριθμοί γράφονται με τελεία για τα δεκαδικά (12.5).\n");

namespace {
// Demand falls at most by all of it: the analysis screen refuses a
// seasonal change below -100 % as well.
constexpr double kLowestSeasonPercent = -100.0;
// Takes the flag as %1 and the refused text as %2; for --area-perc, %2 is the single offending
// part, not the whole list.
const char* const kBelowLowest = QT_TRANSLATE_NOOP(
    "ModelOptions", "η ζήτηση μειώνεται το πολύ κατά 100 %· το %1 δεν μπορεί να είναι κάτω από -100, όχι «%2»");

std::optional<double> ParseNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // C locale: a decimal point
    // NaN and infinity parse but are refused, so "inf" cannot slip past the lower bound check.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
}

void ModelOptions::Apply(IAnalysisData& data) const
{
    // option is already limited to 0, 1 or 2 by the parser, so narrowing it to int16 loses
    // nothing.
    data.season = {static_cast<std::int16_t>(option), perc, areaPerc};
}

std::variant<ModelOptions, QString> ParseModelOptions(const QStringList& args)
{
    if (args.isEmpty())
        return QCoreApplication::translate("ModelOptions",
                                           "χρειάζεται ΜΟΝΤΕΛΟ (population, income, supercat, price ή season)");
    const QString model = args[0];
    static const QStringList models = {QStringLiteral("population"), QStringLiteral("income"),
                                       QStringLiteral("supercat"), QStringLiteral("price"), QStringLiteral("season")};
    if (!models.contains(model))
        return QCoreApplication::translate("ModelOptions",
                                           "άγνωστο μοντέλο «%1» (population, income, supercat, price ή season)")
            .arg(model);

    ModelOptions o;
    // Arguments are consumed in pairs, so a flag that repeats overrides its earlier value. A value
    // is never checked for a leading "--": "--perc --option" takes "--option" as the number and
    // fails to parse.
    for (int i = 1; i < args.size(); ++i) {
        const QString& name = args[i];
        // A flag in last place has no value and is refused before its name is even checked.
        if (i + 1 >= args.size())
            return QCoreApplication::translate("ModelOptions", "το %1 θέλει μια τιμή").arg(name);
        const QString value = args[++i];
        if (name == QLatin1String("--answer") && model == QLatin1String("supercat")) {
            if (value != QLatin1String("0") && value != QLatin1String("1"))
                return QCoreApplication::translate("ModelOptions", "το --answer είναι 0 ή 1, όχι «%1»").arg(value);
            o.answer = value.toInt();
        } else if (name == QLatin1String("--option") && model == QLatin1String("season")) {
            if (value != QLatin1String("0") && value != QLatin1String("1") && value != QLatin1String("2"))
                return QCoreApplication::translate("ModelOptions", "το --option είναι 0, 1 ή 2, όχι «%1»").arg(value);
            o.option = value.toInt();
        } else if (name == QLatin1String("--perc") && model == QLatin1String("season")) {
            const auto v = ParseNumber(value);
            if (!v)
                return QCoreApplication::translate("ModelOptions", "το --perc θέλει αριθμό, όχι «%1»").arg(value);
            if (*v < kLowestSeasonPercent)
                return QCoreApplication::translate("ModelOptions", kBelowLowest).arg(name, value);
            o.perc = *v;
        } else if (name == QLatin1String("--area-perc") && model == QLatin1String("season")) {
            const QStringList parts = value.split(QLatin1Char(','));
            // Exactly seven values, one for each neighbourhood; "1,2,3" and a trailing comma both
            // fail, since a trailing comma adds an empty eighth part.
            if (parts.size() != 7)
                return QCoreApplication::translate("ModelOptions",
                                                   "το --area-perc θέλει επτά αριθμούς χωρισμένους με κόμμα, όχι «%1»")
                    .arg(value);
            for (int n = 0; n < 7; ++n) {
                const auto v = ParseNumber(parts[n]);
                if (!v)
                    return QCoreApplication::translate("ModelOptions", "--area-perc: το «%1» δεν είναι αριθμός")
                        .arg(parts[n]);
                if (*v < kLowestSeasonPercent)
                    return QCoreApplication::translate("ModelOptions", kBelowLowest).arg(name, parts[n]);
                o.areaPerc[static_cast<std::size_t>(n)] = *v;
            }
        } else {
            return QCoreApplication::translate("ModelOptions", "η επιλογή «%1» δεν ταιριάζει στο μοντέλο %2")
                .arg(name, model);
        }
    }
    // The model's position in the list becomes the parameter: population 0, income 1, supercat 2,
    // price 3, season 4. For "season --option 2", ModelFor receives 4, 0 and 2.
    const int parameter = static_cast<int>(models.indexOf(model));
    o.model = *ModelFor(parameter, o.answer, o.option);
    return o;
}
