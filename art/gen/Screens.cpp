// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Background pictures of the screens and dialogs. Each leaves room for the
// controls the screen lays over it: captions on the title band, cards under
// maps, charts and tables, a quiet surface under the buttons.
#include "Faces.h"
#include "Icons.h"
#include "Pictures.h"
#include "Style.h"
#include "TownArt.h"

#include <QPainterPath>

namespace art {

namespace {

QImage Screen(int w, int h, int band = 22)
{
    QImage img = Canvas(w, h);
    QPainter p(&img);
    PaintSurface(p, QRectF(0, 0, w, h));
    PaintTitleBand(p, w, band);
    PaintWindowFrame(p, QRectF(0, 0, w, h));
    return img;
}

// A card with a coloured heading strip and an icon, for explanations.
void HeadedCard(QPainter& p, const QRectF& r, const QString& heading, Icon icon)
{
    PaintCard(p, r, 8);
    p.save();
    Smooth(p);
    QPainterPath card;
    card.addRoundedRect(r.adjusted(1, 1, -1, -1), 7, 7);
    QPainterPath strip;
    strip.addRect(QRectF(r.left(), r.top(), r.width(), 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xec, 0xf7));
    p.drawPath(card.intersected(strip));
    p.fillRect(QRectF(r.left() + 1, r.top() + 26, r.width() - 2, 1), pal::cardEdge);
    DrawIcon(p, icon, QRectF(r.left() + 9, r.top() + 5, 16, 16), pal::bandLight);
    p.setFont(Font(12, true));
    p.setPen(pal::band);
    p.drawText(QRectF(r.left() + 32, r.top(), r.width() - 40, 26), Qt::AlignVCenter | Qt::AlignLeft, heading);
    p.restore();
}

// The flat card under a column of screen command buttons.
void ButtonShelf(QPainter& p, const QRectF& r)
{
    PaintCard(p, r, 10);
}

QImage FrmMap()
{
    QImage img = Screen(800, 600);
    QPainter p(&img);
    Smooth(p);
    // Map panel at (15, 25), 437x514: a card frame around it.
    PaintCard(p, QRectF(11, 27, 445, 518), 6);
    p.fillRect(QRectF(15, 25 + 4, 437, 514 - 4), pal::land);
    // The explanation card: lblExplain at (480, 66), lblExplain2 below it to y 368.
    HeadedCard(p, QRectF(468, 36, 318, 340), Say("Εξηγήσεις", "Explanations"), Icon::Info);
    // The map's legend, left of the buttons.
    const QRectF legend(463, 392, 122, 148);
    PaintCard(p, legend, 8);
    p.setFont(Font(11, true));
    p.setPen(pal::band);
    p.drawText(QRectF(legend.left() + 10, legend.top() + 6, 104, 20), Qt::AlignVCenter | Qt::AlignLeft,
               Say("Υπόμνημα", "Key"));
    struct Key {
        QColor c;
        QString t;
        int shape;
    };
    const Key keys[5] = {{pal::block, Say("Κτίρια", "Buildings"), 0},
                         {pal::park, Say("Πάρκα", "Parks"), 0},
                         {pal::water, Say("Νερό", "Water"), 0},
                         {ZoneColor(1), Say("Γειτονιά", "Zone"), 1},
                         {pal::store, Say("Κατάστημα", "Store"), 2}};
    for (int i = 0; i < 5; ++i) {
        const QRectF sw(legend.left() + 10, legend.top() + 32 + i * 22, 18, 14);
        p.setPen(QPen(i == 3 ? ZoneColor(1).darker(150) : pal::cardEdge, 1, i == 3 ? Qt::DashLine : Qt::SolidLine));
        QColor fill = keys[i].c;
        if (i == 3)
            fill.setAlphaF(0.5);
        p.setBrush(fill);
        if (keys[i].shape == 2)
            p.drawEllipse(QRectF(sw.center().x() - 7, sw.center().y() - 7, 14, 14));
        else
            p.drawRoundedRect(sw, 3, 3);
        p.setPen(pal::ink);
        p.setFont(Font(11));
        p.drawText(QRectF(sw.right() + 6, sw.top() - 3, 80, 20), Qt::AlignVCenter | Qt::AlignLeft, keys[i].t);
    }
    ButtonShelf(p, QRectF(594, 386, 200, 160));
    p.end();
    return img;
}

QImage FrmAnalyze()
{
    QImage img = Screen(800, 600);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(11, 27, 445, 518), 6);
    p.fillRect(QRectF(15, 25 + 4, 437, 514 - 4), Qt::white);
    // Cards under the two charts; a faint chart sketch shows when they are hidden.
    for (const QRectF& r : {QRectF(462, 27, 325, 174), QRectF(463, 205, 325, 174)}) {
        PaintCard(p, r, 6);
        DrawIcon(p, Icon::Chart, QRectF(r.center().x() - 30, r.center().y() - 26, 60, 60), QColor(0xe4, 0xea, 0xf2));
    }
    ButtonShelf(p, QRectF(594, 387, 200, 160));
    // A tip for the pupil beside the buttons.
    const QRectF tip(463, 392, 122, 148);
    PaintCard(p, tip, 8);
    DrawIcon(p, Icon::Info, QRectF(tip.left() + 10, tip.top() + 10, 16, 16), pal::bandLight);
    p.setFont(Font(11, true));
    p.setPen(pal::band);
    p.drawText(QRectF(tip.left() + 30, tip.top() + 8, 88, 20), Qt::AlignVCenter | Qt::AlignLeft,
               Say("Συμβουλή", "Tip"));
    p.setFont(Font(11));
    p.setPen(pal::ink);
    p.drawText(tip.adjusted(9, 34, -7, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               Say("Κάντε κλικ σε μια γειτονιά ή σε ένα πολυκατάστημα του χάρτη για να αλλάξετε τα στοιχεία του.",
                   "Click a neighbourhood or a store on the map to change its numbers."));
    p.end();
    return img;
}

QImage FrmChooseAction()
{
    QImage img = Screen(249, 230, 26);
    QPainter p(&img);
    Smooth(p);
    // Five choice buttons (205x30) at x 22, tops 34, 71, 107, 144, 181.
    p.setPen(QPen(pal::cardEdge, 1));
    p.drawLine(QPointF(22, 219.5), QPointF(227, 219.5));
    p.end();
    return img;
}

QImage FrmChooseType()
{
    QImage img = Screen(335, 140);
    QPainter p(&img);
    Smooth(p);
    DrawTextShadowed(p, QRectF(10, 0, 300, 22), Qt::AlignVCenter | Qt::AlignLeft,
                     Say("Πληροφορίες του χάρτη", "Map information"), Font(13, true), Qt::white, QColor(0, 0, 0, 90));
    struct Row {
        QString name;
        QString hint;
        Icon icon;
    };
    const Row rows[3] = {
        {Say("Κτίρια", "Buildings"), Say("δρόμοι, οικοδομικά τετράγωνα, πάρκα", "streets, blocks, parks"), Icon::Home},
        {Say("Ζώνες", "Zones"), Say("οι επτά γειτονιές Γ1 - Γ7", "the seven neighbourhoods N1 - N7"), Icon::Layers},
        {Say("Πολυκαταστήματα", "Stores"), Say("τα πέντε καταστήματα Π1 - Π5", "the five stores S1 - S5"), Icon::Store},
    };
    for (int i = 0; i < 3; ++i) {
        const double top = 32 + i * 34;
        // Check box CheckMap(i) is 24x24 at (22, top); its name to the right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawRoundedRect(QRectF(14, top - 4, 307, 32), 6, 6);
        p.setFont(Font(14, true));
        p.setPen(pal::ink);
        p.drawText(QRectF(56, top - 4, 200, 18), Qt::AlignLeft | Qt::AlignVCenter, rows[i].name);
        p.setFont(Font(11));
        p.setPen(pal::inkSoft);
        p.drawText(QRectF(56, top + 12, 240, 16), Qt::AlignLeft | Qt::AlignVCenter, rows[i].hint);
        DrawIcon(p, rows[i].icon, QRectF(293, top, 22, 22), pal::bandLight);
    }
    p.end();
    return img;
}

QImage FrmQuestion1()
{
    QImage img = Screen(460, 150);
    QPainter p(&img);
    Smooth(p);
    // Label2 (bold 12 pt) runs centred at about y 40..70; btnAn(0) at (17, 100), btnAn(1) at (238, 100).
    PaintCard(p, QRectF(12, 34, 436, 48), 8);
    DrawIcon(p, Icon::Store, QRectF(22, 44, 28, 28), QColor(0xe0, 0x1b, 0x24, 60));
    DrawIcon(p, Icon::Store, QRectF(410, 44, 28, 28), QColor(0xe0, 0x1b, 0x24, 60));
    p.end();
    return img;
}

QImage FrmSolve()
{
    QImage img = Screen(672, 550, 24);
    QPainter p(&img);
    Smooth(p);
    // Table card: heading at (103, 78), column headings at 116..119, rows from 137,
    // level marks at x 546.
    PaintCard(p, QRectF(84, 64, 512, 232), 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xec, 0xf7));
    p.drawRect(QRectF(100, 110, 484, 26));
    DrawIcon(p, Icon::Results, QRectF(560, 72, 26, 26), QColor(0xc8, 0xd6, 0xe6));
    // Two chart cards, captions at y 325 above them.
    PaintCard(p, QRectF(11, 318, 330, 226), 8);
    PaintCard(p, QRectF(343, 318, 327, 226), 8);
    p.end();
    return img;
}

QImage FrmPrevPososta()
{
    QImage img = Screen(494, 206);
    QPainter p(&img);
    Smooth(p);
    // Column headings at top 40 (x 92..429), row headings at (53, 64), values below.
    PaintCard(p, QRectF(40, 32, 404, 166), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xec, 0xf7));
    p.drawRect(QRectF(86, 37, 352, 22));
    p.drawRect(QRectF(46, 62, 40, 128));
    p.end();
    return img;
}

