// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageFile.h"
#include "frmGraph.h"

#include "ProgramScreen.h"
#include "RunTimeError.h"
#include "Skin.h"

#include <QGuiApplication>
#include "MsgBox.h"
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QCoreApplication>

namespace {
constexpr int Border = 1; // the fixed single-line frame
}

ExplainWindow::Frame frmGraph::PlainFrame()
{
    Frame f;
    f.band = false;
    f.overOwner = false;
    return f;
}

void frmGraph::Explain_Load(FormWindow* w)
{
    try {
        SetPicture(mPic == 0 ? QStringLiteral("\\Image\\graph1.bmp") : QStringLiteral("\\Image\\graph2.bmp"));
    } catch (const RunTimeError&) {
        MsgBox(nullptr, QMessageBox::Information,
               QCoreApplication::translate("frmGraph", "Η εικόνα του γραφήματος δεν μπόρεσε να φορτωθεί."));
        throw;
    }
    // The drawing area is the picture; the frame lies around it.
    const QSize area = Picture().size();
    w->setFixedSize(area + QSize(2 * Border, 2 * Border));
    w->setContentsMargins(Border, Border, Border, Border);

    cmdClose = new QPushButton(QCoreApplication::translate("frmGraph", "Κλείσιμο"), w);
    cmdClose->resize(TwipsToPixels(945), TwipsToPixels(345));
    cmdClose->move(Border + area.width() - TwipsToPixels(75) - cmdClose->width(), Border + TwipsToPixels(75));
    cmdClose->setFont(skin::Font(8));
    QObject::connect(cmdClose, &QPushButton::clicked, w, GuardedSlot([this] { cmdClose_Click(); }));
    cmdClose->setAutoDefault(true); // Enter closes, as Space does
    cmdClose->setFocus();

    // Named after the button that opened it on the results screen.
    SetCaption(QCoreApplication::translate("frmGraph", "Γράφημα: ")
               + (mPic == 0 ? QCoreApplication::translate("frmGraph", "Τιμές Προϊόντος")
                            : QCoreApplication::translate("frmGraph", "Εισόδημα")));
}

void frmGraph::Form_Paint(QPainter& p)
{
    // The window paints the picture at its corner; draw it again inside the
    // frame, then the frame itself.
    DrawPicture(p, QPointF(Border, Border), Picture(), SharpPicture());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, Window()->width() - 1, Window()->height() - 1);
}

void frmGraph::cmdClose_Click()
{
    Unload();
}
