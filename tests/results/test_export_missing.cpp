// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The export module (the workbook writer and the printing) damaged in the
// program folder: the results screen's export and the worksheet's print each
// tell the pupil why, naming the file, leave no file behind and keep their
// screens; the worksheet's PDF, which needs no module, is still saved. The
// module's answer holds for the whole run, so this program runs with the
// damaged folder only.
#include "SavedEnvironment.h"
#include "ScenarioFixture.h"
#include "ResultsScreen.h"

#include "BoxWatcher.h"
#include "Button.h"
#include "Form.h"
#include "Strings.h"
#include "clsPopulation.h"
#include "frmSolve.h"
#include "frmWorksheet.h"

#include <QDir>
#include <QDirIterator>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The build's program folder, but with a telvor2-export.so that is no
// library: every other entry links to the real one.
const QString& DamagedProgramFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        const QDir real(QStringLiteral(TELVOR2_PROGRAM_DIR));
        for (const QString& name : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (name != QLatin1String("telvor2-export.so"))
                QFile::link(real.filePath(name), dir.filePath(name));
        QFile so(dir.filePath(QStringLiteral("telvor2-export.so")));
        if (so.open(QIODevice::WriteOnly))
            so.write("not a library\n");
    }
    static const QString path = dir.path();
    return path;
}

class ExportModuleDamaged : public ScenarioFixture {
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        SetDatabaseFile(m_file);
        g_AppPath = DamagedProgramFolder() + QLatin1Char('/');
        g_Levels = {0, 1000, 3000, 5000};
        UsePupilFolders(m_savedEnv, m_dir.path());
        pop = std::make_unique<clsPopulation>();
        ASSERT_TRUE(LoadResultsFor({0, 0}, *pop).Computed());
    }
    void TearDown() override
    {
        Form::Get<frmWorksheet>().Unload();
        results().Unload();
        pop.reset();
        m_savedEnv.Restore();
        SetDatabaseFile({});
        ScenarioFixture::TearDown();
    }
    QString home() const { return m_dir.path() + "/home"; }
    static frmSolve& results() { return Form::Get<frmSolve>(); }
    // Every file of the given kind in the pupil's home and temporary folder.
    QStringList filesEnding(const QString& suffix) const
    {
        QStringList found;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(suffix) && (f.startsWith(home()) || f.startsWith(m_dir.path() + "/tmp")))
                found << f;
        }
        return found;
    }
    static QString damagedFile()
    {
        return QDir::toNativeSeparators(DamagedProgramFolder() + QStringLiteral("/telvor2-export.so"));
    }

    std::unique_ptr<clsPopulation> pop;
    SavedEnvironment m_savedEnv;
};

} // namespace

TEST_F(ExportModuleDamaged, ExportSaysWhyAndLeavesNoWorkbook)
{
    BoxWatcher boxes;
    // The module is looked at before anything is written or started, and
    // its refusal is a modal box: when the click returns, the export has
    // said all it will say.
    emit results().cmdExportToExcel->clicked();
    ASSERT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
    const QString text = boxes.Texts()[0];
    EXPECT_TRUE(text.startsWith(LoadResString(134))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("πρόσθετο εξαγωγής"))) << text.toStdString();
    EXPECT_TRUE(text.contains(damagedFile())) << text.toStdString();
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Warning);
    EXPECT_TRUE(results().LastWorkbook().isEmpty());
    EXPECT_EQ(filesEnding(QStringLiteral(".xlsx")), QStringList());
    EXPECT_TRUE(results().IsLoaded());
}

TEST_F(ExportModuleDamaged, PrintSaysWhyAndThePdfIsStillSaved)
{
    BoxWatcher boxes;
    bool printDialogShown = false;
    QTimer::singleShot(100, [&] {
        auto& sheet = Form::Get<frmWorksheet>();
        ASSERT_TRUE(sheet.IsLoaded());
        sheet.btnPrint->Click();
        for (QWidget* w : QApplication::topLevelWidgets())
            printDialogShown = printDialogShown || qobject_cast<QPrintDialog*>(w);
        sheet.btnSavePdf->Click();
        sheet.btnClose->Click();
    });
    results().btnWorksheet->Click();
    EXPECT_FALSE(printDialogShown);
    ASSERT_EQ(boxes.Count(), 2) << boxes.Texts().join(" | ").toStdString();
    const QString why = boxes.Texts()[0];
    EXPECT_TRUE(why.contains(QStringLiteral("δεν μπορεί να τυπωθεί"))) << why.toStdString();
    EXPECT_TRUE(why.contains(damagedFile())) << why.toStdString();
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Warning);
    const QString pdf = Form::Get<frmWorksheet>().LastPdf();
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_EQ(filesEnding(QStringLiteral(".pdf")), QStringList({pdf}));
    EXPECT_TRUE(results().IsLoaded());
}
