// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAction.h"
#include "Button.h"
#include "ProgramScreen.h"
#include "RunTimeError.h"
#include <QCoreApplication>

void frmAction::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmLogo.bmp"));
    w->setFixedSize(Picture().size());
    SetTitle(QCoreApplication::translate("frmAction", "Πληροφορίες: οι πέντε παράμετροι"));
    // Topmost, centred on the screen.
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QRect g = ProgramScreenRect();
    w->move(g.x() + (g.width() - w->width()) / 2, g.y() + (g.height() - w->height()) / 2);

    // Five placeholders without pictures over the parameter chips of the
    // logo picture: they show nothing and handle nothing.
    // A screen reader names them by the parameter under each.
    QPointer<Button>* placeholders[] = {&btnPlithismos, &tbnEisodima, &btnPrice, &btnEpoxikotita, &Category};
    const QString names[] = {QCoreApplication::translate("frmAction", "Πληθυσμός"),
                             QCoreApplication::translate("frmAction", "Εισόδημα"),
                             QCoreApplication::translate("frmAction", "Τιμή Προϊόντος"),
                             QCoreApplication::translate("frmAction", "Εποχικότητα"),
                             QCoreApplication::translate("frmAction", "Κατηγορία Πολυκαταστήματος")};
    for (int i = 0; i < 5; ++i) {
        *placeholders[i] = new Button(w);
        (*placeholders[i])->setGeometry(174, 58 + 43 * i, 212, 34);
        (*placeholders[i])->setAccessibleName(names[i]);
    }

    Timer1 = new QTimer(w);
    Timer1->setInterval(100);
    QObject::connect(Timer1, &QTimer::timeout, w, GuardedSlot([this] { Timer1_Timer(); }));
    m_Ticks = 0;
}

void frmAction::Form_Activate()
{
    if (Timer1)
        Timer1->start();
}

void frmAction::Timer1_Timer()
{
    m_Ticks += 1;
    if (m_Ticks > 14)
        Unload();
}
