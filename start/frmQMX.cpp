// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmQMX.h"
#include "ProgramScreen.h"
#include "mdlForms.h"

#include <QMouseEvent>
#include <QCoreApplication>

void frmQMX::Form_Load()
{
    FormWindow* w = Window();
    w->setFixedSize(800, 600);
    SetTitle(QCoreApplication::translate("frmQMX", "Η πόλη τη νύχτα"));
    // Out of sight above the program's screen, from where it slides down.
    const QRect screen = ProgramScreenRect();
    w->move(screen.x(), screen.y() + TwipsToPixels(-12000));
    try {
        SetPicture(QStringLiteral("\\sys20.qmx"));
    } catch (...) {
        // A missing picture leaves an empty window that still slides.
        SetPicture(QImage());
    }
}

void frmQMX::Form_Activate()
{
    SlideForm(*this, 2);
}

bool frmQMX::Form_Event(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Form_Click();
        return true;
    }
    return false;
}

void frmQMX::Form_Click()
{
    SlideForm(*this, 2, 12000);
    Unload();
}
