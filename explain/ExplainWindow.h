// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame of every window that explains the results (where a store's
// figures come from, the pupil's changes, the demand curve, the service
// percentages, the pictures of the price analysis): the background picture
// that sizes the window, the caption on its title band with the close icon
// at the band's end, Escape to close, and its place in the middle of the
// window that opened it. A window of this kind builds only what it explains
// (its table, its chart) in Explain_Load and names itself with SetCaption.
// Modal; when it closes the keyboard goes back to the window that opened it
// (Form::Show).
#include "Form.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class Button;
class QLabel;

class ExplainWindow : public Form {
public:
    struct Frame {
        // The background picture (a name in the program folder); the window
        // takes its size. Empty: the window sets its picture and size itself.
        QString picture;
        // A caption and a close icon on a title band along the top; a window
        // without one brings its own way to close.
        bool band = true;
        QPoint captionAt{8, 3};
        // 0: the window's width less the close icon's end of the band.
        int captionWidth = 0;
        // (-1, -1): at the band's right end.
        QPoint closeAt{-1, -1};
        // In the middle of the window that opened it, or of the program's
        // screen.
        bool overOwner = true;
    };

    ExplainWindow(QString name, Frame frame) : Form(std::move(name)), m_frame(std::move(frame)) {}

    QPointer<QLabel> lblCaption;
    QPointer<Button> btnClose;

    void btnClose_Click();

protected:
    // The window's own content, on the window with its frame built.
    virtual void Explain_Load(FormWindow* w) = 0;
    // The caption on the band, which is the window's title as well.
    void SetCaption(const QString& text);

private:
    void Form_Load() final;
    // In the middle of the opener or of the screen, once the window has its
    // size.
    void Place(QWidget* w) const;
    Frame m_frame;
};
