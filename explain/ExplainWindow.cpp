// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExplainWindow.h"
#include "ExplainParts.h"

#include "Button.h"
#include "ProgramScreen.h"
#include "Skin.h"

#include <QLabel>

void ExplainWindow::Form_Load()
{
    FormWindow* w = Window();
    if (!m_frame.picture.isEmpty()) {
        SetPicture(m_frame.picture);
        w->setFixedSize(Picture().size());
    }
    if (m_frame.band) {
        lblCaption =
            NewCaption(w, m_frame.captionWidth > 0 ? m_frame.captionWidth : w->width() - 40, m_frame.captionAt);
        const QPoint closeAt = m_frame.closeAt.x() >= 0 ? m_frame.closeAt : QPoint(w->width() - 22, 3);
        btnClose = NewButton(w, Face::Close, closeAt);
        QObject::connect(btnClose, &Button::Click, w, [this] { btnClose_Click(); });
    }
    CloseOnEscape();
    // Placed as soon as it has its size, before its content takes the
    // focus: a window moved after that came up with the keyboard elsewhere.
    if (!m_frame.picture.isEmpty())
        Place(w);

    Explain_Load(w);

    if (m_frame.picture.isEmpty())
        Place(w);
}

void ExplainWindow::Place(QWidget* w) const
{
    if (m_frame.overOwner) {
        explain::CentreOnOwner(w);
    } else {
        const QRect r = ProgramScreenRect();
        w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
    }
}

void ExplainWindow::SetCaption(const QString& text)
{
    if (lblCaption)
        lblCaption->setText(text);
    SetTitle(text);
}

void ExplainWindow::btnClose_Click()
{
    Unload();
}
