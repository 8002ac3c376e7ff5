// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's worksheet from the results screen: the record kept when the
// results are reached, the page saved as PDF (read back with pdftotext and
// rendered with pdftoppm) with the very figures of the screen, the fallback
// folders, a print through a real CUPS queue that writes PDF files, and the
// list of kept work with a damaged record in it.
#include "SavedEnvironment.h"
#include "ScenarioFixture.h"
#include "ResultsScreen.h"

#include "BoxWatcher.h"
#include "Button.h"
#include "Form.h"
#include "WorkRecord.h"
#include "WorksheetPage.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "frmBreakdown.h"
#include "frmMyWork.h"
#include "frmSolve.h"
#include "frmWorksheet.h"
#include "ResultsWorkbook.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Lines(const QLabel* l)
{
    QTextDocument doc;
    doc.setPlainText(l->text());
    return doc.toPlainText().trimmed().split(QLatin1Char('\n'));
}

struct ProcessRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};
ProcessRun Process(const QString& program, const QStringList& args, int ms = 30000)
{
    QProcess p;
    p.start(program, args);
    ProcessRun r;
    if (!p.waitForStarted(ms) || !p.waitForFinished(ms))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The page's text, laid out as on the page.
QString PdfText(const QString& pdf)
{
    const ProcessRun r = Process(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(r.code, 0) << "pdftotext " << pdf.toStdString() << ": " << r.err.toStdString();
    return QString::fromUtf8(r.out);
}

// The first page drawn as a picture, `dpi` dots per inch.
QImage PdfPage(const QString& pdf, const QString& prefix, int dpi = 60)
{
    const ProcessRun r = Process(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                  QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    return QImage(prefix + QStringLiteral(".png"));
}

int PdfPages(const QString& pdf)
{
    const ProcessRun r = Process(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(r.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Runs the event loop until done() holds or a generous time has passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

void Click(QWidget* w)
{
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Presses the print dialog's own "Print" button once it has appeared.
struct PrintDialogAnswer {
    QTimer timer;
    int answered = 0;
    QString printer;
    PrintDialogAnswer()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QPrintDialog*>(w);
                if (!d || !d->isVisible())
                    continue;
                printer = d->printer()->printerName();
                auto* box = d->findChild<QDialogButtonBox*>();
                QAbstractButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
                ++answered;
                if (ok)
                    ok->click();
                else
                    d->accept();
                return;
            }
        });
        timer.start();
    }
};

class Worksheet : public ScenarioFixture {
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        SetDatabaseFile(m_file);
        g_AppPath = QStringLiteral(TELVOR2_PROGRAM_DIR "/");
        g_Levels = {0, 1000, 3000, 5000};
        // The pupil's folders come from the environment: a home of its own.
        UsePupilFolders(m_savedEnv, m_dir.path());
        pop = std::make_unique<clsPopulation>();
    }
    void TearDown() override
    {
        for (Form* f : {static_cast<Form*>(&Form::Get<frmWorksheet>()), static_cast<Form*>(&Form::Get<frmMyWork>()),
                        static_cast<Form*>(&Form::Get<frmSolve>())})
            f->Unload();
        pop.reset();
        m_savedEnv.Restore();
        SetDatabaseFile({});
        ScenarioFixture::TearDown();
    }
    QString home() const { return m_dir.path() + "/home"; }
    // With TELVOR2_WORKSHEET_SHOT=PREFIX, the windows are kept as pictures
    // for review: PREFIX-NAME.png.
    static void Shot(Form& f, const char* name)
    {
        if (qEnvironmentVariableIsSet("TELVOR2_WORKSHEET_SHOT") && f.IsLoaded())
            f.Window()->grab().save(qEnvironmentVariable("TELVOR2_WORKSHEET_SHOT") + "-" + name + ".png");
    }
    QString work() const { return home() + "/.local/share/telvor2/work"; }
    frmSolve& results() { return Form::Get<frmSolve>(); }
    // The population analysis after the pupil moved people into Γ3 and out
    // of Γ6, the two changes as the analysis screen lists them.
    void loadResults()
    {
        pop->WritePopulation(3, 4200);
        pop->WritePopulation(6, 900);
        changes = {{QStringLiteral("Πληθυσμός Γ3"), 2600, 4200, {1100, 2000, 3100, 4000, 5000}, 15200},
                   {QStringLiteral("Πληθυσμός Γ6"), 1500, 900, {1100, 1900, 3100, 3900, 5000}, 15000}};
        ASSERT_TRUE(LoadResultsFor({0, 0}, *pop, &changes).Computed());
    }
    // The same, shown: the record is kept once the screen has been drawn.
    void openResults()
    {
        loadResults();
        showResults();
    }
    void showResults()
    {
        results().Window()->show();
        const QDeadlineTimer deadline(5000);
        while (results().WorkFile().isEmpty() && results().WorkError().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Opens the worksheet dialog from the results screen; inside it, types
    // the name and presses `button` (the dialog is modal), then closes it.
    void useWorksheet(const QString& name, QPointer<Button> frmWorksheet::*button)
    {
        QTimer::singleShot(100, [=] {
            auto& sheet = Form::Get<frmWorksheet>();
            ASSERT_TRUE(sheet.IsLoaded());
            sheet.txtName->setText(name);
            Shot(sheet, "dialog");
            Click(sheet.*button);
            QTimer::singleShot(50, [] {
                if (Form::Get<frmWorksheet>().IsLoaded())
                    Click(Form::Get<frmWorksheet>().btnClose);
            });
        });
        Click(results().btnWorksheet);
        EXPECT_FALSE(Form::Get<frmWorksheet>().IsLoaded());
    }

    std::unique_ptr<clsPopulation> pop;
    ExperimentList changes;
    SavedEnvironment m_savedEnv;
};

// The results table's lines as the page writes them: "Π1  I  F  change".
QStringList TableLines(frmSolve& f)
{
    const QStringList I = Lines(f.lblStats[1]), F = Lines(f.lblStats[2]), C = Lines(f.lblStats[3]);
    QStringList lines;
    for (int s = 0; s < 5; ++s)
        lines << QStringLiteral("Π%1 %2 %3 %4").arg(s + 1).arg(I[s], F[s], C[s]);
    return lines;
}

QString Squeezed(const QString& s)
{
    return s.simplified();
}

} // namespace

// The record is written once the screen has been drawn; a screen closed
// before that still keeps it on the way out.
TEST_F(Worksheet, ResultsClosedAtOnceStillKeepTheRecord)
{
    loadResults();
    results().Unload();
    const QString record = results().WorkFile();
    ASSERT_TRUE(QFileInfo::exists(record)) << results().WorkError().toStdString();
    const auto read = ReadRecord(record);
    ASSERT_TRUE(std::holds_alternative<WorkRecord>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<WorkRecord>(read).analysis, 0);
}

TEST_F(Worksheet, ReachingTheResultsKeepsTheRecordAndThePdfShowsTheScreensFigures)
{
    openResults();
    frmSolve& f = results();
    // The record of this analysis is kept at once, with the screen's figures.
    const QString record = f.WorkFile();
    ASSERT_TRUE(QFileInfo::exists(record)) << f.WorkError().toStdString();
    auto read = ReadRecord(record);
    ASSERT_TRUE(std::holds_alternative<WorkRecord>(read)) << std::get<QString>(read).toStdString();
    const WorkRecord kept = std::get<WorkRecord>(read);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(QString::number(kept.initial[std::size_t(s)]), Lines(f.lblStats[1])[s]);
        EXPECT_EQ(QString::number(kept.final[std::size_t(s)]), Lines(f.lblStats[2])[s]);
    }

    Shot(f, "results");
    BoxWatcher boxes;
    useWorksheet(QStringLiteral("Ελένη Παπαδοπούλου"), &frmWorksheet::btnSavePdf);
    const QString pdf = Form::Get<frmWorksheet>().LastPdf();
    ASSERT_FALSE(pdf.isEmpty()) << boxes.Texts().join(" | ").toStdString();
    EXPECT_EQ(QFileInfo(pdf).absolutePath(), home() + "/Documents");
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Φύλλο εργασίας - Πληθυσμός.pdf"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Texts()[0].contains(QDir::toNativeSeparators(pdf))) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Information);

    // The text: every line of the results table with the screen's numbers,
    // the total, the name, the analysis, the parts of the page.
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    QStringList pageLines;
    for (const QString& l : text.split(QLatin1Char('\n')))
        pageLines << Squeezed(l);
    for (const QString& line : TableLines(f))
        EXPECT_TRUE(
            std::any_of(pageLines.begin(), pageLines.end(), [&](const QString& l) { return l.startsWith(line); }))
            << "missing on the page: " << line.toStdString() << "\n"
            << text.toStdString();
    qint64 before = 0, after = 0;
    for (int s = 0; s < 5; ++s) {
        before += Lines(f.lblStats[1])[s].toLongLong();
        after += Lines(f.lblStats[2])[s].toLongLong();
    }
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Σύνολο\\s+%1\\s+%2\\s+%3").arg(before).arg(after).arg(after - before))))
        << text.toStdString();
    for (const char* part : {"Φύλλο εργασίας", "Ελένη Παπαδοπούλου", "Ανάλυση: Πληθυσμός", "Οι αλλαγές μου (2)",
                             "Ανάλυση ανά γειτονιά: Π1", "Αρχική Κατάσταση", "Τελική Κατάσταση", "Γ1",
                             "Σημεία πώλησης προϊόντος", "Telvor 2ο (Προσφορά - Ζήτηση)", "Version 1.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(kept.saved.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    // The name given is kept for the next worksheet and the class overview.
    read = ReadRecord(record);
    ASSERT_TRUE(std::holds_alternative<WorkRecord>(read));
    EXPECT_EQ(std::get<WorkRecord>(read).pupil, QStringLiteral("Ελένη Παπαδοπούλου"));

    // The page as drawn: the dark title band at the top, the bars of both
    // charts in their colours, and the page's edges left white (nothing runs
    // off the paper).
    const QImage page = PdfPage(pdf, m_dir.path() + "/page").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 496, 1); // A4 at 60 dpi
    EXPECT_NEAR(page.height(), 702, 1);
    auto count = [&](const QRect& r, auto pred) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pred(QColor(page.pixel(x, y))) ? 1 : 0;
        return n;
    };
    const auto near = [](QColor want) {
        return [want](QColor c) {
            return std::abs(c.red() - want.red()) < 12 && std::abs(c.green() - want.green()) < 12
                && std::abs(c.blue() - want.blue()) < 12;
        };
    };
    EXPECT_GT(count(QRect(40, 32, 400, 20), near(QColor(0x1d, 0x3f, 0x6e))), 4000) << "title band";
    // Π1 and Π3 in the colours of the screen's charts, in both charts.
    for (const QRect& chart : {QRect(0, 300, 248, 360), QRect(248, 300, 248, 360)}) {
        EXPECT_GT(count(chart, near(QColor(0, 114, 178))), 300) << "bar of Π1 at " << chart.x();
        EXPECT_GT(count(chart, near(QColor(0, 158, 115))), 300) << "bar of Π3 at " << chart.x();
    }
    EXPECT_GT(count(QRect(0, 300, 496, 360), near(QColor(251, 255, 138))), 30000) << "chart backdrops";
    const auto white = [](QColor c) { return c.lightness() > 250; };
    for (const QRect& edge :
         {QRect(0, 0, 496, 20), QRect(0, 0, 24, 702), QRect(472, 0, 24, 702), QRect(0, 685, 496, 17)})
        EXPECT_EQ(count(edge, white), edge.width() * edge.height()) << "margin " << edge.x() << "," << edge.y();
    if (qEnvironmentVariableIsSet("TELVOR2_WORKSHEET_SHOT"))
        PdfPage(pdf, qEnvironmentVariable("TELVOR2_WORKSHEET_SHOT"), 110);

    // A second save keeps the first file and takes the next free name.
    boxes.Clear();
    useWorksheet(QStringLiteral("Ελένη Παπαδοπούλου"), &frmWorksheet::btnSavePdf);
    EXPECT_EQ(QFileInfo(Form::Get<frmWorksheet>().LastPdf()).fileName(),
              QStringLiteral("Φύλλο εργασίας - Πληθυσμός (2).pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_F(Worksheet, PdfGoesToTheHomeFolderWhenTheDocumentsFolderCannotTakeIt)
{
    // "Documents" is a file, so the folder can be neither made nor used.
    QFile blocker(home() + "/Documents");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openResults();
    BoxWatcher boxes;
    useWorksheet(QStringLiteral("Νίκος"), &frmWorksheet::btnSavePdf);
    const QString pdf = Form::Get<frmWorksheet>().LastPdf();
    EXPECT_EQ(QFileInfo(pdf).absolutePath(), home());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση στον φάκελο:\n")
                                            + QDir::toNativeSeparators(home() + "/Documents")))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains(QDir::toNativeSeparators(pdf)));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Νίκος")));
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).size(), 1);
}