// The three windows that explain the results: where a store's figures come
// from, the pupil's experiments and the demand curve. A row of store
// choices under the title band, then cards for the table and the charts.
QImage FrmBreakdown()
{
    QImage img = Screen(600, 368);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(10, 60, 292, 270), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xec, 0xf7));
    p.drawRect(QRectF(16, 66, 280, 22));
    PaintCard(p, QRectF(310, 60, 280, 270), 8);
    p.end();
    return img;
}

QImage FrmExperiments()
{
    QImage img = Screen(660, 340);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(10, 30, 640, 300), 8);
    p.end();
    return img;
}

// The worksheet dialog: the pupil's name on a card, the two buttons 80x30
// below it at (220, 150) and (310, 150).
QImage FrmWorksheet()
{
    QImage img = Screen(420, 196);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(12, 32, 396, 104), 8);
    p.end();
    return img;
}

// The pupil's saved work: a table card, the buttons under it at y 300.
QImage FrmMyWork()
{
    QImage img = Screen(600, 346);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(10, 30, 580, 262), 8);
    p.end();
    return img;
}

QImage FrmDemandCurve()
{
    QImage img = Screen(560, 390);
    QPainter p(&img);
    Smooth(p);
    PaintCard(p, QRectF(10, 60, 540, 320), 8);
    p.end();
    return img;
}

