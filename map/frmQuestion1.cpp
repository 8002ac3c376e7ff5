// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmQuestion1.h"
#include "Button.h"
#include "ProgramScreen.h"
#include "Skin.h"
#include "Strings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QCoreApplication>

void frmQuestion1::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("Image\\frmQuestion1.bmp"));
    // The window takes the picture's exact size.
    w->setFixedSize(Picture().size());

    lblCaption = NewCaption(w, 400);
    lblCaption->setText(QCoreApplication::translate("frmQuestion1", "Εξυπηρέτηση"));
    SetTitle(LoadResString(124) + QStringLiteral(": ") + lblCaption->text());

    Label2 = new QLabel(QCoreApplication::translate("frmQuestion1", "Υπολογισμός Εξυπηρέτησης σύμφωνα με"), w);
    // Between the two pictures at the ends of the card; the type gets
    // smaller (not below 10 points) rather than run over them.
    Label2->setGeometry(46, 34, 368, 48);
    Label2->setAlignment(Qt::AlignCenter);
    QFont f = Label2->font();
    f.setPointSize(12);
    f.setBold(true);
    while (f.pointSizeF() > 10.0 && QFontMetrics(f).horizontalAdvance(Label2->text()) > Label2->width() - 4)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    Label2->setFont(f);
    Label2->setStyleSheet(QStringLiteral("color: #1d3557; background: transparent;"));

    const Face faces[] = {Face::AnswerPopulation, Face::AnswerIncome};
    const QPoint places[] = {{17, 100}, {238, 100}};
    for (int i = 0; i < 2; ++i) {
        Button* b = NewButton(w, faces[i], places[i]);
        btnAn[i] = b;
        QObject::connect(b, &Button::Click, w, [this, i] { btnAn_Click(i); });
    }
    btnAn[0]->setFocus();

    // Centred on the screen.
    const QRect r = ProgramScreenRect();
    w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
}

void frmQuestion1::btnAn_Click(int index)
{
    m_Answer = static_cast<std::int16_t>(index);
    Unload();
}