// Whether no folder can be made at all or the disk fills up while the page
// is written, the pupil is told in Greek and no file is left behind in any
// of the folders tried: neither the name reserved for the page nor a
// half-written one.
TEST_F(Worksheet, PdfThatCannotBeWrittenAnywhereIsToldInGreekAndLeavesNoFile)
{
    const QString blocked = m_dir.path() + "/blocked";
    const struct {
        const char* what;
        bool diskFull; // otherwise every folder is a file
        QString named; // the folder the message names
    } cases[] = {
        {"the disk fills up", true, m_dir.path() + "/tmp"},
        {"every folder is a file", false, blocked + "/home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.diskFull) {
            QFile(blocked).open(QIODevice::WriteOnly);
            qputenv("HOME", QFile::encodeName(blocked + "/home"));
            qputenv("TMPDIR", QFile::encodeName(blocked + "/tmp"));
        }
        openResults();
        const SaveFolders where = PupilSaveFolders();
        const auto files = [&] {
            QStringList all;
            for (const QString& folder : where.folders)
                for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
                    all << folder + "/" + f;
            return all;
        };
        const QStringList before = files();

        // A file may grow to 4 kB, far less than a page: every write past
        // that fails as on a full disk (EFBIG, the signal ignored).
        struct rlimit limit {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        struct sigaction ignore {
        }, previous{};
        ignore.sa_handler = SIG_IGN;
        if (c.diskFull) {
            ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
            struct rlimit small = limit;
            small.rlim_cur = 4096;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        BoxWatcher boxes;
        useWorksheet(QStringLiteral("Νίκος"), &frmWorksheet::btnSavePdf);
        if (c.diskFull) {
            setrlimit(RLIMIT_FSIZE, &limit);
            sigaction(SIGXFSZ, &previous, nullptr);
        }

        EXPECT_TRUE(Form::Get<frmWorksheet>().LastPdf().isEmpty());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Το φύλλο εργασίας δεν αποθηκεύτηκε.")))
            << boxes.Texts()[0].toStdString();
        EXPECT_TRUE(boxes.Texts()[0].contains(QDir::toNativeSeparators(c.named))) << boxes.Texts()[0].toStdString();
        EXPECT_EQ(boxes.Icons()[0], QMessageBox::Warning);
        EXPECT_EQ(files().join('\n').toStdString(), before.join('\n').toStdString());
        results().Unload();
    }
}

// Every file of the folder that is not a readable record is named with its
// reason in «Οι εργασίες μου», whatever it is: a damaged or foreign file, a
// number no page can print, a pipe or a device behind a link (which must
// neither block nor fill the memory), a folder, a file far too large, a name
// that is not UTF-8.
TEST_F(Worksheet, DamagedForeignAndHostileRecordsAreNamedAndTheGoodOnesListed)
{
    openResults();
    struct Case {
        QByteArray file; // the name's bytes
        std::function<void(const QByteArray& path)> make;
        const char* reason;
        const char* shown = nullptr; // the name as listed, when not the bytes
    };
    QByteArray good;
    {
        QFile f(results().WorkFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        good = f.readAll();
    }
    const auto content = [](const QByteArray& bytes) {
        return [bytes](const QByteArray& path) {
            QFile f(QFile::decodeName(path));
            if (QFile::encodeName(f.fileName()) != path) { // a name Qt cannot carry
                FILE* raw = std::fopen(path.constData(), "wb");
                ASSERT_TRUE(raw);
                std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), raw);
                std::fclose(raw);
                return;
            }
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
    };
    // The good record with one value changed.
    const auto edited = [&](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject o = QJsonDocument::fromJson(good).object();
        edit(o);
        return QJsonDocument(o).toJson();
    };
    const QByteArray hugeTerm = edited([](QJsonObject& o) {
        QJsonArray terms = o["terms"].toArray();
        QJsonArray first = terms[0].toArray();
        for (qsizetype n = 0; n < first.size(); ++n)
            if (first[n].isArray())
                first[n] = QJsonArray{1e308, 0};
        terms[0] = first;
        o["terms"] = terms;
    });
    const QByteArray hugeChange = edited([](QJsonObject& o) {
        QJsonArray list = o["changes"].toArray();
        QJsonObject c = list[0].toObject();
        c["from"] = -1e308;
        list[0] = c;
        o["changes"] = list;
    });
    const QString pipe = m_dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto linkTo = [](const QString& target) {
        return [target](const QByteArray& path) {
            ASSERT_EQ(symlink(QFile::encodeName(target).constData(), path.constData()), 0);
        };
    };
    const Case cases[] = {
        {"cut.json", content(good.left(good.size() / 2)), "είναι κατεστραμμένο (λάθος στον χαρακτήρα"},
        {"other.json", content(R"({"format": "something-else", "version": 1})"), "δεν είναι εργασία του προγράμματος"},
        {"newer.json", content(QByteArray(good).replace("\"version\": 1", "\"version\": 7")), "άλλης έκδοσης"},
        {"short.json", content(QByteArray(good).replace("\"store\": 1", "\"store\": 9")),
         "μη αποδεκτή τιμή: πολυκατάστημα"},
        {"list.json", content("[1, 2, 3]"), "δεν είναι εργασία του προγράμματος"},
        {"huge-term.json", content(hugeTerm), "μη αποδεκτή τιμή: ανάλυση ανά γειτονιά"},
        {"huge-change.json", content(hugeChange), "μη αποδεκτή τιμή: αλλαγή"},
        {"large.json", content(good + QByteArray(2 << 20, ' ')), "πολύ μεγάλο αρχείο"},
        {"pipe.json", linkTo(pipe), "δεν είναι κανονικό αρχείο αλλά σωλήνας"},
        {"zero.json", linkTo(QStringLiteral("/dev/zero")), "δεν είναι κανονικό αρχείο αλλά συσκευή"},
        {"folder.json", [](const QByteArray& path) { ASSERT_EQ(mkdir(path.constData(), 0700), 0); },
         "δεν είναι κανονικό αρχείο αλλά φάκελος"},
        {"\xe9rgo-\xff.json", content(good), "δεν είναι έγκυρο κείμενο UTF-8", "\\xE9rgo-\\xFF.json"},
    };
    for (const Case& c : cases)
        c.make(QFile::encodeName(work()) + "/" + c.file);
    // Each is named with its reason, once; only the good record reads.
    const std::vector<KeptRecord> kept = ReadRecords(work());
    ASSERT_EQ(kept.size(), std::size(cases) + 1);
    for (const Case& c : cases) {
        const QString shown = c.shown ? QString::fromUtf8(c.shown) : QString::fromUtf8(c.file);
        const auto it = std::find_if(kept.begin(), kept.end(),
                                     [&](const KeptRecord& k) { return QFileInfo(k.path).fileName() == shown; });
        ASSERT_NE(it, kept.end()) << shown.toStdString() << " is not listed";
        EXPECT_FALSE(it->record.has_value()) << shown.toStdString();
        EXPECT_TRUE(it->problem.contains(QString::fromUtf8(c.reason)))
            << shown.toStdString() << ": " << it->problem.toStdString();
    }

    auto& list = Form::Get<frmMyWork>();
    QTimer::singleShot(100, [&] {
        ASSERT_TRUE(list.IsLoaded());
        Shot(list, "mywork");
        const auto& e = list.Entries();
        ASSERT_EQ(e.size(), std::size(cases) + 1);
        EXPECT_TRUE(e[0].record.has_value());
        EXPECT_EQ(list.tblWork->item(0, 0)->text(), QStringLiteral("Πληθυσμός"));
        for (std::size_t i = 1; i < e.size(); ++i) {
            EXPECT_FALSE(e[i].record.has_value());
            EXPECT_TRUE(list.tblWork->item(int(i), 0)->text().startsWith(QFileInfo(e[i].path).fileName()));
        }
        // The kept work opens the worksheet dialog again, with its figures.
        QTimer::singleShot(100, [] {
            auto& sheet = Form::Get<frmWorksheet>();
            ASSERT_TRUE(sheet.IsLoaded());
            EXPECT_EQ(sheet.m_Work.final, Form::Get<frmSolve>().Work().final);
            Click(sheet.btnClose);
        });
        Click(list.btnPrint);
        Click(list.btnClose);
    });
    Click(results().btnMyWork);
    EXPECT_FALSE(list.IsLoaded());
}

namespace {
// Every file of a folder with its bytes.
std::map<QString, QByteArray> Files(const QString& folder);
// Their names, for a message.
std::string Names(const std::map<QString, QByteArray>& files)
{
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << name;
    return names.join(QStringLiteral(", ")).toStdString();
}
std::map<QString, QByteArray> Files(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(folder + "/" + name);
        if (f.open(QIODevice::ReadOnly))
            files[name] = f.readAll();
    }
    return files;
}
} // namespace

// The pupil's history: each opening with a change is a record of its own,
// an opening without one writes nothing, «Οι εργασίες μου» lists them newest
// first beside a record of an earlier version, and printing an older record
// again writes the name into that record's file and nothing else.
TEST_F(Worksheet, EveryOpeningWithAChangeIsKeptAndNothingIsOverwritten)
{
    openResults();
    const QString first = results().WorkFile();
    ASSERT_FALSE(first.isEmpty()) << results().WorkError().toStdString();
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("population-"))) << first.toStdString();
    const auto afterFirst = Files(work());
    ASSERT_EQ(afterFirst.size(), 1u);

    // Again without any change, the worksheet given a name: nothing written.
    changes.clear();
    ASSERT_TRUE(LoadResultsFor({0, 0}, *pop, &changes).Computed());
    results().Window()->show();
    BoxWatcher boxes;
    useWorksheet(QStringLiteral("Κανείς"), &frmWorksheet::btnSavePdf);
    results().Unload();
    EXPECT_TRUE(results().WorkFile().isEmpty());
    EXPECT_TRUE(results().WorkError().isEmpty()) << results().WorkError().toStdString();
    EXPECT_TRUE(Files(work()) == afterFirst) << Names(Files(work()));

    // Two changes again, within the same second as likely as not: a second
    // record beside the first, which stays as it was.
    openResults();
    const QString second = results().WorkFile();
    ASSERT_FALSE(second.isEmpty()) << results().WorkError().toStdString();
    EXPECT_NE(second, first);
    auto files = Files(work());
    ASSERT_EQ(files.size(), 2u) << Names(files);
    EXPECT_EQ(files[QFileInfo(first).fileName()], afterFirst.begin()->second);

    // A record of an earlier version: one per kind, named by it.
    QJsonObject legacy = QJsonDocument::fromJson(afterFirst.begin()->second).object();
    legacy["saved"] = QStringLiteral("2026-11-03T10:15:00");
    legacy["pupil"] = QStringLiteral("Μαρία");
    {
        QFile f(work() + "/population.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(legacy).toJson());
    }
    const auto before = Files(work());

    // The list: newest first; the first record printed again with a name.
    const QString name = QStringLiteral("Ελένη Παπαδοπούλου");
    auto& list = Form::Get<frmMyWork>();
    QTimer::singleShot(100, [&] {
        ASSERT_TRUE(list.IsLoaded());
        Shot(list, "history");
        const auto& e = list.Entries();
        ASSERT_EQ(e.size(), 3u);
        EXPECT_EQ(e[0].path, second);
        EXPECT_EQ(e[1].path, first);
        EXPECT_EQ(e[2].path, work() + "/population.json");
        ASSERT_TRUE(e[2].record);
        EXPECT_EQ(e[2].record->pupil, QStringLiteral("Μαρία"));
        EXPECT_EQ(list.tblWork->item(2, 1)->text(), QStringLiteral("03/11/2026 10:15:00"));
        EXPECT_EQ(list.tblWork->item(0, 2)->text(), QStringLiteral("2"));
        EXPECT_EQ(list.tblWork->item(0, 2)->toolTip(),
                  QStringLiteral("Πληθυσμός Γ3: από 2600 σε 4200\nΠληθυσμός Γ6: από 1500 σε 900"));
        list.tblWork->setCurrentCell(1, 0);
        QTimer::singleShot(100, [&] {
            auto& sheet = Form::Get<frmWorksheet>();
            ASSERT_TRUE(sheet.IsLoaded());
            sheet.txtName->setText(name);
            Click(sheet.btnSavePdf);
            Click(sheet.btnClose);
        });
        Click(list.btnPrint);
        Click(list.btnClose);
    });
    boxes.Clear();
    Click(results().btnMyWork);
    EXPECT_FALSE(list.IsLoaded());
    ASSERT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
    EXPECT_TRUE(PdfText(Form::Get<frmWorksheet>().LastPdf()).contains(name));

    // Only the record printed changed, and only in its name.
    const auto after = Files(work());
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [file, bytes] : before) {
        if (file != QFileInfo(first).fileName()) {
            EXPECT_TRUE(after.at(file) == bytes) << file.toStdString() << " was written";
        }
    }
    const auto reread = ReadRecord(first);
    ASSERT_TRUE(std::holds_alternative<WorkRecord>(reread));
    WorkRecord expected = std::get<WorkRecord>(ReadRecord(second));
    const WorkRecord& got = std::get<WorkRecord>(reread);
    EXPECT_EQ(got.pupil.toStdString(), name.toStdString());
    EXPECT_EQ(got.changes.size(), 2u);
    EXPECT_EQ(got.final, expected.final);
    EXPECT_NE(expected.pupil.toStdString(), name.toStdString());
}

