// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppPath.h"
#include "ImageFile.h"
#include "frmMap.h"
#include "BarControl.h"
#include "Button.h"
#include "ProgramScreen.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "Strings.h"
#include "ScreenFlow.h"
#include "frmChooseAction.h"
#include "frmMapType.h"
#include "mdlGeneral.h"

#include <QLabel>
#include <QMouseEvent>
#include <QCoreApplication>

namespace {
QString Help()
{
    return QCoreApplication::translate("frmMap", "Βοήθεια");
}
}

namespace {
// Calls back on every mouse move over the widget it watches and keeps the
// move from reaching the widget's parents.
class MapHoverFilter : public QObject {
public:
    MapHoverFilter(QObject* parent, std::function<void()> onMove) : QObject(parent), m_onMove(std::move(onMove)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Only mouse moves are handled. Returning false lets every other event reach the watched
        // widget.
        if (e->type() != QEvent::MouseMove)
            return false;
        m_onMove();
        // Returning true consumes the move, so frmMap::Form_Event never sees moves over the map
        // and does not clear the map's explanation.
        return true;
    }

private:
    std::function<void()> m_onMove;
};
}

// Builds the fixed 800×600 screen at the program screen's top-left corner. Mouse tracking on the
// window and the map lets moves without a pressed button reach Form_Event and the map's filter.
void frmMap::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmMap.bmp"));
    w->setFixedSize(800, 600);
    w->move(ProgramScreenRect().topLeft());
    w->setMouseTracking(true);

    lblCaption = NewCaption(w, 700);
    lblCaption->setText(LoadResString(117));
    SetTitle(lblCaption->text());

    PictureRegion1 = new QLabel(w);
    PictureRegion1->setGeometry(15, 25, 437, 514);
    PictureRegion1->setMouseTracking(true);
    // The map explains itself; its mouse moves stop here, so the window's
    // own handler (which empties the explanation) does not see them.
    PictureRegion1->installEventFilter(new MapHoverFilter(PictureRegion1, [this] {
        Explain(Help(), QCoreApplication::translate("frmMap", "Παρουσίαση του χάρτη εργασίας"));
    }));

    QFont bold = w->font();
    bold.setPointSize(12);
    bold.setBold(true);
    QFont plain = bold;
    plain.setBold(false);
    lblExplain = new QLabel(w);
    lblExplain->setGeometry(480, 66, 294, 50);
    lblExplain->setFont(bold);
    lblExplain->setWordWrap(true);
    lblExplain->setStyleSheet(QStringLiteral("color: #1d3557; background: transparent;"));
    lblExplain2 = new QLabel(w);
    lblExplain2->setGeometry(480, 118, 294, 250);
    lblExplain2->setFont(plain);
    lblExplain2->setWordWrap(true);
    lblExplain2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExplain2->setStyleSheet(QStringLiteral("color: #1d3557; background: transparent;"));
    // Both explanation labels let mouse moves pass to the window beneath. Hovering the text
    // therefore clears it like any other part of the window.
    for (QLabel* l : {lblExplain.data(), lblExplain2.data()})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    btnAnalyse = NewButton(w, Face::Analyse, {604, 396});
    btnCreateMap = NewButton(w, Face::CreateMap, {604, 445});
    btnBack = NewButton(w, Face::Back, {604, 494});
    btnHelp[1] = NewButton(w, Face::Help, {750, 3});
    btnClose = NewButton(w, Face::Close, {768, 3});

    // Pairs each button with its hover text and its click handler. btnClose shares btnBack_Click,
    // so closing behaves exactly like going back.
    const struct {
        Button* b;
        QString text;
        void (frmMap::*click)();
    } buttons[] = {
        {btnAnalyse, QCoreApplication::translate("frmMap", "Επιλογές ανάλυσης και εργασίας"),
         &frmMap::btnAnalyse_Click},
        {btnCreateMap,
         QCoreApplication::translate("frmMap", "Πατήστε για να δείτε ποιές πληροφορίες θα περιλαμβάνει ο χάρτης"),
         &frmMap::btnCreateMap_Click},
        {btnBack, QCoreApplication::translate("frmMap", "Πατήστε για να πάτε στην προηγούμενη φόρμα"),
         &frmMap::btnBack_Click},
        {btnClose, QCoreApplication::translate("frmMap", "Έξοδος από την φόρμα"), &frmMap::btnBack_Click},
        {btnHelp[1], QCoreApplication::translate("frmMap", "Αναλυτική βοήθεια"), &frmMap::btnHelp_Click},
    };
    for (const auto& e : buttons) {
        // The text is captured by value because the buttons table is local and is gone once
        // Form_Load returns.
        QObject::connect(e.b, &Button::MouseMove, w, [this, t = e.text] { Explain(Help(), t); });
        QObject::connect(e.b, &Button::Click, w, [this, c = e.click] { (this->*c)(); });
    }

    BarControl1 = new BarControl(w);
    BarControl1->setGeometry(0, 549, 800, 51);

    // The screen opens with an empty explanation; the first mouse move over the window fills in
    // the heading.
    lblExplain->clear();
    lblExplain2->clear();
}

