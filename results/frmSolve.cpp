// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmSolve.h"

#include "Accessible.h"
#include "Button.h"
#include "Chart.h"
#include "ExplainParts.h"
#include "ResultsWorkbook.h"
#include "AnalysisData.h"
#include "RunTimeError.h"
#include "KeyCodes.h"
#include "Skin.h"
#include "Strings.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "frmBreakdown.h"
#include "frmDemandCurve.h"
#include "frmExperiments.h"
#include "frmGraph.h"
#include "frmPrevPososta.h"
#include "mdlGeneral.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include "MsgBox.h"
#include <QPushButton>
#include <QCoreApplication>

namespace {
QPushButton* NewCommand(QWidget* parent, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(r);
    b->setFont(skin::Font(8));
    b->setCursor(Qt::PointingHandCursor);
    // Enter on the focused command acts as Space does.
    b->setAutoDefault(true);
    return b;
}

// One line of the results table that the pupil can choose: it takes clicks,
// the focus and keys (the keyboard's click opens, the up and down arrows
// move to the line above or below) and is drawn only while pointed at or
// focused, so the table looks as it always does until the pupil reaches for
// it.
class TableRow : public QWidget {
public:
    TableRow(QWidget* parent, std::function<void()> open, std::function<void(int)> move)
        : QWidget(parent), m_open(std::move(open)), m_move(std::move(move))
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!hasFocus() && !underMouse())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor ink = skin::Ink;
        ink.setAlpha(hasFocus() ? 200 : 110);
        p.setPen(QPen(ink, hasFocus() ? 1.5 : 1.0));
        ink.setAlpha(22);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            RunGuarded(m_open);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (IsClickKey(e)) {
            if (IsKeyClick(e))
                RunGuarded(m_open);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Up:
            RunGuarded([this] { m_move(-1); });
            break;
        case Qt::Key_Down:
            RunGuarded([this] { m_move(1); });
            break;
        default:
            QWidget::keyPressEvent(e);
            break;
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (IsKeyClick(e))
            RunGuarded(m_open);
        else
            QWidget::keyReleaseEvent(e);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    std::function<void()> m_open;
    std::function<void(int)> m_move;
};

} // namespace

