// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The bottom toolbar: its 800x60 strip with the five buttons released, and
// the pressed look of each button at the size of its picture area.
#include "Icons.h"
#include "Pictures.h"
#include "Style.h"

namespace art {

namespace {

struct BarButton {
    QRect rect; // imgBtn(i) place and size
    Icon icon;
    const char* greek; // caption, none when null
    const char* english;
    QString Caption() const { return greek ? Say(greek, english) : QString(); }
};

const BarButton kButtons[5] = {
    {QRect(19, 11, 101, 39), Icon::Help, "Βοήθεια", "Help"},
    {QRect(200, 10, 95, 44), Icon::Home, "Αρχική", "Home"},
    {QRect(386, 10, 52, 41), Icon::Tools, nullptr, nullptr},
    {QRect(569, 10, 103, 41), Icon::App, "Εφαρμογή", "Program"},
    {QRect(739, 11, 53, 35), Icon::Exit, nullptr, nullptr},
};

// The screens show the strip 51 pixels high, framed one pixel inside: each
// button is drawn within its picture area but ends by y 47 so none is cut.
QRectF VisibleRect(const QRect& area)
{
    return QRectF(area.left(), area.top(), area.width(), qMin(area.bottom() + 1, 47) - area.top());
}

void PaintBarButton(QPainter& p, const BarButton& b, bool pressed)
{
    const QRectF r = VisibleRect(b.rect);
    PaintAccentButton(p, r, pressed, 8);
    const QRectF face = pressed ? r.adjusted(1, 1, 0, 0) : r.adjusted(0, 0, -1, -1);
    const double side = qMin(22.0, face.height() - 12);
    const QString caption = b.Caption();
    if (caption.isEmpty()) {
        const QRectF ir(face.center().x() - side / 2, face.center().y() - side / 2, side, side);
        DrawIcon(p, b.icon, ir.translated(1, 1), QColor(0, 0, 0, 60));
        DrawIcon(p, b.icon, ir, Qt::white);
        return;
    }
    const QRectF ir(face.left() + 8, face.center().y() - side / 2, side, side);
    DrawIcon(p, b.icon, ir.translated(1, 1), QColor(0, 0, 0, 60));
    DrawIcon(p, b.icon, ir, Qt::white);
    const QRectF text(ir.right() + 4, face.top(), face.right() - ir.right() - 8, face.height());
    DrawTextShadowed(p, text, Qt::AlignCenter, caption, Font(FitPixelSize(caption, text.width(), 14, true), true),
                     Qt::white, QColor(0x7a, 0x36, 0x00, 150));
}

QImage Bar(int pressedIndex)
{
    QImage img = Canvas(800, 60);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient g(0, 0, 0, 60);
    g.setColorAt(0, QColor(0x2c, 0x5a, 0x94));
    g.setColorAt(1, QColor(0x16, 0x33, 0x5a));
    p.fillRect(QRect(0, 0, 800, 60), g);
    p.fillRect(QRect(0, 0, 800, 1), QColor(0x6f, 0x9a, 0xd0));
    // Quiet dividers between the button groups.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int x : {160, 340, 503, 705})
        p.drawLine(QPointF(x + 0.5, 12), QPointF(x + 0.5, 48));
    for (int i = 0; i < 5; ++i)
        PaintBarButton(p, kButtons[i], i == pressedIndex);
    p.end();
    return img;
}

} // namespace

QImage ToolbarStrip()
{
    return Bar(-1);
}

void WriteToolbar(Output& out)
{
    out.Resource(QStringLiteral("toolbar/bar.png"), Bar(-1));
    out.SharpResource(QStringLiteral("toolbar/bar@2x.png"), Bar(-1));
    for (int i = 0; i < 5; ++i) {
        // A button without a caption looks the same in every language.
        if (Output::Translating() && !kButtons[i].greek)
            continue;
        out.ProgramPicture(
            QStringLiteral("Image/%1.bmp").arg(i),
            Bar(i).copy(QRect(kButtons[i].rect.topLeft() * DrawScale(), kButtons[i].rect.size() * DrawScale())));
    }
}

} // namespace art
