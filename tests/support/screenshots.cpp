// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the screens to PNG files for review:
// screenshots DIR [PROGRAM_DIR [LANGUAGE]] (LANGUAGE "en": the English pictures)
#include "DisplayMode.h"
#include "NoDisplay.h"
#include "Form.h"
#include "frmAction.h"
#include "frmHelp.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmMapType.h"
#include "frmQMX.h"
#include "mdlGeneral.h"
#include "Language.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"
#include "TForm1.h"
#include "Translation.h"
#include "Button.h"
#include "Connection.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmGetPlithismo.h"
#include <QFile>
#include <QLineEdit>

#include "frmChooseAction.h"
#include "frmQuestion1.h"
#include "frmGetPlithismoPerc.h"
#include "frmIncomeInput.h"
#include "frmPriceInput.h"
#include "frmSuperCat.h"
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include "AnalysisData.h"
#include "clsPopulation.h"
#include "frmGraph.h"
#include "frmPrevPososta.h"
#include "frmSolve.h"
#include "frmBreakdown.h"
#include "frmDemandCurve.h"
#include "frmExperiments.h"
#include "clsSolve.h"

namespace {
// Output folder for every picture, set once in main from the first argument (or "." when there is
// none); Save joins each picture's name onto it.
QString g_out;

// Writes the image as name.png in g_out and prints its path on its own line of standard output, so
// whoever runs the tool can collect the list of pictures made.
void Save(const QString& name, const QImage& image)
{
    const QString path = g_out + "/" + name + ".png";
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

// Renders the widget into a pixmap and turns it into an image; a window is captured on its own,
// without whatever the screen shows around it.
QImage Grab(QWidget* w)
{
    return w->grab().toImage();
}

// A pop-up drawn over the screen beneath at its place on the screen.
QImage Over(QWidget* base, QWidget* popup)
{
    QImage img = Grab(base);
    QPainter p(&img);
    // The offset is the pop-up's position less the base's. For example, a base at (100, 50) and a
    // pop-up at (340, 250) put the pop-up at (240, 200) inside the picture.
    p.drawImage(popup->pos() - base->pos(), Grab(popup));
    return img;
}
}

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is built, so this has to come before it; set
    // unconditionally, so the pictures never go to a real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Windows are closed and reopened many times below; with this off, closing the last one does
    // not make the application quit.
    app.setQuitOnLastWindowClosed(false);
    // The first argument is the output folder. mkpath creates it, with any missing parents, and
    // does nothing if it already exists.
    g_out = argc > 1 ? argv[1] : QStringLiteral(".");
    QDir().mkpath(g_out);
    // The second argument is the program folder the screens load their files from, else the folder
    // fixed at build time.
    SetProgramFolder(argc > 2 ? argv[2] : TELVOR2_PROGRAM_DIR);
    // In the language given as the third argument, else the one the program
    // would take here (LANG=en_GB.UTF-8 for the English screens).
    ApplyLanguage(ChooseLanguage(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(), LanguageSetting(),
                                 LanguageFromEnvironment()),
                  ProgramFolder() + QStringLiteral("/translations"));
    // The display mode is left as it is, and the screen is reported as 800x600 whatever the
    // machine has, so the screens are laid out the same on every run.
    SetDisplayModeComponent(std::make_unique<NoDisplay>());
    SetScreenSizeSource([] { return QSize(800, 600); });
    // Starts the program flow; the main screen grabbed next is the one it loaded.
    Main();

    auto& main = Form::Get<frmMain>();
    Save("frmMain", Grab(main.Window()));

    // Help viewer over the main screen.
    QTimer::singleShot(50, [&] {
        Save("frmHelp", Over(main.Window(), Form::Get<frmHelp>().Window()));
        Form::Get<frmHelp>().Unload();
    });
    // The capture above is queued on a 50 ms timer before this click, so it runs from the event
    // loop that turns while the help viewer is up. Its Unload is what lets the click's call go on.
    main.btnHelp_Click();