TEST_F(Worksheet, RecordNamesTheStoreThePupilLookedAtLast)
{
    openResults();
    QList<QStringList> shown; // the breakdown's lines as the pupil saw them
    QTimer::singleShot(100, [&] {
        auto& breakdown = Form::Get<frmBreakdown>();
        ASSERT_TRUE(breakdown.IsLoaded());
        breakdown.ShowStore(3);
        shown = breakdown.Lines();
        Click(breakdown.btnClose);
    });
    results().ShowBreakdown(4);
    EXPECT_EQ(results().ChosenStore(), 3);
    results().Unload();
    const auto read = ReadRecord(results().WorkFile());
    ASSERT_TRUE(std::holds_alternative<WorkRecord>(read));
    const WorkRecord& r = std::get<WorkRecord>(read);
    EXPECT_EQ(r.store, 3);
    // Its breakdown is the calculation's: Π3's terms add up to its figures.
    double before = 0, after = 0;
    for (const WorkTerm& t : r.terms[2]) {
        before += t.before;
        after += t.after;
    }
    EXPECT_NEAR(before, r.initial[2], 0.5 * 7);
    EXPECT_NEAR(after, r.final[2], 0.5 * 7);
    const QString pdf = m_dir.path() + "/again.pdf";
    ASSERT_FALSE(WriteWorksheetPdf(pdf, {r}, Overwrite::No));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Ανάλυση ανά γειτονιά: Π3")));

    // The page's breakdown says what the breakdown window said, line by
    // line: neighbourhood, before, after and the change with its sign. The
    // two changes move Π3's consumers both ways (Γ3 up, Γ6 down).
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end() - 1, [](const QStringList& l) { return l[3].toInt() > 0; }));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end() - 1, [](const QStringList& l) { return l[3].toInt() < 0; }));
    QList<QStringList> pageWords;
    for (const QString& l : text.split(QLatin1Char('\n')))
        pageWords << l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QStringList& line : shown) {
        // Beside the results table on the same text line: the words in a row.
        const bool onPage = std::any_of(pageWords.begin(), pageWords.end(), [&](const QStringList& words) {
            for (qsizetype i = 0; i + line.size() <= words.size(); ++i)
                if (words.mid(i, line.size()) == line)
                    return true;
            return false;
        });
        EXPECT_TRUE(onPage) << "missing on the page: " << line.join(' ').toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(Worksheet, RecordThatCannotBeKeptIsToldWhenThePupilLooksForIt)
{
    // The data folder lies under a file: nothing can be written there.
    QFile(m_dir.path() + "/blocked").open(QIODevice::WriteOnly);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + "/blocked/share"));
    openResults();
    EXPECT_TRUE(results().WorkError().contains(QDir::toNativeSeparators(m_dir.path() + "/blocked/share/telvor2/work")))
        << results().WorkError().toStdString();
    BoxWatcher boxes;
    QTimer::singleShot(300, [] {
        if (Form::Get<frmMyWork>().IsLoaded()) {
            EXPECT_TRUE(Form::Get<frmMyWork>().Entries().empty());
            Click(Form::Get<frmMyWork>().btnClose);
        }
    });
    Click(results().btnMyWork);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Η εργασία αυτής της ανάλυσης δεν κρατήθηκε.")));
    EXPECT_TRUE(boxes.Texts()[0].contains(results().WorkError()));
    // The worksheet of this analysis can still be saved from the screen.
    boxes.Clear();
    useWorksheet(QStringLiteral("Νίκος"), &frmWorksheet::btnSavePdf);
    EXPECT_TRUE(QFileInfo::exists(Form::Get<frmWorksheet>().LastPdf()));
}

