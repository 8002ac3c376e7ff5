// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// telvor2-scenario: checks a scenario database and runs one demand
// calculation on it, through the same classes the program uses.
#include "Connection.h"
#include "ExplainCommands.h"
#include "ModelOptions.h"
#include "ToolOutput.h"
#include "WorkCommands.h"
#include "RunTimeError.h"
#include "ScenarioCheck.h"
#include "TownExport.h"
#include "TownImport.h"
#include "Translation.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "mdlGeneral.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

namespace {
const char* const kHelp =
    QT_TRANSLATE_NOOP("telvor2_scenario",
                      "Χρήση:\n"
                      "  telvor2-scenario check ΑΡΧΕΙΟ\n"
                      "  telvor2-scenario solve ΑΡΧΕΙΟ ΜΟΝΤΕΛΟ [επιλογές]\n"
                      "  telvor2-scenario breakdown ΑΡΧΕΙΟ ΜΟΝΤΕΛΟ [επιλογές]\n"
                      "  telvor2-scenario curve ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ\n"
                      "  telvor2-scenario export [--force] ΑΡΧΕΙΟ ΠΟΛΗ.xlsx\n"
                      "  telvor2-scenario import ΠΟΛΗ.xlsx ΑΡΧΕΙΟ\n"
                      "  telvor2-scenario worksheet ΕΡΓΑΣΙΑ|ΦΑΚΕΛΟΣ --pdf ΕΞΟΔΟΣ.pdf [--force]\n"
                      "  telvor2-scenario class ΦΑΚΕΛΟΣ... --out ΤΑΞΗ.xlsx|ΤΑΞΗ.pdf [--force]\n"
                      "  telvor2-scenario --help\n"
                      "\n"
                      "check  Ελέγχει ένα αρχείο σεναρίου (data2000.mdb) για ό,τι χρειάζεται το\n"
                      "       πρόγραμμα: πίνακες και στήλες, επτά γειτονιές και πέντε καταστήματα,\n"
                      "       γραμμή για κάθε κατάστημα σε κάθε κατηγορία 1 έως 3, κανένα κενό\n"
                      "       πεδίο, ποσοστά από 0 έως 100, θετικές τιμές και εισοδήματα, κλάσεις\n"
                      "       χρωμάτων χωρίς επικαλύψεις και κενά με μία ανοιχτή πάνω κλάση σε κάθε\n"
                      "       κλίμακα, και θετικό όριο επιπέδου για κάθε κατηγορία όταν το αρχείο\n"
                      "       ορίζει όρια. Γράφει κάθε πρόβλημα σε δική του γραμμή. Το αρχείο δεν\n"
                      "       αλλάζει. Κωδικός εξόδου 0: κανένα πρόβλημα· 1: βρέθηκαν προβλήματα·\n"
                      "       2: το αρχείο λείπει.\n"
                      "\n"
                      "solve  Κάνει έναν υπολογισμό ζήτησης στο αρχείο όπως είναι, με τις τρέχουσες\n"
                      "       τιμές του, και γράφει μία γραμμή ανά κατάστημα,\n"
                      "       κατάστημα<TAB>πριν<TAB>μετά, και μετά total<TAB>Σ (το σύνολο που\n"
                      "       εξυπηρετείται μετά την αλλαγή). Το αρχείο δεν αλλάζει. Το ΜΟΝΤΕΛΟ\n"
                      "       είναι ένα από:\n");

const char* const kSolveExitHelp =
    QT_TRANSLATE_NOOP("telvor2_scenario",
                      "       Κωδικός εξόδου 0: έγινε· 1: ο υπολογισμός απέτυχε σε αυτό το αρχείο\n"
                      "       (υπερχείλιση, διαίρεση με το μηδέν, γραμμές που λείπουν)· 2: αρχείο που\n"
                      "       λείπει, λάθος επιλογή ή λάθος αριθμός.\n"
                      "\n");

const char* const kTownHelp =
    QT_TRANSLATE_NOOP("telvor2_scenario",
                      "export Γράφει την πόλη του ΑΡΧΕΙΟΥ ως βιβλίο εργασίας για πρόγραμμα\n"
                      "       υπολογιστικών φύλλων: ένα πρώτο φύλλο που εξηγεί τα άλλα, και μετά\n"
                      "       γειτονιές (πληθυσμός, εισόδημα), καταστήματα (κατηγορία, τιμή), μερίδια\n"
                      "       εξυπηρέτησης ανά κατάστημα και κατηγορία, τις τρεις κλίμακες χρωμάτων\n"
                      "       και τα όρια επιπέδου, όλα στις αρχικές τους τιμές. Το ΠΟΛΗ.xlsx δεν\n"
                      "       πρέπει να υπάρχει ήδη, εκτός αν δοθεί --force (και τότε ένας σύνδεσμος\n"
                      "       σε εκείνο το όνομα αντικαθίσταται ο ίδιος· το αρχείο όπου δείχνει μένει\n"
                      "       όπως ήταν).\n"
                      "       Κωδικός εξόδου 0: γράφτηκε· 1: το ΑΡΧΕΙΟ έχει προβλήματα (όπως τα λέει\n"
                      "       το check) ή το βιβλίο δεν γράφεται· 2: αρχείο που λείπει ή το\n"
                      "       ΠΟΛΗ.xlsx υπάρχει ήδη.\n"
                      "\n"
                      "import Διαβάζει ένα βιβλίο εργασίας που έγραψε το export και διορθώθηκε σε\n"
                      "       οποιοδήποτε πρόγραμμα υπολογιστικών φύλλων (αποθηκευμένο ως .xlsx) και\n"
                      "       το ελέγχει: τα φύλλα και τις επικεφαλίδες του, έναν αριθμό σε κάθε\n"
                      "       κελί αριθμού (όχι τύπους, όχι κείμενο, όχι ημερομηνίες), ακέραιους\n"
                      "       όπου το σενάριο κρατά ακέραιους, κάθε γειτονιά, κατάστημα και κλάση μία\n"
                      "       φορά, και ό,τι ελέγχει το check. Στα μερίδια ένα κελί με μορφή\n"
                      "       ποσοστού διαβάζεται όπως φαίνεται (45 % είναι 45). Κάθε πρόβλημα\n"
                      "       γράφεται με το φύλλο και το κελί του και το ΑΡΧΕΙΟ μένει όπως ήταν\n"
                      "       (κωδικός εξόδου 1). Ένα βιβλίο χωρίς προβλήματα γίνεται ΑΡΧΕΙΟ: ένα\n"
                      "       αντίγραφο του ΑΡΧΕΙΟΥ (ή, όταν δεν υπάρχει ακόμη, του σεναρίου του\n"
                      "       προγράμματος) παίρνει τα στοιχεία του, τρέχουσες τιμές ίσες με τις\n"
                      "       αρχικές, κρατά τις θέσεις των καταστημάτων και τις ακτίνες των\n"
                      "       κύκλων, και αντικαθιστά το ΑΡΧΕΙΟ με μία κίνηση (κωδικός εξόδου 0).\n"
                      "       Κωδικός εξόδου 2: βιβλίο που λείπει ή λάθος όρισμα.\n"
                      "\n"
                      "Για να πάρουν οι μαθητές την πόλη ενός ΑΡΧΕΙΟΥ από το import:\n"
                      "  για κάθε χρήστη του υπολογιστή: η γραμμή  Scenario=/διαδρομή/προς/ΑΡΧΕΙΟ\n"
                      "    στο /etc/xdg/telvor2/telvor2.conf· το αντίγραφο κάθε μαθητή φτιάχνεται\n"
                      "    ξανά από αυτό την επόμενη φορά που ανοίγει το πρόγραμμα (το ΑΡΧΕΙΟ\n"
                      "    πρέπει να διαβάζεται από όλους)·\n"
                      "  για ένα άνοιγμα:  telvor2 --scenario ΑΡΧΕΙΟ   (δουλεύει στο ίδιο το ΑΡΧΕΙΟ).\n");

int Check(const QStringList& args)
{
    // Takes exactly one argument. A RunTimeError raised while checking goes out through UsageError
    // rather than as a failure, so it gets the usage error's code and not kFailed.
    if (args.size() != 1)
        return UsageError(QCoreApplication::translate("telvor2_scenario", "το check θέλει ακριβώς ένα ΑΡΧΕΙΟ"));
    QStringList problems;
    try {
        problems = CheckScenarioFile(args[0]);
    } catch (const RunTimeError& e) {
        return UsageError(e.Description());
    }
    // Each problem goes out on its own line. The confirmation naming the file is printed only when
    // the list is empty, so a clean file still produces one line.
    for (const QString& p : problems)
        Out(p);
    if (problems.isEmpty())
        Out(QCoreApplication::translate("telvor2_scenario", "%1: δεν βρέθηκε κανένα πρόβλημα.").arg(args[0]));
    // 0 when nothing was found, kFailed when at least one problem was listed.
    return problems.isEmpty() ? 0 : kFailed;
}

int Solve(const QStringList& args)
{
    // Everything after the file goes to ParseModelOptions, the model name included, so at least
    // two arguments are needed before anything else is looked at.
    if (args.size() < 2)
        return UsageError(QCoreApplication::translate("telvor2_scenario", "το solve θέλει ένα ΑΡΧΕΙΟ και ένα ΜΟΝΤΕΛΟ"));
    const QString file = args[0];
    // ParseModelOptions returns either the options or the text of what was wrong; the text goes
    // straight to UsageError.
    const auto parsed = ParseModelOptions(args.mid(1));
    if (const QString* error = std::get_if<QString>(&parsed))
        return UsageError(*error);
    const ModelOptions& options = std::get<ModelOptions>(parsed);
    // The options are parsed first, so a wrong option is reported even when the file is also
    // absent.
    if (!QFileInfo::exists(file))
        return UsageError(
            QCoreApplication::translate("telvor2_scenario", "δεν βρέθηκε το αρχείο του σεναρίου: %1").arg(file));

    // A relative argument is made absolute, and the path is set before clsPopulation and clsSolve
    // are built inside the try.
    SetDatabaseFile(QFileInfo(file).absoluteFilePath());
    try {
        clsPopulation pop;
        // The options change the population before the solver is given it, so the calculation sees
        // the adjusted values.
        options.Apply(pop);
        clsSolve solve(pop);
        // Only the first five slots are printed; store s is read from index s - 1, so store 3 is
        // before[2] and after[2].
        std::array<std::int32_t, 6> before{};
        std::array<std::int32_t, 6> after{};
        // The returned total is the one printed on the last line, after the five store lines.
        const std::int32_t total = solve.Solve(options.model, before, after);
        for (int s = 1; s <= 5; ++s)
            Out(QStringLiteral("%1\t%2\t%3")
                    .arg(s)
                    .arg(before[static_cast<std::size_t>(s - 1)])
                    .arg(after[static_cast<std::size_t>(s - 1)]));
        Out(QStringLiteral("total\t%1").arg(total));
    } catch (const RunTimeError& e) {
        // A RunTimeError from building, applying or solving becomes Failure's code instead of the
        // usage code.
        return Failure(e);
    }
    return 0;
}
}