    // No timer here: the action screen is grabbed as soon as the click returns.
    main.btnInfo_Click();
    Save("frmAction", Grab(Form::Get<frmAction>().Window()));
    Form::Get<frmAction>().Unload();

    main.Image1_Click();
    auto& map = Form::Get<frmMap>();
    map.LoadMap();
    Save("frmMap", Grab(map.Window()));
    // Brings up the map-type chooser; processEvents lets it appear before the map is redrawn under
    // it with g_MapLayers set.
    map.btnCreateMap_Click();
    QCoreApplication::processEvents();
    g_MapLayers = 7;
    map.LoadMap();
    auto& chooser = Form::Get<frmMapType>();
    Save("frmMap_chooser", Over(map.Window(), chooser.Window()));
    // Closes every form so the next section starts from no screens.
    UnloadAllForms();

    // The setup launcher on an empty medium: as it opens, and with every
    // button usable after the three installer buttons were used.
    {
        QTemporaryDir emptyMedium;
        // The same empty temporary folder serves as both roots, so the launcher finds nothing
        // installed on its medium.
        TForm1 launcher{SetupMedium(SetupPaths::Under(emptyMedium.path(), emptyMedium.path()))};
        // Messages handed to the sink are dropped, so none of them shows while the buttons are
        // pressed below.
        launcher.SetMessageSink([](const QString&) {});
        launcher.show();
        Save("launchdesk", Grab(&launcher));
        launcher.Button1Click();
        launcher.Button2Click();
        launcher.Button3Click();
        Save("launchdesk_open", Grab(&launcher));
    }
    // The analysis screen for each of the five parameters (and the
    // seasonality panel, and the population dialog over the map), on a copy
    // of the scenario so the program folder's database is left as it is.
    {
        QTemporaryDir data;
        const QString copy = data.path() + "/data2000.mdb";
        QFile::copy(QString(TELVOR2_PROGRAM_DIR) + "/data2000.mdb", copy);
        // The copy is made writable by its owner, so the program can write to it whatever
        // permissions the built file has.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        SetDatabaseFile(copy);
        // Shared data state is cleared before Main starts again, this time on the copy.
        ResetSharedDataEnv();
        Main();
        // Parameter type and question answer for each picture; only the store category uses an
        // answer other than 0.
        const struct {
            std::int16_t type, sub;
            const char* name;
        } views[] = {{0, 0, "frmAnalyze_population"},
                     {1, 0, "frmAnalyze_income"},
                     {2, 1, "frmAnalyze_category"},
                     {3, 0, "frmAnalyze_price"},
                     {4, 0, "frmAnalyze_season"}};
        auto& analyze = Form::Get<frmAnalyze>();
        for (const auto& v : views) {
            analyze.m_Choice = {v.type, v.sub};
            analyze.Load();
            // Show(0) shows the screen without waiting on it; processEvents lets layout and
            // painting finish before the grab.
            analyze.Show(0);
            QCoreApplication::processEvents();
            Save(v.name, Grab(analyze.Window()));
            if (v.type == 4) {
                analyze.btnEpoxway_Click();
                QCoreApplication::processEvents();
                Save("frmAnalyze_season_panel", Grab(analyze.Window()));
            }
            if (v.type == 0) {
                auto& dialog = Form::Get<frmGetPlithismo>();
                QTimer::singleShot(50, [&] {
                    Save("frmAnalyze_population_dialog", Over(analyze.Window(), dialog.Window()));
                    dialog.btnCancel_Click();
                });
                // The button's mouse-down signal is emitted before its click, in the order a real
                // press gives them. The dialog this opens is captured and cancelled by the timer
                // queued above.
                emit analyze.But[2]->MouseDown(1, 0, 600.f, 600.f);
                analyze.But_Click(2);
            }
            // Unloaded each time, so the next Load starts afresh with the next m_Choice.
            analyze.Unload();
        }
        UnloadAllForms();
        // The temporary folder, and the copy in it, is removed when this block ends, so the
        // program is pointed away from the copy first.
        SetDatabaseFile({});
        ResetSharedDataEnv();
    }
    // The action chooser over the map screen, the store-category question,
    // and the five input dialogs (one with a refused entry).
    {
        // The third section starts the program again and reaches the map screen through the same
        // clicks a pupil makes.
        Main();
        Form::Get<frmMain>().Image1_Click();
        auto& mapScreen = Form::Get<frmMap>();
        mapScreen.LoadMap();
        mapScreen.btnAnalyse_Click();
        QCoreApplication::processEvents();
        Save("frmChooseAction", Over(mapScreen.Window(), Form::Get<frmChooseAction>().Window()));
        Form::Get<frmChooseAction>().Unload();
        auto& question = Form::Get<frmQuestion1>();
        question.Load();
        Save("frmQuestion1", Over(mapScreen.Window(), question.Window()));
        question.Unload();

        // Each input dialog gets an area number and a starting value, so its picture shows
        // filled-in fields.
        auto& pop = Form::Get<frmGetPlithismo>();
        pop.m_Area = 3;
        pop.Population = 5200;
        auto& perc = Form::Get<frmGetPlithismoPerc>();
        perc.m_Area = 3;
        perc.Population = 12.5;
        auto& income = Form::Get<frmIncomeInput>();
        income.m_Area = 5;
        income.Price = 14500;
        auto& price = Form::Get<frmPriceInput>();
        price.m_Area = 2;
        price.Price = 120;
        auto& cat = Form::Get<frmSuperCat>();
        cat.m_Area = 4;
        cat.SuperCat = 1;
        const struct {
            InputDialog* d;
            const char* name;
        } dialogs[] = {{&pop, "frmGetPlithismo"},
                       {&perc, "frmGetPlithismoPerc"},
                       {&income, "frmIncomeInput"},
                       {&price, "frmPriceInput"},
                       {&cat, "frmSuperCat"}};
        for (const auto& e : dialogs) {
            e.d->Load();
            // Every dialog is moved to the same place. Over draws it there relative to the map
            // screen, so with the map at (0, 0) it lands at (240, 200).
            e.d->Window()->move(240, 200);
            e.d->Show(0);
            QCoreApplication::processEvents();
            Save(e.name, Over(mapScreen.Window(), e.d->Window()));
            e.d->Unload();
        }
        pop.Load();
        pop.Show(0);
        // A word instead of a number; after OK, the picture shows the dialog as it looks once the
        // entry has been refused.
        pop.txtPopulation->setText(QStringLiteral("πολλοί"));
        pop.btnOK_Click();
        QCoreApplication::processEvents();
        Save("frmGetPlithismo_refused", Grab(pop.Window()));
        pop.Unload();
        UnloadAllForms();
    }
    // The results screen after a population and a price change (level marks,
    // graph buttons), the percentages table over it and the two graph
    // windows, on a copy of the scenario.
    {
        QTemporaryDir data;
        const QString copy = data.path() + "/data2000.mdb";
        QFile::copy(QString(TELVOR2_PROGRAM_DIR) + "/data2000.mdb", copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        SetDatabaseFile(copy);
        ResetSharedDataEnv();
        Main();
        {
            // This object is both the data the results screen reads and the way the test writes
            // populations and a price into the copy.
            clsPopulation pop;
            pop.WritePopulation(2, 9000);
            pop.WritePopulation(5, 1500);
            pop.WritePrice(3, 11000);
            auto& solve = Form::Get<frmSolve>();
            solve.m_Choice = {0, 0};
            solve.m_Data = &pop;
            solve.Show(0);
            QCoreApplication::processEvents();
            Save("frmSolve_population", Grab(solve.Window()));
            auto& table = Form::Get<frmPrevPososta>();
            QTimer::singleShot(50, [&] {
                Save("frmPrevPososta", Over(solve.Window(), table.Window()));
                table.btnClose_Click();
            });
            solve.cmdShowPos_Click();
            // Where store 2's figures come from, chosen on its row.
            auto& breakdown = Form::Get<frmBreakdown>();
            QTimer::singleShot(50, [&] {
                Save("frmBreakdown", Over(solve.Window(), breakdown.Window()));
                // Switches the open breakdown to store 5, so one window gives both pictures.
                breakdown.ShowStore(5);
                QCoreApplication::processEvents();
                Save("frmBreakdown_store5", Over(solve.Window(), breakdown.Window()));
                breakdown.btnClose_Click();
            });
            solve.ShowBreakdown(2);
            // The list of changes, as the analysis screen records them.
            auto& changes = Form::Get<frmExperiments>();
            // The list is rebuilt by hand, the way the analysis screen fills it one change at a
            // time.
            changes.m_List.clear();
            {
                clsSolve calc(pop);
                std::array<std::int32_t, 6> b{}, a{};
                // Areas 2 and 5 go back to the starting values of the steps below. Each step then
                // writes its "to" value, so after both steps the areas hold 9000 and 1500 again,
                // as written above.
                pop.WritePopulation(2, 3000);
                pop.WritePopulation(5, 1000);
                const struct {
                    int n;
                    double from, to;
                } steps[] = {{2, 3000, 9000}, {5, 1000, 1500}};
                for (const auto& st : steps) {
                    pop.WritePopulation(st.n, static_cast<std::int32_t>(st.to));
                    Experiment e{QStringLiteral("Πληθυσμός Γ%1").arg(st.n), st.from, st.to, {}, 0};
                    e.total = calc.Population(b, a);
                    // Only the first five of the six entries of a go into served.
                    std::copy_n(a.begin(), 5, e.served.begin());
                    changes.m_List.push_back(e);
                }
            }
            QTimer::singleShot(50, [&] {
                Save("frmExperiments", Over(solve.Window(), changes.Window()));
                changes.btnClose_Click();
            });
            // Show(1) waits until the window is closed; the timer queued above captures it and
            // closes it.
            changes.Show(1);
            changes.m_List.clear();
            QTimer::singleShot(50, [&] {
                Save("frmExperiments_empty", Over(solve.Window(), changes.Window()));
                changes.btnClose_Click();
            });
            // Shown a second time with an emptied list, for the empty state.
            changes.Show(1);
            solve.Unload();
            // The screen is unloaded and shown again with the price choice, so it is rebuilt for
            // that model on the same data.
            solve.m_Choice = {3, 0};
            solve.Show(0);
            QCoreApplication::processEvents();
            Save("frmSolve_price", Grab(solve.Window()));
            // Focus on row 2 shows how a chosen row looks.
            solve.rowStore[2]->setFocus();
            QCoreApplication::processEvents();
            Save("frmSolve_price_row_chosen", Grab(solve.Window()));
            QTimer::singleShot(50, [&] {
                Save("frmBreakdown_price", Over(solve.Window(), Form::Get<frmBreakdown>().Window()));
                Form::Get<frmBreakdown>().btnClose_Click();
            });
            solve.ShowBreakdown(3);
            auto& curve = Form::Get<frmDemandCurve>();
            QTimer::singleShot(50, [&] {
                Save("frmDemandCurve", Over(solve.Window(), curve.Window()));
                curve.btnClose_Click();
            });
            solve.cmdCurve_Click();
            auto& graph = Form::Get<frmGraph>();
            for (int i = 0; i < 2; ++i) {
                // i is copied into the lambda so each picture gets its own name: frmGraph1 for i =
                // 0, frmGraph2 for i = 1.
                QTimer::singleShot(50, [&, i] {
                    Save(QStringLiteral("frmGraph%1").arg(i + 1), Grab(graph.Window()));
                    graph.cmdClose_Click();
                });
                solve.cmdGraph_Click(i);
            }
            solve.Unload();
        }
        UnloadAllForms();
        SetDatabaseFile({});
        ResetSharedDataEnv();
    }
    return 0;
}