// A print to a real CUPS queue: a private cupsd (its own configuration,
// socket and spool) with a queue of cups-pdf, which writes what it is sent
// as a PDF file. cups-pdf reads its settings only from
// /etc/cups/cups-pdf-QUEUE.conf and runs as root, so the test needs root.
TEST_F(Worksheet, PrintThroughARealCupsQueueGivesTheSamePage)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "cups-pdf takes its output folder only from /etc/cups, which only root may write";
    const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")))
        GTEST_SKIP() << "cups or printer-driver-cups-pdf is not installed (scripts/install-deps installs them)";

    const QString queue = QStringLiteral("telvor2ws%1").arg(getpid());
    const QString d = m_dir.path() + "/cups";
    for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log", "out", "pdfspool"})
        ASSERT_TRUE(QDir().mkpath(d + "/" + sub));
    // The filters run as the user lp and need a temporary folder they can
    // reach and write.
    ASSERT_EQ(Process(QStringLiteral("chmod"), {QStringLiteral("755"), m_dir.path(), d}).code, 0);
    ASSERT_EQ(Process(QStringLiteral("chmod"), {QStringLiteral("1777"), d + "/tmp"}).code, 0);
    auto write = [](const QString& path, const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    const QString socket = d + "/cups.sock";
    write(d + "/etc/cupsd.conf",
          QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing Off\n"
                         "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                         "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                         "  </Limit>\n</Policy>\n")
              .arg(socket));
    write(d + "/etc/cups-files.conf",
          QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                         "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                         "PageLog %1/log/page_log\nSystemGroup root\n")
              .arg(d));
    const QString pdfConf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue);
    write(pdfConf, QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/pdfspool\nLog %1/log\nGrp root\n").arg(d));
    struct Cleanup {
        QString conf;
        QProcess server;
        ~Cleanup()
        {
            server.terminate();
            server.waitForFinished(5000);
            QFile::remove(conf);
        }
    } cleanup;
    cleanup.conf = pdfConf;
    cleanup.server.setProcessChannelMode(QProcess::MergedChannels);
    cleanup.server.start(cupsd,
                         {QStringLiteral("-f"), QStringLiteral("-c"), d + "/etc/cupsd.conf", QStringLiteral("-s"),
                          d + "/etc/cups-files.conf"});
    ASSERT_TRUE(cleanup.server.waitForStarted(5000));
    ASSERT_TRUE(
        WaitUntil([&] { return QFileInfo::exists(socket) || cleanup.server.state() == QProcess::NotRunning; }, 10000));
    if (!QFileInfo::exists(socket))
        GTEST_SKIP() << "cupsd did not start: " << cleanup.server.readAll().toStdString();
    const ProcessRun added = Process(QStringLiteral("lpadmin"),
                                     {QStringLiteral("-h"), socket, QStringLiteral("-p"), queue, QStringLiteral("-E"),
                                      QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + queue, QStringLiteral("-P"),
                                      QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")});
    ASSERT_EQ(added.code, 0) << added.err.toStdString();
    ASSERT_EQ(Process(QStringLiteral("lpadmin"), {QStringLiteral("-h"), socket, QStringLiteral("-d"), queue}).code, 0);
    // The program's printing reaches the private server through libcups.
    m_savedEnv.Keep("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket));

    openResults();
    BoxWatcher boxes;
    PrintDialogAnswer dialog;
    useWorksheet(QStringLiteral("Ελένη Παπαδοπούλου"), &frmWorksheet::btnPrint);
    EXPECT_EQ(dialog.answered, 1);
    EXPECT_EQ(dialog.printer, queue);
    EXPECT_EQ(boxes.Count(), 0) << boxes.Texts().join(" | ").toStdString();
    // The server counts the job completed once the cups-pdf backend has
    // ended, which is after it has written the whole file.
    const bool completed = WaitUntil(
        [&] {
            const ProcessRun r = Process(QStringLiteral("lpstat"),
                                         {QStringLiteral("-h"), socket, QStringLiteral("-W"),
                                          QStringLiteral("completed"), QStringLiteral("-o"), queue});
            return r.code == 0 && r.out.contains(queue.toUtf8());
        },
        30000);
    ASSERT_TRUE(completed) << "the print job never completed; cupsd's log is in " << d.toStdString();
    const QStringList files = QDir(d + "/out").entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << "the queue wrote no PDF; cupsd's log is in " << d.toStdString();
    const QString printed = d + "/out/" + files.first();

    // The same page as the one saved from the same record.
    const QString saved = m_dir.path() + "/direct.pdf";
    ASSERT_FALSE(WriteWorksheetPdf(saved, {Form::Get<frmWorksheet>().m_Work}, Overwrite::No));
    EXPECT_TRUE(PdfText(saved).contains(QStringLiteral("Ελένη Παπαδοπούλου")));
    // The queue's PDF is made again from PostScript (the cups-pdf backend
    // runs Ghostscript), so its text cannot be read back; it is compared as
    // a picture: the same page at 60 dpi, 10 x 10 pixel blocks of equal
    // darkness, where anti-aliasing and font rendering may differ a little.
    EXPECT_EQ(PdfPages(printed), 1);
    const QImage a = PdfPage(printed, m_dir.path() + "/printed").convertToFormat(QImage::Format_Grayscale8);
    const QImage b = PdfPage(saved, m_dir.path() + "/saved").convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(a.size(), b.size());
    int blocks = 0, differ = 0, inked = 0;
    for (int by = 0; by + 10 <= a.height(); by += 10)
        for (int bx = 0; bx + 10 <= a.width(); bx += 10) {
            long sa = 0, sb = 0;
            for (int y = by; y < by + 10; ++y)
                for (int x = bx; x < bx + 10; ++x) {
                    sa += a.constScanLine(y)[x];
                    sb += b.constScanLine(y)[x];
                }
            ++blocks;
            inked += sb < 100 * 250;
            differ += std::abs(sa - sb) > 100 * 12;
        }
    EXPECT_GT(inked, blocks / 4) << "the saved page is drawn";
    EXPECT_LT(differ, blocks / 100) << differ << " of " << blocks
                                    << " blocks differ between the printed and the saved page";
}
