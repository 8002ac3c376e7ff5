// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the program's screens, offscreen, on a copy of the program
// folder: opening the analysis screen for each parameter, one edit through
// the input dialog's OK until the screen has repainted what changed, the
// results screen, the percentages table, and the map screen from the main
// screen. Every measured region ends with the painting done: a full,
// synchronous paint of a screen that opens, and the pending repaints of an
// edit flushed. Each benchmark also reports how many paint events landed
// per iteration, so a region that paints nothing shows.
#include "Button.h"
#include "NoDisplay.h"
#include "DisplayMode.h"
#include "Form.h"
#include "clsPopulation.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmGetPlithismo.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmPrevPososta.h"
#include "frmSolve.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"
#include "Connection.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Counts paint events anywhere in the program.
// With TELVOR2_PAINT_LOG set, also names every painted widget on stderr,
// to find what an edit repaints.
struct PaintCounter : QObject {
    long long paints = 0;
    bool log = qEnvironmentVariableIsSet("TELVOR2_PAINT_LOG");
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (log)
                qInfo("paint %s %s", o->metaObject()->className(), qPrintable(o->objectName()));
        }
        return false;
    }
};
PaintCounter* g_paints = nullptr;

// Lets the event loop deliver what is queued (chart scene updates, layout)
// and then paints every pending repaint at once.
void FlushPainting()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

// A screen just shown: one full, synchronous paint.
void PaintNow(Form& f)
{
    QCoreApplication::processEvents();
    f.Window()->repaint();
}

void Unload(Form& f)
{
    f.Unload();
    // The program deletes the windows of unloaded screens when its event
    // loop goes idle; a short loop that waits lets that happen here too, so
    // windows do not pile up from one iteration to the next.
    QEventLoop idle;
    QTimer::singleShot(1, &idle, &QEventLoop::quit);
    idle.exec();
}

void ReportPaints(benchmark::State& state, long long before)
{
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(g_paints->paints - before), benchmark::Counter::kAvgIterations);
}

frmAnalyze& OpenAnalysis(std::int16_t type)
{
    auto& a = Form::Get<frmAnalyze>();
    g_AnalyzeType = type;
    g_SubType = type;
    a.m_Choice = {type, 0};
    a.Load();
    a.Show(0);
    return a;
}

// The results screen, handed what the program's flow hands it: the
// analysis screen's choice, data and experiments.
Form& ResultsOf(frmAnalyze& a)
{
    auto& r = Form::Get<frmSolve>();
    r.m_Choice = a.m_Choice;
    r.m_Data = a.clsPop.get();
    r.m_Experiments = &a.Experiments();
    return r;
}

// Loads a screen and shows it, not modally.
Form& Shown(Form& f)
{
    f.Load();
    f.Show(0);
    return f;
}

// Times opening the screen open() returns until it is painted once; the
// unload after each opening is not timed.
template <class Open> void TimeOpening(benchmark::State& state, Open open)
{
    const long long before = g_paints->paints;
    for (auto _ : state) {
        Form& f = open();
        PaintNow(f);
        state.PauseTiming();
        Unload(f);
        state.ResumeTiming();
    }
    ReportPaints(state, before);
}

void BM_OpenAnalysis(benchmark::State& state)
{
    const auto type = static_cast<std::int16_t>(state.range(0));
    TimeOpening(state, [type]() -> Form& { return OpenAnalysis(type); });
}
BENCHMARK(BM_OpenAnalysis)->DenseRange(0, 4)->ArgName("type")->Unit(benchmark::kMillisecond);

// A new population for Γ3 typed into the dialog; the time runs from the OK
// press until the screen has repainted (the dialog's own opening is not
// counted).
void BM_EditUntilRepainted(benchmark::State& state)
{
    frmAnalyze& a = OpenAnalysis(0);
    PaintNow(a);
    int value = 4000;
    long long paints = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        value = value == 4000 ? 6000 : 4000;
        QTimer::singleShot(0, [&] {
            auto& d = Form::Get<frmGetPlithismo>();
            d.txtPopulation->setText(QString::number(value));
            FlushPainting(); // the dialog's own painting is not the edit's
            const long long p = g_paints->paints;
            clock.start();
            d.btnOK_Click();
            paints -= p;
        });
        emit a.But[2]->MouseDown(1, 0, 150.f, 300.f);
        emit a.But[2]->Click();
        FlushPainting();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        paints += g_paints->paints;
    }
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
    Unload(a);
}
BENCHMARK(BM_EditUntilRepainted)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenResults(benchmark::State& state)
{
    frmAnalyze& a = OpenAnalysis(0);
    PaintNow(a);
    TimeOpening(state, [&a]() -> Form& { return Shown(ResultsOf(a)); });
    Unload(a);
}
BENCHMARK(BM_OpenResults)->Unit(benchmark::kMillisecond);

void BM_OpenPercentages(benchmark::State& state)
{
    frmAnalyze& a = OpenAnalysis(0);
    Form& r = Shown(ResultsOf(a));
    PaintNow(r);
    TimeOpening(state, []() -> Form& { return Shown(Form::Get<frmPrevPososta>()); });
    Unload(r);
    Unload(a);
}
BENCHMARK(BM_OpenPercentages)->Unit(benchmark::kMillisecond);

void BM_OpenMapFromMain(benchmark::State& state)
{
    TimeOpening(state, []() -> Form& { return Shown(Form::Get<frmMap>()); });
}
BENCHMARK(BM_OpenMapFromMain)->Unit(benchmark::kMillisecond);

bool CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return true;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/telvor2");
    if (!dir.isValid() || !CopyTree(QStringLiteral(TELVOR2_PROGRAM_DIR), folder))
        qFatal("cannot copy the program folder");
    // The scenario as shipped, not whatever a run from the build wrote.
    QFile::remove(folder + QStringLiteral("/data2000.mdb"));
    if (!QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), folder + QStringLiteral("/data2000.mdb")))
        qFatal("cannot copy the scenario");
    QFile::setPermissions(folder + QStringLiteral("/data2000.mdb"), QFile::ReadOwner | QFile::WriteOwner);

    PaintCounter counter;
    g_paints = &counter;
    app.installEventFilter(&counter);
    SetDisplayModeComponent(std::make_unique<NoDisplay>());
    SetScreenSizeSource([] { return QSize(800, 600); });
    SetProgramFolder(folder);
    Main();
    PaintNow(Form::Get<frmMain>());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.removeEventFilter(&counter);
    SetScreenSizeSource(nullptr);
    SetDisplayModeComponent(nullptr);
    SetProgramFolder({});
    ResetSharedDataEnv();
    return 0;
}
