// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"
#include "VideoPlayer.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

class BarControl;
class Button;
class HotSpot;
class QLabel;

// The main screen: the town picture with its two hot spots (map screen and
// video), help, information and close buttons, the toolbar, and two hidden
// key sequences.
class frmMain : public Form {
public:
    frmMain() : Form(QStringLiteral("frmMain")) {}

    // The screen's picture, which the start reads ahead (see StartUp).
    static QString PictureFile() { return QStringLiteral("\\Image\\frmmain.bmp"); }

    // The two letters of the hidden sequence that opens the hidden picture
    // screen: ten presses of them in any mix, the tenth being the first
    // letter. Compared as capitals only ('T' for Telvor, 'V' for version),
    // so they are typed with Caps Lock: a Shift press starts the count again.
    static constexpr int FirstLetter = 'T';
    static constexpr int SecondLetter = 'V';

    // Counts presses of the hidden letters; -1 right after Shift went down.
    // Kept while the window is unloaded.
    std::int32_t m_KeyCount = 0;

    // Controls, present while the screen is loaded.
    QPointer<QLabel> lblCaption;
    QPointer<Button> btnInfo;
    std::array<QPointer<Button>, 2> btnHelp; // only btnHelp(1) exists
    QPointer<Button> btnClose;
    QPointer<HotSpot> Image1;
    QPointer<HotSpot> Image2;
    QPointer<BarControl> BarControl1;
    // The media player, made on first use; null while the screen is unloaded.
    IVideoPlayer* MediaPlayer1();
    bool HasMediaPlayer() const { return m_player != nullptr; }

    void Image1_Click();
    void Image2_Click();
    void btnHelp_Click();
    void btnInfo_Click();
    void btnClose_Click();
    void MediaPlayer1_PlayStateChange(int oldState, int newState);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_QueryClose() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_KeyPress(int keyAscii) override;

private:
    void ShowPlayerError(int number, const QString& description);
    std::unique_ptr<IVideoPlayer> m_player;
};