// Any mouse move that reaches the window shows the help heading over an empty text. Returning
// false leaves the event to its normal handling.
bool frmMap::Form_Event(QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        Explain(Help(), QString());
    return false;
}

void frmMap::Explain(const QString& heading, const QString& text)
{
    // lblExplain is a QPointer, so it is null before Form_Load has run or after the label is gone.
    if (!lblExplain)
        return;
    lblExplain->setText(heading);
    lblExplain2->setText(text);
}

void frmMap::Form_Activate()
{
    // Every activation reloads the map, so a layer change made while the window was inactive shows
    // up.
    LoadMap();
}

void frmMap::Form_DO()
{
    Form_Activate();
}

void frmMap::LetPicturesGo()
{
    FormWindow* w = LoadedWindow();
    if (!w)
        return;
    // A covered window is still painted when something asks it to; with its
    // updates off nothing reads the pictures back before the cover goes.
    w->setUpdatesEnabled(false);
    LetPictureGo();
    if (PictureRegion1)
        PictureRegion1->clear();
}

void frmMap::TakeBackPictures()
{
    FormWindow* w = LoadedWindow();
    if (!w)
        return;
    // A failure to load is raised later, once the program is idle, so the updates below are
    // switched back on in any case.
    try {
        LoadMap();
    } catch (const RunTimeError& e) {
        RaiseWhenIdle(e);
    }
    // Paints the whole screen again, reading the background picture back.
    w->setUpdatesEnabled(true);
}

void frmMap::LoadMap()
{
    if (!PictureRegion1)
        return;
    // g_MapLayers is the bit sum of the ticked layers (1 buildings, 2 zones, 4 stores). For
    // example, buildings and stores give 1+4 = 5, which selects g_MapFiles.at(5).
    const QString relative = QStringLiteral("\\Image\\Maps\\") + g_MapFiles.at(g_MapLayers);
    const QImage map = LoadPicture(relative);
    // Drawn larger, the label shows the map's twice-as-large drawing in the
    // same place and size.
    const QImage sharp = ReadSharpVariant(AppFileInLanguage(relative), map.size());
    // When no sharper variant can be read, the ordinary map is shown.
    PictureRegion1->setPixmap(QPixmap::fromImage(sharp.isNull() ? map : sharp));
}

void frmMap::PlacePopup(Form& popup)
{
    // The pop-up is loaded first, so its window already has the fixed size set in its Form_Load
    // before its height is used below. For example, frmMapType's 140-pixel height is subtracted
    // from the button's bottom edge.
    popup.Load();
    QWidget* p = popup.Window();
    const QWidget* w = Window();
    const int left = w->x() + btnCreateMap->x();
    const int top = w->y() + btnCreateMap->y() + btnCreateMap->height() - p->height();
    p->move(left, top);
    popup.Show(0);
}

void frmMap::btnCreateMap_Click()
{
    Explain(LoadResString(101), LoadResString(102));
    PlacePopup(Form::Get<frmMapType>());
}

void frmMap::btnAnalyse_Click()
{
    Explain(LoadResString(103), LoadResString(104));
    PlacePopup(Form::Get<frmChooseAction>());
}

void frmMap::btnBack_Click()
{
    // The flow is told to go home while this screen still exists; only then does the screen
    // unload.
    Flow().HomeRequested();
    Unload();
}

void frmMap::btnHelp_Click()
{
    Flow().HelpRequested(QStringLiteral("map.htm"));
}
