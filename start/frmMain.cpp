// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMain.h"
#include "AppPath.h"
#include "BarControl.h"
#include "Button.h"
#include "HotSpot.h"
#include "ProgramScreen.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "Strings.h"
#include "frmAction.h"
#include "ScreenFlow.h"
#include "frmQMX.h"
#include "mdlGeneral.h"
#include "mdlMAIN.h"

#include <QLabel>
#include <QCoreApplication>
#include "MsgBox.h"

void frmMain::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(PictureFile());
    const QPoint corner = ProgramScreenRect().topLeft();
    w->setGeometry(corner.x(), corner.y(), TwipsToPixels(12000), TwipsToPixels(9000));
    w->setFixedSize(800, 600);
    // Key preview lets Form_KeyDown and Form_KeyPress see the keys that the two hidden sequences
    // count, whichever control has the focus.
    SetKeyPreview(true);

    lblCaption = NewCaption(w, 730);
    lblCaption->setText(LoadResString(115) + QLatin1Char(' ') + LoadResString(116));
    SetTitle(lblCaption->text());
    lblCaption->setToolTip(QStringLiteral("Hallo"));

    btnInfo = NewButton(w, Face::Info, {732, 3}, false);
    btnHelp[1] = NewButton(w, Face::Help, {750, 3});
    btnClose = NewButton(w, Face::Close, {768, 3});
    // With the window as the context object, Qt drops these connections when the window is
    // destroyed.
    QObject::connect(btnInfo, &Button::Click, w, [this] { btnInfo_Click(); });
    QObject::connect(btnHelp[1], &Button::Click, w, [this] { btnHelp_Click(); });
    QObject::connect(btnClose, &Button::Click, w, [this] { btnClose_Click(); });

    Image1 = new HotSpot(w, {26, 97, 205, 245});
    Image1->setToolTip(QCoreApplication::translate("frmMain", "Ο χάρτης της πόλης"));
    Image1->setAccessibleName(Image1->toolTip());
    Image1->setAccessibleDescription(QCoreApplication::translate("frmMain", "Ανοίγει την οθόνη του χάρτη"));
    Image2 = new HotSpot(w, {484, 297, 63, 63});
    Image2->setToolTip(QCoreApplication::translate("frmMain", "Βίντεο: η πόλη και τα πολυκαταστήματά της"));
    Image2->setAccessibleName(Image2->toolTip());
    QObject::connect(Image1, &HotSpot::Click, w, [this] { Image1_Click(); });
    QObject::connect(Image2, &HotSpot::Click, w, [this] { Image2_Click(); });

    BarControl1 = new BarControl(w);
    BarControl1->setGeometry(0, 549, 800, 51);

    // Tab goes from the town to the video, the three icons, then the toolbar.
    QWidget::setTabOrder(Image1, Image2);
    QWidget::setTabOrder(Image2, btnInfo);
    QWidget::setTabOrder(btnInfo, btnHelp[1]);
    QWidget::setTabOrder(btnHelp[1], btnClose);
}

IVideoPlayer* frmMain::MediaPlayer1()
{
    // Made on first use (the first click on the video): creating the media
    // player starts the multimedia back-end with its audio and video
    // plug-ins, which the screen does not need until then.
    if (!m_player && IsLoaded()) {
        // The player's widget sits on this window and stays hidden until
        // MediaPlayer1_PlayStateChange reports state 1 or 2.
        m_player = MakeVideoPlayer(Window());
        m_player->Widget()->hide();
        // Both callbacks capture this; they live only as long as m_player, which Form_Unload
        // resets.
        m_player->PlayStateChange = [this](int o, int n) { MediaPlayer1_PlayStateChange(o, n); };
        m_player->Error = [this](int number, const QString& d) { ShowPlayerError(number, d); };
    }
    return m_player.get();
}

void frmMain::Form_Unload()
{
    // Unloading the window ends playback.
    if (m_player)
        m_player->Stop();
    // Destroying the player here means the next load makes a fresh one on its first video click,
    // because MediaPlayer1 builds one only while the screen is loaded.
    m_player.reset();
}

void frmMain::Form_QueryClose()
{
    // Closing the main window through the window system ends the program.
    UnloadAllForms();
}

void frmMain::Image1_Click()
{
    Flow().MapRequested();
    Unload();
}

void frmMain::Image2_Click()
{
    try {
        IVideoPlayer* player = MediaPlayer1();
        QWidget* v = player->Widget();
        v->resize(400, 300);
        player->SetShowControls(false);
        player->Play(AppFileInLanguage(QStringLiteral("Video\\magazia.avi")));
    } catch (const RunTimeError& e) {
        ShowPlayerError(e.Number(), e.Description());
    }
}

void frmMain::ShowPlayerError(int number, const QString& description)
{
    // Hiding the widget first keeps an empty video frame from staying over the screen behind the
    // message box.
    if (m_player)
        m_player->Widget()->hide();
    MsgBox(Window(), QMessageBox::Critical, QString::number(number) + QLatin1Char(' ') + description);
}

void frmMain::MediaPlayer1_PlayStateChange(int, int newState)
{
    if (!m_player)
        return;
    QWidget* v = m_player->Widget();
    // State 0 hides the video. States 1 and 2 centre it in the window: an 800x600 window with the
    // 400x300 widget puts it at (200, 150).
    if (newState == 0) {
        v->hide();
    } else if (newState == 1 || newState == 2) {
        const QWidget* w = Window();
        v->move(w->width() / 2 - v->width() / 2, w->height() / 2 - v->height() / 2);
        v->show();
        v->raise();
    }
}

void frmMain::btnHelp_Click()
{
    Flow().HelpRequested(QStringLiteral("main.htm"));
}

void frmMain::btnInfo_Click()
{
    Form::Get<frmAction>().Show(0);
}

void frmMain::btnClose_Click()
{
    UnloadAllForms();
}

void frmMain::Form_KeyDown(int keyCode, int shift)
{
    // Key code 16 is Shift. A Tab that arrives with the Shift bit (1) set turns the -1 back to 0
    // before Form_KeyPress sees it, so Shift+Tab only moves the focus.
    if (keyCode == 16)
        m_KeyCount = -1;
    // Shift pressed, let go, then Tab opens the information window; Tab
    // with Shift still held is the way back through the controls.
    if (keyCode == 9 && (shift & 1))
        m_KeyCount = 0;
}

void frmMain::Form_KeyPress(int k)
{
    // -1 survives only when Shift went down and no Shift+Tab followed. The next character is then
    // checked for Tab, and the count restarts from 0 in every case.
    if (m_KeyCount == -1) {
        if (k == 9)
            Form::Get<frmAction>().Show(0);
        m_KeyCount = 0;
    }
    // Every T or V adds one and any other character resets the count. On the tenth press a T opens
    // frmQMX and resets. A V as the tenth leaves the count at 10, so the next T, at 11, opens it.
    if (k == FirstLetter || k == SecondLetter) {
        ++m_KeyCount;
        if (m_KeyCount >= 10 && k == FirstLetter) {
            m_KeyCount = 0;
            Form::Get<frmQMX>().Show(0);
        }
    } else {
        m_KeyCount = 0;
    }
}