int main(int argc, char** argv)
{
    // Under a limit on the size of files (ulimit -f) a write that crosses it
    // fails with EFBIG, which the commands report, instead of the signal
    // ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The application object is made before translations are chosen or arguments read, and lives
    // until main returns.
    const std::unique_ptr<QCoreApplication> app = MakeToolApplication(argc, argv);
    // The teacher's language, as the program's: the Language setting, else
    // the desktop's, else Greek.
    ApplyLanguage(ChooseLanguage({}, LanguageSetting(), LanguageFromEnvironment()),
                  TranslationsFolderFor(QCoreApplication::applicationDirPath()));
    // The program's own name is dropped, so args[0] is the command and each command gets only the
    // arguments after it.
    QStringList args = QCoreApplication::arguments().mid(1);
    int code = 0;
    if (args.isEmpty())
        code = UsageError(QCoreApplication::translate("telvor2_scenario", "δεν δόθηκε εντολή"));
    else if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") || args[0] == QLatin1String("help")) {
        // The full help is six pieces printed in this order, each paired with the translation
        // context it was marked under. translate finds a text only under its own context, so a
        // wrong pairing would print the untranslated Greek.
        const std::pair<const char*, const char*> parts[] = {
            {"telvor2_scenario", kHelp},       {"ModelOptions", kModelHelp}, {"telvor2_scenario", kSolveExitHelp},
            {"ExplainCommands", kExplainHelp}, {"WorkCommands", kWorkHelp},  {"telvor2_scenario", kTownHelp}};
        // The pieces are written to stdout as UTF-8 with no separator added; each piece carries
        // its own line breaks.
        for (const auto& [context, text] : parts)
            std::fputs(QCoreApplication::translate(context, text).toUtf8().constData(), stdout);
    } else if (args[0] == QLatin1String("check"))
        code = Check(args.mid(1));
    else if (args[0] == QLatin1String("solve"))
        code = Solve(args.mid(1));
    else if (args[0] == QLatin1String("breakdown"))
        code = BreakdownCommand(args.mid(1));
    else if (args[0] == QLatin1String("curve"))
        code = CurveCommand(args.mid(1));
    else if (args[0] == QLatin1String("export"))
        code = RunExport(args.mid(1));
    else if (args[0] == QLatin1String("import"))
        code = RunImport(args.mid(1));
    else if (args[0] == QLatin1String("worksheet"))
        code = WorksheetCommand(args.mid(1));
    else if (args[0] == QLatin1String("class"))
        code = ClassCommand(args.mid(1));
    else
        code = UsageError(QCoreApplication::translate(
                              "telvor2_scenario",
                              "άγνωστη εντολή «%1» (check, solve, breakdown, curve, export, import, worksheet ή class)")
                              .arg(args[0]));
    // Runs for every path, help and errors included, and while the application object still
    // exists, since app is destroyed only when main returns.
    ResetSharedDataEnv();
    return code;
}