void frmSolve::Form_Load()
{
    FormWindow* w = Window();
    m_computed = false;
    m_Result.reset();
    m_chosen = 1;

    lblCaption = NewCaption(w, 540, {12, 5});
    lblCaption->setText(LoadResString(119));
    SetTitle(lblCaption->text());
    SetPicture(QStringLiteral("\\Image\\frmSolve.bmp"));
    w->setFixedSize(Picture().size());

    lblHead = explain::Text(w, {103, 78, 460, 24}, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
    lblHead->setText(LoadResString(120));

    btnClose = NewButton(w, Face::Close, {652, 4}, false);
    QObject::connect(btnClose, &Button::Click, w, GuardedSlot([this] { btnClose_Click(); }));

    cmdShowPos = NewCommand(w, QCoreApplication::translate("frmSolve", "Ποσοστά"), {571, 5, 74, 16});
    cmdShowPos->setToolTip(QCoreApplication::translate("frmSolve", "Ποσοστά κάλυψης ανά γειτονιά και πολυκατάστημα"));
    QObject::connect(cmdShowPos, &QPushButton::clicked, w, GuardedSlot([this] { cmdShowPos_Click(); }));

    cmdExportToExcel = NewCommand(w, QCoreApplication::translate("frmSolve", "Μεταφορά σε Excel"), {20, 26, 121, 21});
    QObject::connect(cmdExportToExcel, &QPushButton::clicked, w, GuardedSlot([this] { cmdExportToExcel_Click(); }));

    const QString graphCaptions[] = {QCoreApplication::translate("frmSolve", "Τιμές Προϊόντος"),
                                     QCoreApplication::translate("frmSolve", "Εισόδημα")};
    const int graphX[] = {231, 396};
    for (int i = 0; i < 2; ++i) {
        cmdGraph[i] = NewCommand(w, graphCaptions[i], {graphX[i], 26, 95, 21});
        cmdGraph[i]->hide();
        QObject::connect(cmdGraph[i], &QPushButton::clicked, w, GuardedSlot([this, i] { cmdGraph_Click(i); }));
    }

    // The table: four columns with their headings, a line under the
    // headings and three between the columns.
    const int left[] = {102, 153, 285, 424};
    const int right[] = {153, 285, 424, 546};
    const QString headings[] = {QStringLiteral("SP"), QCoreApplication::translate("frmSolve", "Aρχική Εξυπηρέτηση"),
                                QCoreApplication::translate("frmSolve", "Τελική Εξυπηρέτηση"),
                                QCoreApplication::translate("frmSolve", "Μεταβολή")};
    for (int c = 0; c < 4; ++c) {
        const double points = (c == 0 || c == 3) ? 12 : 8.25;
        lblGrid[c] = explain::Text(w, {left[c], 112, right[c] - left[c], 22}, points, true, Qt::AlignCenter);
        lblGrid[c]->setText(headings[c]);
        lblStats[c] =
            explain::Text(w, {left[c], 137, right[c] - left[c], 142}, 12, true, Qt::AlignHCenter | Qt::AlignTop);
    }
    explain::Line(w, {100, 135, 448, 1});
    for (int c = 1; c < 4; ++c)
        explain::Line(w, {left[c], 112, 1, 130});

    const int markTop[] = {142, 162, 181, 201, 221};
    for (int s = 0; s < 5; ++s) {
        lblCol[s] = explain::Text(w, {546, markTop[s], 38, 13}, 8, true, Qt::AlignCenter);
        SetPlainColours(lblCol[s], Qt::white, QColor(0xc0, 0x39, 0x2b));
        lblCol[s]->hide();
    }

    Label1 = explain::Text(w, {20, 322, 300, 16}, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setText(QCoreApplication::translate("frmSolve", "Αρχική Κατάσταση"));
    Label2 = explain::Text(w, {350, 322, 300, 16}, 8.25, true, Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setText(QCoreApplication::translate("frmSolve", "Τελική Κατάσταση"));
    const QPoint chartAt[] = {{16, 339}, {345, 339}};
    for (int i = 0; i < 2; ++i) {
        MSChart1[i] = new Chart(w);
        MSChart1[i]->setGeometry(QRect(chartAt[i], QSize(323, 200)));
        MSChart1[i]->setAccessibleName(QCoreApplication::translate("frmSolve", "Γράφημα: ")
                                       + (i == 0 ? Label1 : Label2)->text());
    }
    // Initial and final state are compared bar by bar: one value axis.
    Chart::ShareValueAxis(*MSChart1[0], *MSChart1[1]);

    BuildExplainControls(w);
    BuildWorkControls(w);
    explain::CentreOnOwner(w);
    // The keyboard starts on the table, the screen's content: an Enter
    // still on its way from the last dialog must not close the results.
    rowStore[0]->setFocus();

    if (m_Choice.ShownAs() == 3) {
        cmdGraph[0]->show();
        cmdGraph[1]->show();
    }

    // The calculation reads the database and can overflow or divide by zero
    // on figures the pupil typed. That must not end the program: the pupil
    // is told and the screen stays open, so it can be closed as usual.
    try {
        Calculate();
        m_computed = true;
        // The pupil's record is written, and synced to the disk, once the
        // screen has been drawn, or sooner when the pupil leaves or asks
        // for the worksheet or the kept work: the disk's wait does not hold
        // up the screen.
        m_workPending = true;
    } catch (const RunTimeError& e) {
        MsgBox(w, QMessageBox::Warning,
               QCoreApplication::translate("frmSolve", "Δεν ήταν δυνατός ο υπολογισμός των αποτελεσμάτων.\n\n%1")
                   .arg(e.Message()));
    }
}

void frmSolve::Calculate()
{
    const bool income = m_Choice.ShownAs() == 1;
    for (Chart* chart : MSChart1) {
        chart->setBackdropFillStyle(ChartStyle::FillBrush);
        chart->setBackdropBrushStyle(ChartStyle::BrushSolid);
        chart->setBackdropFillColor(skin::ChartBackdrop.red(), skin::ChartBackdrop.green(), skin::ChartBackdrop.blue());
        chart->setColumnCount(5);
        chart->setRowCount(1);
        chart->setAxisTitle(1, LoadResString(income ? 146 : 145));
        chart->setAxisTitle(0, LoadResString(144));
        chart->setBackdropFrameStyle(ChartStyle::FrameSingle);
        chart->setBackdropShadowStyle(ChartStyle::ShadowDrop);
        // The legend names the stores even when the calculation below fails
        // and the charts stay empty.
        for (int s = 1; s <= 5; ++s) {
            chart->setColumn(s);
            chart->setColumnLabel(LoadResString(130) + QString::number(s));
        }
    }

    // Current category of each store, in store order.
    Recordset& rs = SharedDataEnv().rsPososta();
    if (rs.IsOpen())
        rs.Close();
    rs.Open();
    m_Categ.fill(0);
    try {
        rs.MoveFirst();
        for (int s = 0; s < 5; ++s) {
            if (rs.Eof())
                throw RunTimeError(
                    ErrNo::DatabaseError,
                    QCoreApplication::translate("frmSolve", "Στα στοιχεία της πόλης λείπει το πολυκατάστημα Π%1.")
                        .arg(s + 1));
            m_Categ[s] = rs.FieldLong(QStringLiteral("categ2"));
            rs.MoveNext();
        }
    } catch (...) {
        rs.Close();
        throw;
    }
    rs.Close();

    for (QLabel* l : lblStats)
        l->clear();

    m_Initial.fill(0);
    m_Final.fill(0);
    if (!m_Data)
        throw RunTimeError(
            ErrNo::InvalidProcedureCall,
            QCoreApplication::translate("frmSolve", "Ο υπολογισμός της ζήτησης δεν έχει τα στοιχεία της πόλης."));
    m_Result.reset();
    if (const std::optional<DemandModel> model = m_Choice.Model(m_Data->season.option)) {
        m_Result = Compute(*m_Data, *model);
        m_Initial = m_Result->before;
        m_Final = m_Result->after;
    }

    QString lines[4];
    for (int s = 1; s <= 5; ++s) {
        const std::int32_t I = m_Initial[s - 1];
        const std::int32_t F = m_Final[s - 1];
        const QString label = LoadResString(130) + QString::number(s);
        MSChart1[0]->setColumn(s);
        MSChart1[0]->setData(static_cast<double>(I));
        MSChart1[0]->setColumnLabel(label);
        MSChart1[1]->setColumn(s);
        MSChart1[1]->setData(static_cast<double>(F));
        MSChart1[1]->setColumnLabel(label);

        // The change in 64 bits: it can leave the 32-bit range.
        const std::int64_t change = std::int64_t(F) - std::int64_t(I);
        const QString cells[] = {QString::number(s), QString::number(I), QString::number(F), QString::number(change)};
        for (int c = 0; c < 4; ++c)
            lines[c] += cells[c] + QLatin1Char('\n');

        if (m_Choice.ShownAs() == 0) {
            const std::int32_t c = m_Categ[s - 1];
            if (c >= 1 && c <= 3 && F > g_Levels[c]) {
                lblCol[s - 1]->setText(QString::number(g_Levels[c]));
                lblCol[s - 1]->show();
            }
        }
    }
    for (int c = 0; c < 4; ++c)
        lblStats[c]->setText(lines[c].chopped(1));

    // What a screen reader says of each row the pupil can reach.
    for (int s = 1; s <= 5; ++s) {
        const std::int64_t I = m_Initial[s - 1];
        const std::int64_t F = m_Final[s - 1];
        rowStore[static_cast<std::size_t>(s - 1)]->setAccessibleName(
            QCoreApplication::translate("frmSolve", "%1%2: αρχική %3, τελική %4, μεταβολή %5")
                .arg(LoadResString(130))
                .arg(s)
                .arg(Accessible::Number(double(I)), Accessible::Number(double(F)), Accessible::Number(double(F - I))));
    }
    Accessible::TableChanged(tblStats);
}

void frmSolve::BuildExplainControls(FormWindow* w)
{
    // Over each of the five lines of the table, lined up with the labels'
    // own line spacing.
    const int line = QFontMetrics(lblStats[0]->font()).lineSpacing();
    tblStats = new QWidget(w);
    tblStats->setGeometry(100, 112, 448, 137 - 112 + 5 * line);
    tblStats->setAttribute(Qt::WA_TransparentForMouseEvents);
    tblStats->setFocusPolicy(Qt::NoFocus);
    Accessible::SetTable(tblStats, [this] {
        Accessible::TableContent t;
        for (const QLabel* heading : lblGrid)
            t.columns << heading->text();
        t.columns[0] = QCoreApplication::translate("frmSolve", "Πολυκατάστημα");
        if (!m_computed)
            return t;
        for (int s = 1; s <= 5; ++s) {
            const std::int64_t I = m_Initial[s - 1];
            const std::int64_t F = m_Final[s - 1];
            t.rows << QStringList{LoadResString(130) + QString::number(s), Accessible::Number(double(I)),
                                  Accessible::Number(double(F)), Accessible::Number(double(F - I))};
        }
        return t;
    });
    tblStats->setAccessibleName(LoadResString(120));
    tblStats->lower();
    for (int s = 1; s <= 5; ++s) {
        auto* row = new TableRow(
            w, [this, s] { ShowBreakdown(s); },
            [this, s](int by) {
                const int next = s + by;
                if (next >= 1 && next <= 5)
                    rowStore[static_cast<std::size_t>(next - 1)]->setFocus();
            });
        // To a screen reader a row is a button named by its store and
        // figures; pressing it opens the breakdown as Enter does.
        Accessible::SetPressAction(row, [this, s] { ShowBreakdown(s); });
        row->setAccessibleName(LoadResString(130) + QString::number(s));
        row->setGeometry(100, 137 + (s - 1) * line, 448, line);
        row->setToolTip(
            QCoreApplication::translate("frmSolve", "Από ποιες γειτονιές προέρχονται οι αριθμοί του Π%1").arg(s));
        rowStore[static_cast<std::size_t>(s - 1)] = row;
    }

    cmdBreakdown = NewCommand(w, QCoreApplication::translate("frmSolve", "Ανάλυση ανά γειτονιά"), {100, 262, 150, 23});
    cmdBreakdown->setToolTip(
        QCoreApplication::translate("frmSolve",
                                    "Από ποιες γειτονιές προέρχονται οι αριθμοί του πολυκαταστήματος "
                                    "(ή επιλέξτε μια γραμμή του πίνακα)"));
    QObject::connect(cmdBreakdown, &QPushButton::clicked, w, GuardedSlot([this] { ShowBreakdown(m_chosen); }));
    const std::size_t tried = Experiments().size();
    cmdExperiments =
        NewCommand(w, QCoreApplication::translate("frmSolve", "Οι αλλαγές μου (%1)").arg(tried), {262, 262, 140, 23});
    cmdExperiments->setToolTip(
        QCoreApplication::translate("frmSolve",
                                    "Οι αλλαγές που κάνατε σε αυτή την ανάλυση, με τα αποτελέσματα "
                                    "μετά από καθεμία"));
    QObject::connect(cmdExperiments, &QPushButton::clicked, w, GuardedSlot([this] { cmdExperiments_Click(); }));
    cmdCurve = NewCommand(w, QCoreApplication::translate("frmSolve", "Καμπύλη ζήτησης"), {414, 262, 130, 23});
    cmdCurve->setToolTip(QCoreApplication::translate(
        "frmSolve", "Πόσους καταναλωτές εξυπηρετεί το πολυκατάστημα καθώς αλλάζει η τιμή του"));
    QObject::connect(cmdCurve, &QPushButton::clicked, w, GuardedSlot([this] { cmdCurve_Click(); }));
    cmdCurve->setVisible(m_Choice.ShownAs() == 3);
}

const ExperimentList& frmSolve::Experiments() const
{
    static const ExperimentList none;
    return m_Experiments ? *m_Experiments : none;
}

void frmSolve::OpenExplaining(Form& window, const QString& failure)
{
    try {
        window.Show(1);
    } catch (const RunTimeError& e) {
        if (window.IsLoaded())
            window.Unload();
        MsgBox(LoadedWindow(), QMessageBox::Warning, QStringLiteral("%1\n\n%2").arg(failure, e.Message()));
    }
}

void frmSolve::ShowBreakdown(int store)
{
    if (store < 1 || store > 5)
        return;
    m_chosen = store;
    const std::optional<DemandModel> model = m_Choice.Model(m_Data ? m_Data->season.option : 0);
    if (!m_computed || !model) {
        MsgBox(Window(), QMessageBox::Warning,
               QCoreApplication::translate(
                   "frmSolve",
                   "Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι' αυτό δεν υπάρχει ανάλυση "
                   "ανά γειτονιά."));
        return;
    }
    auto& breakdown = Form::Get<frmBreakdown>();
    breakdown.m_Store = store;
    breakdown.m_Model = *model;
    breakdown.m_Data = m_Data;
    breakdown.m_Initial = m_Initial;
    breakdown.m_Final = m_Final;
    OpenExplaining(breakdown, QCoreApplication::translate("frmSolve", "Δεν ήταν δυνατή η ανάλυση ανά γειτονιά."));
    if (IsLoaded())
        m_chosen = breakdown.Store();
}

void frmSolve::cmdExperiments_Click()
{
    auto& list = Form::Get<frmExperiments>();
    list.m_List = Experiments();
    list.m_Income = m_Choice.ShownAs() == 1;
    OpenExplaining(list, QCoreApplication::translate("frmSolve", "Δεν ήταν δυνατή η εμφάνιση των αλλαγών σας."));
}

void frmSolve::cmdCurve_Click()
{
    auto& curve = Form::Get<frmDemandCurve>();
    curve.m_Store = m_chosen;
    curve.m_Data = m_Data;
    OpenExplaining(curve,
                   QCoreApplication::translate("frmSolve", "Δεν ήταν δυνατός ο υπολογισμός της καμπύλης ζήτησης."));
    if (IsLoaded())
        m_chosen = curve.Store();
}

void frmSolve::btnClose_Click()
{
    Unload();
}

void frmSolve::cmdShowPos_Click()
{
    // A database failure while filling the table, or its picture missing,
    // is told to the pupil; the table does not open and the results screen
    // stays as it was.
    try {
        Form::Get<frmPrevPososta>().Show(1);
    } catch (const RunTimeError& e) {
        MsgBox(
            LoadedWindow(), QMessageBox::Warning,
            QCoreApplication::translate("frmSolve", "Ο πίνακας των ποσοστών εξυπηρέτησης δεν μπόρεσε να ανοίξει.\n\n%1")
                .arg(e.Message()));
    }
}

void frmSolve::cmdExportToExcel_Click()
{
    ExportToExcel();
}

void frmSolve::cmdGraph_Click(int index)
{
    // The graph window reports its own picture errors; nothing else from it
    // may disturb the results screen.
    try {
        Form::Get<frmGraph>().mPic = static_cast<std::int16_t>(index);
        Form::Get<frmGraph>().Show(1);
    } catch (...) {
    }
}

void frmSolve::ExportToExcel()
{
    m_lastWorkbook.clear();
    // After a failed calculation the figures are zeros or half-filled: they
    // are not passed off as results.
    if (!m_computed) {
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmSolve",
                                           "Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι' αυτό δεν υπάρχουν "
                                           "στοιχεία για μεταφορά στο Excel."));
        return;
    }
    if (const std::optional<QString> missing = WorkbookWriterMissing()) {
        MsgBox(LoadedWindow(), QMessageBox::Warning, LoadResString(134) + QStringLiteral("\n\n") + *missing);
        return;
    }
    const std::optional<SavedWorkbook> saved = SaveResultsWorkbook(m_Initial, m_Final, Experiments());
    if (!saved) {
        MsgBox(LoadedWindow(), QMessageBox::Warning, LoadResString(134));
        return;
    }
    m_lastWorkbook = saved->path;
    // Whether the workbook opened is known only when the desktop's opener
    // answers; the pupil hears one message then, if anything needs saying.
    // The results screen may have been closed by that time.
    OpenWithDesktop(saved->path, [this, saved = *saved](OpenOutcome outcome) {
        const QString where =
            QCoreApplication::translate("frmSolve", "\n\nΤα στοιχεία αποθηκεύτηκαν στο αρχείο:\n%1").arg(saved.path);
        QWidget* parent = LoadedWindow();
        switch (outcome) {
        case OpenOutcome::NoOpener:
            MsgBox(parent, QMessageBox::Warning,
                   QCoreApplication::translate(
                       "frmSolve", "Το βιβλίο εργασίας δεν άνοιξε: δεν βρέθηκε πρόγραμμα που ανοίγει αρχεία.")
                       + where);
            break;
        case OpenOutcome::Failed:
            MsgBox(parent, QMessageBox::Warning,
                   QCoreApplication::translate("frmSolve",
                                               "Το βιβλίο εργασίας δεν άνοιξε: κανένα πρόγραμμα λογιστικών φύλλων "
                                               "δεν μπόρεσε να το ανοίξει.")
                       + where);
            break;
        case OpenOutcome::Opened:
            if (saved.fellBack)
                MsgBox(parent, QMessageBox::Information,
                       QCoreApplication::translate("frmSolve", "Δεν ήταν δυνατή η αποθήκευση στον φάκελο:\n%1")
                               .arg(saved.documents)
                           + where);
            break;
        }
    });
}
