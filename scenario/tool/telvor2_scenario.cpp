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
#include "clsPopulation.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "mdlGeneral.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

namespace {
// The first part of the help. Its last line ends with "MODEL is one of:", so main must print
// kModelHelp directly after it.
const char* const kHelp =
    "Usage:\n"
    "  telvor2-scenario check FILE\n"
    "  telvor2-scenario solve FILE MODEL [options]\n"
    "  telvor2-scenario breakdown FILE MODEL [options]\n"
    "  telvor2-scenario curve FILE STORE FROM TO STEP\n"
    "  telvor2-scenario export FILE TOWN.xlsx\n"
    "  telvor2-scenario import TOWN.xlsx FILE\n"
    "  telvor2-scenario worksheet RECORD|FOLDER --pdf OUT.pdf\n"
    "  telvor2-scenario class FOLDER... --out CLASS.xlsx|CLASS.pdf\n"
    "  telvor2-scenario --help\n"
    "\n"
    "check  Validates a scenario database (data2000.mdb) against everything the\n"
    "       program relies on: tables and columns, seven neighbourhoods and five\n"
    "       stores, a row for every store in every category 1 to 3, no empty\n"
    "       fields, percentages 0 to 100, positive prices and incomes, colour\n"
    "       classes without overlaps or gaps and one open top class per scale,\n"
    "       and a positive level mark for each category when the file sets them.\n"
    "       Prints each problem on its own line. The file is not changed.\n"
    "       Exit code 0: no problems; 1: problems found; 2: the file is missing.\n"
    "\n"
    "solve  Runs one demand calculation on the file as it is, current values\n"
    "       included, and prints one line per store, store<TAB>before<TAB>after,\n"
    "       then total<TAB>T (the total served after the change). The file is\n"
    "       not changed. MODEL is one of:\n";

// Closes the solve paragraph after the model list. Its codes match the returns of Solve: 0,
// kFailed from Failure, and kUsageError from UsageError.
const char* const kSolveExitHelp =
    "       Exit code 0: done; 1: the calculation failed on this file (overflow,\n"
    "       division by zero, missing rows); 2: a missing file, a bad option or a\n"
    "       bad number.\n"
    "\n";

// Printed last, after the explain and work sections. It describes the export and import commands,
// which are dispatched to RunExport and RunImport.
const char* const kTownHelp =
    "export Writes the town of FILE as a workbook for a spreadsheet program: a\n"
    "       first sheet that explains the others (in Greek), then neighbourhoods\n"
    "       (population, income), stores (category, price), service shares per\n"
    "       store and category, the three colour scales and the level marks, all\n"
    "       initial values. TOWN.xlsx must not exist yet.\n"
    "       Exit code 0: written; 1: FILE has problems (as check names them) or\n"
    "       the workbook cannot be written; 2: a missing file or TOWN.xlsx exists.\n"
    "\n"
    "import Reads a workbook written by export and edited in any spreadsheet\n"
    "       program (saved as .xlsx) and checks it: its sheets and headings, a\n"
    "       number in every number cell (no formulas, no text), whole numbers\n"
    "       where the scenario keeps whole numbers, every neighbourhood, store\n"
    "       and class once, and everything check checks. Every problem is printed\n"
    "       with its sheet and cell, in Greek, and FILE is left as it was (exit\n"
    "       code 1). A workbook without problems becomes FILE: a copy of FILE (or,\n"
    "       when FILE does not exist yet, of the shipped scenario) gets its\n"
    "       figures, current values equal to initial ones, store positions and\n"
    "       circle radii kept, and replaces FILE in one step (exit code 0).\n"
    "       Exit code 2: a missing workbook or a bad argument.\n"
    "\n"
    "Giving the pupils the town of an imported FILE:\n"
    "  for every user of the machine: the line  Scenario=/path/to/FILE  in\n"
    "    /etc/xdg/telvor2/telvor2.conf; each pupil's working copy is made\n"
    "    again from it at their next start (FILE must be readable by all);\n"
    "  for one run:  telvor2 --scenario FILE   (works on FILE itself).\n";

// Exit code 0 when the check lists nothing and kFailed (1) when it lists problems. A RunTimeError
// thrown by the check is reported as a usage error (2).
int Check(const QStringList& args)
{
    if (args.size() != 1)
        return UsageError(QStringLiteral("check takes exactly one FILE"));
    QStringList problems;
    try {
        problems = CheckScenarioFile(args[0]);
    } catch (const RunTimeError& e) {
        return UsageError(e.Description());
    }
    for (const QString& p : problems)
        Out(p);
    // The success line is printed only when no problem line was printed, so the output is either
    // the problems or this one line.
    if (problems.isEmpty())
        Out(QStringLiteral("%1: no problems found.").arg(args[0]));
    return problems.isEmpty() ? 0 : kFailed;
}

// The options are parsed before the file's existence is tested, so a bad option is reported even
// for a missing file. The database file is then set and the options applied, and both must happen
// before the calculation objects are built.
int Solve(const QStringList& args)
{
    if (args.size() < 2)
        return UsageError(QStringLiteral("solve needs a FILE and a MODEL"));
    const QString file = args[0];
    // args.mid(1) leaves MODEL and its options for the parser, which rejects an unknown model or
    // an option that belongs to another model.
    const auto parsed = ParseModelOptions(args.mid(1));
    if (const QString* error = std::get_if<QString>(&parsed))
        return UsageError(*error);
    const ModelOptions& options = std::get<ModelOptions>(parsed);
    if (!QFileInfo::exists(file))
        return UsageError(QStringLiteral("the scenario database was not found: %1").arg(file));

    // The absolute path is used, so the database path is fixed at the file given on the command
    // line, resolved against the current directory.
    SetDatabaseFile(QFileInfo(file).absoluteFilePath());
    options.Apply();
    try {
        clsSolve solve;
        clsPopulation pop;
        // pop lives only inside this try block, so the handle is cleared on the normal path and
        // again in the catch before anything outside could reach it.
        SetAnalysisData(&pop);
        // Six entries are passed, but only the first five are printed: store s is at index s-1.
        std::array<std::int32_t, 6> before{};
        std::array<std::int32_t, 6> after{};
        const std::int32_t total = solve.Solve(options.model, before, after);
        SetAnalysisData(nullptr);
        // One line per store, tab-separated: for example "3\t120\t95" for store 3, with its before
        // and after figures.
        for (int s = 1; s <= 5; ++s)
            Out(QStringLiteral("%1\t%2\t%3").arg(s).arg(before[static_cast<std::size_t>(s - 1)]).arg(after[static_cast<std::size_t>(s - 1)]));
        Out(QStringLiteral("total\t%1").arg(total));
    } catch (const RunTimeError& e) {
        // pop has already been destroyed by the time the catch runs, so the handle is cleared here
        // too before the error is printed with exit code 1.
        SetAnalysisData(nullptr);
        return Failure(e);
    }
    return 0;
}
}

// The application object is created first and kept alive until main returns, because the commands
// use Qt facilities. The first argument picks the command and the rest are passed on.
int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app = MakeToolApplication(argc, argv);
    // mid(1) drops the program's own name, so args[0] is the command word.
    QStringList args = QCoreApplication::arguments().mid(1);
    int code = 0;
    if (args.isEmpty())
        code = UsageError(QStringLiteral("no command given"));
    else if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") || args[0] == QLatin1String("help")) {
        // The help pieces are printed in this fixed order. kHelp ends in mid-paragraph and
        // kModelHelp and kSolveExitHelp complete it, so they must stay adjacent.
        std::fputs(kHelp, stdout);
        std::fputs(kModelHelp, stdout);
        std::fputs(kSolveExitHelp, stdout);
        std::fputs(kExplainHelp, stdout);
        std::fputs(kWorkHelp, stdout);
        std::fputs(kTownHelp, stdout);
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
        code = UsageError(
            QStringLiteral("unknown command '%1' (check, solve, breakdown, curve, export, import, worksheet or class)").arg(args[0]));
    // Runs after every branch, including help and usage errors, so shared data is reset before the
    // exit code is returned.
    ResetSharedDataEnv();
    return code;
}
