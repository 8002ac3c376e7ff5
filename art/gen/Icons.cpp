// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icons.h"
#include "Style.h"

#include <QPainterPath>
#include <QtMath>

namespace art {

// Draws one icon in colour c into the largest square that fits centred in r. Every shape is placed
// by fractions of that square's side, so an icon looks the same at any size.
void DrawIcon(QPainter& p, Icon icon, const QRectF& r, const QColor& c)
{
    // The square's side is the shorter side of r. For r = (0, 0, 40, 20), s = 20 and b = (10, 0,
    // 20, 20), centred across the width.
    const double s = qMin(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // X and Y turn a fraction of the square into a painter coordinate. With b above, X(0.5) = 10 +
    // 0.5 * 20 = 20.
    auto X = [&](double fx) { return b.left() + fx * s; };
    auto Y = [&](double fy) { return b.top() + fy * s; };
    // The stroke width grows with the icon but never falls below 1.2. For s = 22 it is 2; below s
    // = 13.2 the floor takes over.
    const double lw = qMax(1.2, s / 11);

    // Cases change the pen, brush and font. Saving here and restoring at the end keeps the
    // caller's painter state as it was.
    p.save();
    Smooth(p);
    // Built here but installed only by the cases that stroke with it (Season, Results). Most cases
    // fill with the brush and draw no outline.
    QPen pen(c, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(c);

    switch (icon) {
    case Icon::People: {
        // Two heads, the left one larger, then two half-dome bodies. The second body is drawn
        // after the first and overlaps it.
        p.drawEllipse(QPointF(X(0.36), Y(0.28)), s * 0.14, s * 0.14);
        p.drawEllipse(QPointF(X(0.68), Y(0.34)), s * 0.11, s * 0.11);
        QPainterPath body;
        body.moveTo(X(0.10), Y(0.86));
        // Both control points sit at y 0.48 above the ends at y 0.86, so the curve bulges upward.
        // closeSubpath then draws the flat base back to the start.
        body.cubicTo(X(0.10), Y(0.48), X(0.62), Y(0.48), X(0.62), Y(0.86));
        body.closeSubpath();
        p.drawPath(body);
        QPainterPath body2;
        body2.moveTo(X(0.52), Y(0.80));
        body2.cubicTo(X(0.52), Y(0.52), X(0.92), Y(0.52), X(0.92), Y(0.80));
        body2.closeSubpath();
        p.drawPath(body2);
        break;
    }
    case Icon::Coins: {
        // a banknote with a coin in front of it
        QPainterPath note;
        note.addRoundedRect(QRectF(X(0.02), Y(0.18), s * 0.74, s * 0.46), s * 0.06, s * 0.06);
        QPainterPath mark;
        mark.addEllipse(QPointF(X(0.39), Y(0.41)), s * 0.11, s * 0.11);
        QPainterPath coinRoom;
        coinRoom.addEllipse(QPointF(X(0.70), Y(0.66)), s * 0.30, s * 0.30);
        // The note loses the coin's outer circle (radius 0.30), not just the coin (0.24). This
        // leaves a 0.06 s gap between the note and the coin drawn next. The mark is a hole in the
        // note's middle.
        p.drawPath(note.subtracted(mark).subtracted(coinRoom));
        QPainterPath coin;
        coin.addEllipse(QPointF(X(0.70), Y(0.66)), s * 0.24, s * 0.24);
        QPainterPath ring;
        ring.addEllipse(QPointF(X(0.70), Y(0.66)), s * 0.15, s * 0.15);
        QPainterPath centre;
        centre.addEllipse(QPointF(X(0.70), Y(0.66)), s * 0.09, s * 0.09);
        // The disc minus its 0.15 hole leaves an outer ring. The 0.09 centre dot is added back, so
        // the coin shows a ring, a gap and a dot.
        p.drawPath(coin.subtracted(ring).united(centre));
        break;
    }
    case Icon::Store: {
        QPainterPath roof;
        roof.moveTo(X(0.08), Y(0.40));
        roof.lineTo(X(0.18), Y(0.14));
        roof.lineTo(X(0.82), Y(0.14));
        roof.lineTo(X(0.92), Y(0.40));
        roof.closeSubpath();
        p.drawPath(roof);
        p.drawRect(QRectF(X(0.14), Y(0.44), s * 0.72, s * 0.44));
        // door and window cut out in a lighter tone
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRect(QRectF(X(0.22), Y(0.54), s * 0.22, s * 0.34));
        p.drawRect(QRectF(X(0.54), Y(0.54), s * 0.22, s * 0.18));
        break;
    }
    case Icon::Tag: {
        QPainterPath tag;
        tag.moveTo(X(0.12), Y(0.50));
        tag.lineTo(X(0.46), Y(0.14));
        tag.lineTo(X(0.86), Y(0.14));
        tag.lineTo(X(0.86), Y(0.54));
        tag.lineTo(X(0.50), Y(0.90));
        tag.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(X(0.70), Y(0.30)), s * 0.07, s * 0.07);
        p.drawPath(tag.subtracted(hole));
        break;
    }
    case Icon::Season: {
        // half sun, half snowflake: the year's seasons
        const QPointF ctr(X(0.5), Y(0.5));
        // The disc is drawn before the pen is set, so it has no outline. The eight rays are
        // stroked from radius 0.30 s to 0.44 s.
        p.drawEllipse(ctr, s * 0.20, s * 0.20);
        p.setPen(pen);
        for (int i = 0; i < 8; ++i) {
            // Steps of π/4 give rays at 0°, 45°, …, 315°.
            const double a = i * M_PI / 4;
            const QPointF d(qCos(a), qSin(a));
            p.drawLine(ctr + d * s * 0.30, ctr + d * s * 0.44);
        }
        break;
    }
    case Icon::Map: {
        QPainterPath m;
        m.moveTo(X(0.08), Y(0.22));
        m.lineTo(X(0.36), Y(0.12));
        m.lineTo(X(0.64), Y(0.22));
        m.lineTo(X(0.92), Y(0.12));
        m.lineTo(X(0.92), Y(0.78));
        m.lineTo(X(0.64), Y(0.88));
        m.lineTo(X(0.36), Y(0.78));
        m.lineTo(X(0.08), Y(0.88));
        m.closeSubpath();
        p.drawPath(m);
        // The pen is set only after the filled map, so the map itself has no outline. The two fold
        // lines are drawn in translucent white at 0.8 of the stroke width.
        p.setPen(QPen(QColor(255, 255, 255, 170), lw * 0.8));
        p.drawLine(QPointF(X(0.36), Y(0.14)), QPointF(X(0.36), Y(0.78)));
        p.drawLine(QPointF(X(0.64), Y(0.22)), QPointF(X(0.64), Y(0.86)));
        break;
    }
    case Icon::Layers: {
        // The diamonds are drawn from the bottom (i = 2, centre y 0.66) up to the top (i = 0,
        // centre y 0.30), so each higher one covers the one below. The lower two use alphas 90 and
        // 120, whatever alpha c itself has.
        for (int i = 2; i >= 0; --i) {
            QPainterPath d;
            const double y = 0.30 + i * 0.18;
            d.moveTo(X(0.5), Y(y - 0.18));
            d.lineTo(X(0.92), Y(y));
            d.lineTo(X(0.5), Y(y + 0.18));
            d.lineTo(X(0.08), Y(y));
            d.closeSubpath();
            p.setBrush(i == 0 ? c : QColor(c.red(), c.green(), c.blue(), 150 - i * 30));
            p.drawPath(d);
        }
        break;
    }
    case Icon::Back: {
        QPainterPath a;
        a.moveTo(X(0.08), Y(0.45));
        a.lineTo(X(0.44), Y(0.14));
        a.lineTo(X(0.44), Y(0.32));
        a.cubicTo(X(0.80), Y(0.32), X(0.94), Y(0.52), X(0.90), Y(0.88));
        // This second curve returns along the shaft's underside. The path then drops to the lower
        // barb and closes back at the arrow tip.
        a.cubicTo(X(0.80), Y(0.62), X(0.66), Y(0.58), X(0.44), Y(0.58));
        a.lineTo(X(0.44), Y(0.76));
        a.closeSubpath();
        p.drawPath(a);
        break;
    }
    case Icon::Chart: {
        p.drawRect(QRectF(X(0.12), Y(0.52), s * 0.18, s * 0.36));
        p.drawRect(QRectF(X(0.41), Y(0.28), s * 0.18, s * 0.60));
        p.drawRect(QRectF(X(0.70), Y(0.12), s * 0.18, s * 0.76));
        break;
    }
    case Icon::Results: {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(X(0.12), Y(0.10), s * 0.76, s * 0.80), s * 0.08, s * 0.08);
        p.drawLine(QPointF(X(0.28), Y(0.34)), QPointF(X(0.72), Y(0.34)));
        p.drawLine(QPointF(X(0.28), Y(0.52)), QPointF(X(0.72), Y(0.52)));
        p.drawLine(QPointF(X(0.28), Y(0.70)), QPointF(X(0.56), Y(0.70)));
        break;
    }
    case Icon::Help: {
        // The font point size is the whole part of 0.95 s. The text rectangle is lifted by 0.04 s.
        QFont f = Font(int(s * 0.95), true);
        p.setFont(f);
        // Text is drawn with the pen, not the brush, so the colour must be set on the pen.
        p.setPen(c);
        p.drawText(b.adjusted(0, -s * 0.04, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Icon::Info: {
        p.drawEllipse(QPointF(X(0.5), Y(0.20)), s * 0.10, s * 0.10);
        p.drawRoundedRect(QRectF(X(0.41), Y(0.38), s * 0.18, s * 0.50), s * 0.05, s * 0.05);
        break;
    }
    case Icon::Home: {
        QPainterPath h;
        h.moveTo(X(0.5), Y(0.08));
        h.lineTo(X(0.94), Y(0.48));
        h.lineTo(X(0.80), Y(0.48));
        h.lineTo(X(0.80), Y(0.90));
        h.lineTo(X(0.20), Y(0.90));
        h.lineTo(X(0.20), Y(0.48));
        h.lineTo(X(0.06), Y(0.48));
        h.closeSubpath();
        QPainterPath door;
        door.addRect(QRectF(X(0.42), Y(0.60), s * 0.16, s * 0.30));
        p.drawPath(h.subtracted(door));
        break;
    }
    case Icon::App: {
        QPainterPath w;
        w.addRoundedRect(QRectF(X(0.08), Y(0.14), s * 0.84, s * 0.72), s * 0.10, s * 0.10);
        QPainterPath inner;
        inner.addRect(QRectF(X(0.16), Y(0.32), s * 0.68, s * 0.46));
        p.drawPath(w.subtracted(inner));
        p.drawEllipse(QPointF(X(0.70), Y(0.23)), s * 0.04, s * 0.04);
        p.drawEllipse(QPointF(X(0.80), Y(0.23)), s * 0.04, s * 0.04);
        p.drawRect(QRectF(X(0.24), Y(0.42), s * 0.26, s * 0.06));
        p.drawRect(QRectF(X(0.24), Y(0.56), s * 0.40, s * 0.06));
        break;
    }
    case Icon::Tools: {
        // four tiles: "programs" of the teacher's choice
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 2; ++k)
                p.drawRoundedRect(QRectF(X(0.10 + k * 0.44), Y(0.10 + row * 0.44), s * 0.36, s * 0.36), s * 0.08,
                                  s * 0.08);
        break;
    }
    case Icon::Exit: {
        p.setPen(QPen(c, lw * 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree. The arc starts at 120° and runs 300°,
        // leaving a 60° gap at the top, centred on 90°, where the vertical line is drawn.
        p.drawArc(QRectF(X(0.16), Y(0.18), s * 0.68, s * 0.68), 120 * 16, 300 * 16);
        p.drawLine(QPointF(X(0.5), Y(0.08)), QPointF(X(0.5), Y(0.46)));
        break;
    }
    case Icon::Play: {
        QPainterPath t;
        t.moveTo(X(0.30), Y(0.16));
        t.lineTo(X(0.86), Y(0.50));
        t.lineTo(X(0.30), Y(0.84));
        t.closeSubpath();
        p.drawPath(t);
        break;
    }
    case Icon::Close: {
        p.setPen(QPen(c, lw * 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(X(0.22), Y(0.22)), QPointF(X(0.78), Y(0.78)));
        p.drawLine(QPointF(X(0.78), Y(0.22)), QPointF(X(0.22), Y(0.78)));
        break;
    }
    case Icon::Percent: {
        p.setPen(QPen(c, lw * 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(X(0.80), Y(0.16)), QPointF(X(0.20), Y(0.84)));
        // A thinner pen with no brush, so the two percent circles are rings.
        p.setPen(QPen(c, lw * 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(X(0.28), Y(0.26)), s * 0.12, s * 0.12);
        p.drawEllipse(QPointF(X(0.72), Y(0.74)), s * 0.12, s * 0.12);
        break;
    }
    case Icon::Star: {
        QPainterPath st;
        // Ten vertices 36° apart, starting straight up (−π/2). Even ones lie on the outer radius
        // 0.46 s and odd ones on the inner 0.19 s. The centre sits at y 0.54.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rad = (i % 2 == 0) ? 0.46 : 0.19;
            const QPointF pt(X(0.5) + qCos(a) * rad * s, Y(0.54) + qSin(a) * rad * s);
            if (i == 0)
                st.moveTo(pt);
            else
                st.lineTo(pt);
        }
        st.closeSubpath();
        p.drawPath(st);
        break;
    }
    }
    // Restores the pen, brush, font and render hints saved above.
    p.restore();
}

} // namespace art