QImage FrmHelp()
{
    QImage img = Screen(590, 480, 24);
    QPainter p(&img);
    Smooth(p);
    // Browser at (14, 28), 572x438.
    PaintCard(p, QRectF(11, 26, 578 - 2, 443), 6);
    p.end();
    return img;
}

QImage Dialog(Icon icon, bool percent)
{
    QImage img = Screen(320, 180, 24);
    QPainter p(&img);
    Smooth(p);
    // Input in the middle (text box about 150x30 at (110, 62)), buttons 80x30 at
    // (18, 136), (120, 136), (222, 136).
    PaintCard(p, QRectF(16, 40, 288, 78), 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xec, 0xf7));
    p.drawEllipse(QRectF(30, 53, 52, 52));
    DrawIcon(p, icon, QRectF(41, 64, 30, 30), pal::bandLight);
    if (percent) {
        p.setFont(Font(11));
        p.setPen(pal::inkSoft);
    }
    p.setPen(QPen(pal::cardEdge, 1));
    p.drawLine(QPointF(16, 127.5), QPointF(304, 127.5));
    p.end();
    return img;
}

} // namespace

void WriteScreens(Output& out, const Town& town)
{
    // The backgrounds with words on them, in every language.
    out.ProgramPicture(QStringLiteral("Image/frmmain.bmp"), MainScreen(town));
    out.ProgramPicture(QStringLiteral("Image/frmMap.bmp"), FrmMap());
    out.ProgramPicture(QStringLiteral("Image/frmAnalyze.bmp"), FrmAnalyze());
    out.ProgramPicture(QStringLiteral("Image/frmChooseType.bmp"), FrmChooseType());
    if (Output::Translating())
        return;
    out.ProgramPicture(QStringLiteral("Image/frmChooseAction.bmp"), FrmChooseAction());
    out.ProgramPicture(QStringLiteral("Image/frmQuestion1.bmp"), FrmQuestion1());
    out.ProgramPicture(QStringLiteral("Image/frmSolve.bmp"), FrmSolve());
    out.ProgramPicture(QStringLiteral("Image/frmPrevPososta.bmp"), FrmPrevPososta());
    out.ProgramPicture(QStringLiteral("Image/frmBreakdown.bmp"), FrmBreakdown());
    out.ProgramPicture(QStringLiteral("Image/frmExperiments.bmp"), FrmExperiments());
    out.ProgramPicture(QStringLiteral("Image/frmDemandCurve.bmp"), FrmDemandCurve());
    out.ProgramPicture(QStringLiteral("Image/frmWorksheet.bmp"), FrmWorksheet());
    out.ProgramPicture(QStringLiteral("Image/frmMyWork.bmp"), FrmMyWork());
    out.ProgramPicture(QStringLiteral("Image/frmhelp.bmp"), FrmHelp());
    out.ProgramPicture(QStringLiteral("Image/frmGetPlithismo.bmp"), Dialog(Icon::People, false));
    out.ProgramPicture(QStringLiteral("Image/frmGetPlithismoPerc.bmp"), Dialog(Icon::Percent, true));
    out.ProgramPicture(QStringLiteral("Image/frmIncomeinput.bmp"), Dialog(Icon::Coins, false));
    out.ProgramPicture(QStringLiteral("Image/frmPriceInput.bmp"), Dialog(Icon::Tag, false));
    out.ProgramPicture(QStringLiteral("Image/frmSuperCat.bmp"), Dialog(Icon::Store, false));
}

} // namespace art
