// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen, the logo, the two explanatory graphs and the hidden picture.
#include "Icons.h"
#include "Pictures.h"
#include "Style.h"
#include "TownArt.h"

#include <QPainterPath>
#include <QtMath>

namespace art {

namespace {

// A small deterministic generator: the same seed always gives the same skyline and the same stars.
struct Lcg {
    quint32 state;
    // The seed is mixed before use, so that seeds close to each other, such as 5 and 17, start
    // from unrelated states.
    explicit Lcg(quint32 seed) : state(seed * 2654435761u + 12345u) {}
    double unit()
    {
        state = state * 1664525u + 1013904223u;
        // Takes 16 bits of the new state and divides by 65536, so results lie in [0, 1) and never
        // reach 1.
        return ((state >> 8) & 0xffff) / 65536.0;
    }
};

} // namespace

// A row of houses, blocks of flats and stores seen from the street.
void PaintSkyline(QPainter& p, const QRectF& r, bool night, quint32 seed)
{
    // Each building takes its random numbers in a fixed order. Adding, removing or reordering a
    // unit() call changes every later building for that seed.
    Lcg rnd(seed);
    p.save();
    // The clip is needed because the first building starts 10 left of r and the last one runs past
    // its right edge.
    p.setClipRect(r);
    // The 14 units under the buildings are left for the pavement (5) and the road (9), painted
    // after the loop.
    const double ground = r.bottom() - 14;
    double x = r.left() - 10;
    int storeNo = 1;
    int count = 0;
    while (x < r.right()) {
        const double kind = rnd.unit();
        // A store is every fourth building from the third (counts 2, 6, 10, ...), until five are
        // drawn. A narrow area simply ends with fewer stores.
        const bool isStore = (count % 4 == 2) && storeNo <= 5;
        double w = isStore ? 92 : 34 + rnd.unit() * 40;
        // Houses (kind < 0.45) are 40 to 60 tall and stores 62. Other buildings are 70 to
        // r.height() - 30 tall; for the main screen's height of 170 that is 70 to 140.
        double h = isStore ? 62 : (kind < 0.45 ? 40 + rnd.unit() * 20 : 70 + rnd.unit() * (r.height() - 100));
        const QRectF b(x, ground - h, w, h);
        QColor wall;
        if (night)
            wall = QColor(0x2a + int(rnd.unit() * 20), 0x2e + int(rnd.unit() * 16), 0x44 + int(rnd.unit() * 20));
        else if (isStore)
            wall = QColor(0xf4, 0xf1, 0xea);
        else {
            static const QColor walls[5] = {QColor(0xf2, 0xcf, 0x9f), QColor(0xe8, 0xb8, 0x8a),
                                            QColor(0xf6, 0xe3, 0xb8), QColor(0xd9, 0xc6, 0xa5),
                                            QColor(0xee, 0xc2, 0xa6)};
            // Since unit() stays below 1, the index is 0 to 4.
            wall = walls[int(rnd.unit() * 5) % 5];
        }
        p.setPen(QPen(night ? QColor(0x1a, 0x1c, 0x2a) : wall.darker(125), 1));
        p.setBrush(wall);
        p.drawRect(b);
        // The same kind test as for the height, so only the short buildings get a pitched roof, 18
        // high and 4 wider on each side.
        if (!isStore && kind < 0.45) {
            // A house: pitched roof.
            QPainterPath roof;
            roof.moveTo(b.left() - 4, b.top());
            roof.lineTo(b.center().x(), b.top() - 18);
            roof.lineTo(b.right() + 4, b.top());
            roof.closeSubpath();
            p.setBrush(night ? QColor(0x22, 0x20, 0x30) : pal::roof);
            p.drawPath(roof);
        }
        // Windows.
        const double ww = 7, wh = 9;
        // Window rows are 16 apart and columns 13 apart, keeping 14 clear at the bottom for the
        // door and 4 at the right.
        for (double wy = b.top() + 8; wy + wh < b.bottom() - 14; wy += 16) {
            for (double wx = b.left() + 6; wx + ww < b.right() - 4; wx += 13) {
                // At night about 55% of windows are lit. The number is drawn for store slots too,
                // although nothing is painted there, so those slots still advance the sequence.
                QColor wc = night ? (rnd.unit() < 0.55 ? QColor(0xff, 0xd8, 0x6b) : QColor(0x3a, 0x3e, 0x55))
                                  : QColor(0xa8, 0xd4, 0xf0);
                p.setPen(Qt::NoPen);
                p.setBrush(wc);
                if (!isStore)
                    p.drawRect(QRectF(wx, wy, ww, wh));
            }
        }
        if (isStore) {
            // Shop window, awning and the red sign with the store's number.
            p.setPen(Qt::NoPen);
            p.setBrush(night ? QColor(0xff, 0xe0, 0x90) : QColor(0xa8, 0xd4, 0xf0));
            p.drawRect(QRectF(b.left() + 8, b.bottom() - 30, w - 16, 22));
            for (int i = 0; i < 6; ++i) {
                p.setBrush(i % 2 ? Qt::white : pal::store);
                // Six awning stripes across w - 8, store red then white in turn; at the store
                // width of 92 each stripe is 14 wide.
                p.drawRect(QRectF(b.left() + 4 + i * (w - 8) / 6, b.bottom() - 38, (w - 8) / 6, 8));
            }
            p.setBrush(pal::store);
            p.drawRoundedRect(QRectF(b.center().x() - 22, b.top() + 6, 44, 20), 4, 4);
            // The sign carries the running store number, 1 to 5, which is why storeNo only grows
            // here.
            DrawTextCentered(p, QRectF(b.center().x() - 22, b.top() + 6, 44, 20), Say("Π%1", "S%1").arg(storeNo),
                             Font(13, true), Qt::white);
            ++storeNo;
        } else {
            p.setBrush(night ? QColor(0x55, 0x40, 0x30) : wall.darker(160));
            p.drawRect(QRectF(b.center().x() - 5, b.bottom() - 14, 10, 14));
        }
        // A tree now and then.
        if (rnd.unit() < 0.35) {
            const QPointF t(b.right() + 8, ground - 16);
            p.setPen(Qt::NoPen);
            p.setBrush(night ? QColor(0x30, 0x24, 0x1c) : QColor(0x8a, 0x5a, 0x34));
            p.drawRect(QRectF(t.x() - 1.5, t.y(), 3, 16));
            p.setBrush(night ? QColor(0x1f, 0x3a, 0x2a) : pal::park);
            p.drawEllipse(t, 10, 12);
            w += 18;
        }
        x += w + 4;
        ++count;
    }
    // Pavement and road.
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(0x30, 0x30, 0x3a) : QColor(0xcf, 0xcf, 0xcf));
    p.drawRect(QRectF(r.left(), ground, r.width(), 5));
    p.setBrush(night ? QColor(0x22, 0x22, 0x2a) : QColor(0x9a, 0x9a, 0xa0));
    p.drawRect(QRectF(r.left(), ground + 5, r.width(), r.bottom() - ground - 5));
    // Qt dash patterns are in units of the pen width, so at width 2 the lane dashes are 12 long
    // with 8-long gaps.
    QPen lane(night ? QColor(0xe8, 0xc8, 0x60) : Qt::white, 2, Qt::CustomDashLine);
    lane.setDashPattern({6, 4});
    p.setPen(lane);
    // The road runs from ground + 5 to ground + 14, so 9.5 is its middle.
    p.drawLine(QPointF(r.left(), ground + 9.5), QPointF(r.right(), ground + 9.5));
    // Undoes the clip as well as the pens and brushes set since save().
    p.restore();
}

void PaintNightSky(QPainter& p, const QRectF& r, quint32 seed, QPointF moonAt)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x06, 0x0b, 0x24));
    sky.setColorAt(0.7, QColor(0x1a, 0x23, 0x52));
    sky.setColorAt(1, QColor(0x3a, 0x2f, 0x5c));
    p.fillRect(r, sky);
    Lcg rnd(seed);
    p.setPen(Qt::NoPen);
    // One star per 3000 square units, so 800 x 600 gives 160 stars, all placed in the top 65% so
    // none sit among the buildings.
    const int stars = int(r.width() * r.height() / 3000);
    for (int i = 0; i < stars; ++i) {
        const QPointF s(r.left() + rnd.unit() * r.width(), r.top() + rnd.unit() * r.height() * 0.65);
        const double rad = 0.6 + rnd.unit() * 1.3;
        // Each star's alpha lies between 120 and 254.
        p.setBrush(QColor(255, 255, 255, 120 + int(rnd.unit() * 135)));
        p.drawEllipse(s, rad, rad);
    }
    // The moon.
    const QPointF moon(r.left() + r.width() * moonAt.x(), r.top() + r.height() * moonAt.y());
    // moonAt is a fraction of r: (0.9, 0.1) on 800 x 600 puts the moon at (720, 60), with radius
    // 600 / 15 = 40 and a halo of 88.
    const double mr = r.height() / 15;
    QRadialGradient halo(moon, mr * 2.2);
    halo.setColorAt(0, QColor(255, 250, 220, 90));
    halo.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, mr * 2.2, mr * 2.2);
    p.setBrush(QColor(0xfb, 0xf3, 0xd2));
    p.drawEllipse(moon, mr, mr);
    // A dark disc, shifted right and up, covers most of the moon and leaves a crescent on its
    // lower left.
    p.setBrush(QColor(0x0d, 0x14, 0x36));
    p.drawEllipse(moon + QPointF(mr * 0.45, -mr * 0.3), mr * 0.9, mr * 0.9);
}

namespace {

// Axes, labels and a caption box for the two explanatory graphs.
struct GraphFrame {
    QRectF plot;
};

GraphFrame PaintGraphFrame(QPainter& p, const QString& title, const QString& xLabel, const QString& yLabel,
                           const QString& text)
{
    // Both graphs share this fixed 600 x 420 layout. The returned plot rectangle is what their
    // curves are placed against.
    const QRectF all(0, 0, 600, 420);
    PaintSurface(p, all);
    PaintTitleBand(p, 600, 36);
    // Leave the top right corner free for the window's close button.
    DrawTextShadowed(p, QRectF(14, 0, 480, 36), Qt::AlignVCenter | Qt::AlignLeft, title, Font(17, true), Qt::white);
    PaintCard(p, QRectF(12, 46, 576, 262), 10);
    GraphFrame g;
    // The plot at (86, 62), 470 x 200, leaves room on the left for the rotated price label and
    // below for the quantity label, all inside the card from 46 to 308.
    g.plot = QRectF(86, 62, 470, 200);
    p.setPen(QPen(pal::ink, 2, Qt::SolidLine, Qt::RoundCap));
    // The axes overrun the plot by 6 upward and 8 to the right, and the arrowheads are drawn on
    // those ends.
    p.drawLine(g.plot.bottomLeft(), g.plot.topLeft() + QPointF(0, -6));
    p.drawLine(g.plot.bottomLeft(), g.plot.bottomRight() + QPointF(8, 0));
    p.setBrush(pal::ink);
    p.setPen(Qt::NoPen);
    QPolygonF up(
        {g.plot.topLeft() + QPointF(-5, 2), g.plot.topLeft() + QPointF(0, -10), g.plot.topLeft() + QPointF(5, 2)});
    p.drawPolygon(up);
    QPolygonF right({g.plot.bottomRight() + QPointF(4, -5), g.plot.bottomRight() + QPointF(14, 0),
                     g.plot.bottomRight() + QPointF(4, 5)});
    p.drawPolygon(right);
    p.setPen(pal::ink);
    p.setFont(Font(13, true));
    p.drawText(QRectF(g.plot.left(), g.plot.bottom() + 8, g.plot.width(), 20), Qt::AlignRight | Qt::AlignTop, xLabel);
    p.save();
    // The label is turned about a point 48 left of the axis at the plot's mid-height. Its 220-wide
    // rectangle is centred on that point, so text up to that length is centred along the axis.
    p.translate(g.plot.left() - 48, g.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-110, -10, 220, 22), Qt::AlignCenter, yLabel);
    p.restore();
    // The explanation for the pupil.
    const QRectF box(12, 318, 576, 92);
    PaintCard(p, box, 10);
    DrawIcon(p, Icon::Info, QRectF(box.left() + 14, box.top() + 14, 20, 20), pal::bandLight);
    p.setFont(Font(14));
    p.setPen(pal::ink);
    // The 46-unit left inset keeps the wrapped text clear of the info icon at 14 to 34.
    p.drawText(box.adjusted(46, 10, -14, -8), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    return g;
}

void Dot(QPainter& p, QPointF pt, const QColor& c, const QString& name)
{
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(c);
    p.drawEllipse(pt, 7, 7);
    // The name goes up and to the right of the dot, so it does not cover the curve through it.
    DrawTextShadowed(p, QRectF(pt.x() + 8, pt.y() - 28, 30, 22), Qt::AlignLeft | Qt::AlignVCenter, name, Font(16, true),
                     c, QColor(255, 255, 255, 200));
}

// Dashed lines from the point to both axes read off its price and its quantity.
void Guide(QPainter& p, const GraphFrame& g, QPointF pt, const QColor& c)
{
    QPen dash(c, 1.5, Qt::DashLine);
    p.setPen(dash);
    p.drawLine(pt, QPointF(g.plot.left(), pt.y()));
    p.drawLine(pt, QPointF(pt.x(), g.plot.bottom()));
}

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& c)
{
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    // The line runs from the tip b back toward a. QLineF angles count counter-clockwise with y
    // upward, so the sine is negated for screen coordinates. The two barbs lie 11 back along the
    // shaft, 0.45 radians to either side.
    const QLineF l(b, a);
    const double ang = qDegreesToRadians(l.angle());
    auto tip = [&](double d) { return b + QPointF(qCos(ang + d) * 11, -qSin(ang + d) * 11); };
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({b, tip(0.45), tip(-0.45)}));
}

QImage Graph1()
{
    QImage img = Canvas(600, 420);
    QPainter p(&img);
    Smooth(p);
    const GraphFrame g = PaintGraphFrame(
        p, Say("Πώς η τιμή αλλάζει τη ζήτηση", "How the price changes demand"),
        Say("Ποσότητα που αγοράζουν οι καταναλωτές", "Amount the consumers buy"),
        Say("Τιμή προϊόντος (Δρχ)", "Product price (Dr)"),
        Say("Όταν ένα πολυκατάστημα ανεβάζει την τιμή ενός προϊόντος (από Α σε Β), λιγότεροι καταναλωτές "
            "το αγοράζουν: η ζήτηση μειώνεται. Όταν κατεβάζει την τιμή, η ζήτηση αυξάνεται.",
            "When a store raises the price of a product (from A to B), fewer consumers buy it: demand goes "
            "down. When the store lowers the price, demand goes up."));
    // Demand curve: high price, small quantity; low price, large quantity.
    QPainterPath curve;
    const QRectF pl = g.plot;
    curve.moveTo(pl.left() + 30, pl.top() + 12);
    curve.cubicTo(pl.left() + 120, pl.top() + 120, pl.left() + 250, pl.top() + 165, pl.right() - 20, pl.bottom() - 18);
    p.setPen(QPen(pal::bandLight, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    DrawTextShadowed(p, QRectF(pl.right() - 120, pl.bottom() - 56, 110, 22), Qt::AlignRight | Qt::AlignVCenter,
                     Say("Ζήτηση", "Demand"), Font(15, true), pal::bandLight, QColor(255, 255, 255, 200));
    // Fractions are of the curve's length. The curve falls from top left to bottom right, so A at
    // 62% has the lower price and larger quantity, and B at 30% the higher price and smaller
    // quantity.
    const QPointF a = curve.pointAtPercent(0.62);
    const QPointF b = curve.pointAtPercent(0.30);
    Guide(p, g, a, QColor(0x2a, 0x9d, 0x5c));
    Guide(p, g, b, pal::store);
    // A vertical arrow at the left goes from A's height up to B's, and a horizontal one along the
    // bottom from A's quantity back to B's. The small offsets keep the arrowheads off the dots.
    Arrow(p, QPointF(pl.left() + 14, a.y() - 6), QPointF(pl.left() + 14, b.y() + 8), pal::store);
    Arrow(p, QPointF(a.x() - 6, pl.bottom() - 14), QPointF(b.x() + 8, pl.bottom() - 14), pal::store);
    Dot(p, a, QColor(0x2a, 0x9d, 0x5c), Say("Α", "A"));
    Dot(p, b, pal::store, Say("Β", "B"));
    p.setFont(Font(12, true));
    p.setPen(pal::store);
    // The caption sits halfway between the heights of A and B, beside the price arrow.
    p.drawText(QRectF(pl.left() + 22, (a.y() + b.y()) / 2 - 10, 150, 20), Qt::AlignLeft | Qt::AlignVCenter,
               Say("η τιμή ανεβαίνει", "price goes up"));
    p.drawText(QRectF(b.x() + 14, pl.bottom() - 36, 200, 20), Qt::AlignLeft | Qt::AlignVCenter,
               Say("η ζήτηση μειώνεται", "demand drops"));
    p.end();
    return img;
}

QImage Graph2()
{
    QImage img = Canvas(600, 420);
    QPainter p(&img);
    Smooth(p);
    const GraphFrame g = PaintGraphFrame(
        p, Say("Πώς το εισόδημα αλλάζει τη ζήτηση", "How income changes demand"),
        Say("Ποσότητα που αγοράζουν οι καταναλωτές", "Amount the consumers buy"),
        Say("Τιμή προϊόντος (Δρχ)", "Product price (Dr)"),
        Say("Όταν το εισόδημα των κατοίκων μιας γειτονιάς αυξάνεται, αγοράζουν περισσότερα στην ίδια τιμή: "
            "η καμπύλη της ζήτησης μετακινείται δεξιά. Όταν το εισόδημα μειώνεται, μετακινείται αριστερά.",
            "When the people of a neighbourhood earn more, they buy more at the same price: the demand curve "
            "moves to the right. When they earn less, it moves to the left."));
    const QRectF pl = g.plot;
    // Both curves have one shape; the higher-income curve is the same one moved 150 to the right.
    auto demand = [&](double shift) {
        QPainterPath c;
        c.moveTo(pl.left() + 20 + shift, pl.top() + 12);
        c.cubicTo(pl.left() + 80 + shift, pl.top() + 120, pl.left() + 170 + shift, pl.top() + 165,
                  pl.left() + 300 + shift, pl.bottom() - 16);
        return c;
    };
    const QPainterPath low = demand(0), high = demand(150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9a, 0xac, 0xc2), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(low);
    p.setPen(QPen(QColor(0x2a, 0x9d, 0x5c), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(high);
    // Same price, two quantities.
    const double priceY = pl.top() + 110;
    // Samples 401 points and returns the first at or below priceY on screen, where y grows
    // downward. Because the curves fall, this is where the curve crosses the price. If it never
    // does, the curve's end point is used.
    auto atPrice = [&](const QPainterPath& c) {
        for (int i = 0; i <= 400; ++i) {
            const QPointF pt = c.pointAtPercent(i / 400.0);
            if (pt.y() >= priceY)
                return pt;
        }
        return c.pointAtPercent(1);
    };
    const QPointF q1 = atPrice(low), q2 = atPrice(high);
    QPen dash(pal::inkSoft, 1.5, Qt::DashLine);
    p.setPen(dash);
    // One dashed line from the price axis passes through A and ends at B, showing that both points
    // have the same price.
    p.drawLine(QPointF(pl.left(), priceY), q2);
    p.drawLine(q1, QPointF(q1.x(), pl.bottom()));
    p.drawLine(q2, QPointF(q2.x(), pl.bottom()));
    // The arrow is trimmed 10 and 12 units at its ends so that it stops short of both dots.
    Arrow(p, q1 + QPointF(10, 0), q2 - QPointF(12, 0), QColor(0x1e, 0x7a, 0x46));
    Dot(p, q1, QColor(0x4f, 0x61, 0x78), Say("Α", "A"));
    Dot(p, q2, QColor(0x1e, 0x7a, 0x46), Say("Β", "B"));
    p.setFont(Font(12, true));
    p.setPen(QColor(0x4f, 0x61, 0x78));
    p.drawText(QRectF(pl.left() + 40, pl.top() + 2, 200, 18), Qt::AlignLeft, Say("μικρότερο εισόδημα", "lower income"));
    p.setPen(QColor(0x1e, 0x7a, 0x46));
    p.drawText(QRectF(pl.left() + 190, pl.top() + 2, 200, 18), Qt::AlignLeft,
               Say("μεγαλύτερο εισόδημα", "higher income"));
    p.setPen(pal::ink);
    p.drawText(QRectF(pl.left() + 6, priceY - 20, 120, 18), Qt::AlignLeft, Say("ίδια τιμή", "same price"));
    p.end();
    return img;
}

QImage Logo(const Town& town)
{
    QImage img = Canvas(400, 320);
    QPainter p(&img);
    Smooth(p);
    PaintSurface(p, QRect(QPoint(), PointSize(img)));
    PaintTitleBand(p, 400, 44);
    DrawTextShadowed(p, QRectF(14, 0, 372, 44), Qt::AlignVCenter | Qt::AlignLeft, Say("Telvor 2ο", "Telvor 2"),
                     Font(24, true), Qt::white);
    DrawTextShadowed(p, QRectF(14, 0, 372, 44), Qt::AlignVCenter | Qt::AlignRight,
                     Say("Προσφορά - Ζήτηση", "Supply and Demand"), Font(14, true), QColor(0xcf, 0xe0, 0xf5));
    // The town in a small card on the left.
    PaintCard(p, QRectF(14, 58, 146, 212), 8);
    // The map is squeezed into 136 x 160 inside the 146-wide card, leaving room under it for the
    // two caption lines.
    const QImage map = RenderTown(town, Buildings | Zones | Stores);
    p.drawImage(QRectF(19, 63, 136, 160), map);
    p.setFont(Font(11, true));
    p.setPen(pal::band);
    p.drawText(QRectF(14, 226, 146, 40), Qt::AlignCenter | Qt::TextWordWrap,
               Say("7 γειτονιές\n5 πολυκαταστήματα", "7 neighbourhoods\n5 stores"));
    // The five parameters, top to bottom, where frmAction's five buttons lie.
    struct Param {
        Icon icon;
        QString name;
    };
    const Param params[5] = {{Icon::People, Say("Πληθυσμός", "Population")},
                             {Icon::Coins, Say("Εισόδημα", "Income")},
                             {Icon::Tag, Say("Τιμή Προϊόντος", "Product price")},
                             {Icon::Season, Say("Εποχικότητα", "Seasons")},
                             {Icon::Store, Say("Κατηγορία Πολυκαταστήματος", "Store category")}};
    for (int i = 0; i < 5; ++i) {
        // The chips are 34 high and 43 apart, so the fifth ends at 58 + 4 * 43 + 34 = 264, above
        // the version text at 278.
        const QRectF chip(174, 58 + i * 43, 212, 34);
        p.setPen(QPen(pal::cardEdge, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(chip, 8, 8);
        p.setPen(Qt::NoPen);
        // The circle colour follows the chip's position, zone colours 1 to 5.
        p.setBrush(ZoneColor(i + 1));
        p.drawEllipse(QRectF(chip.left() + 5, chip.top() + 5, 24, 24));
        DrawIcon(p, params[i].icon, QRectF(chip.left() + 9, chip.top() + 9, 16, 16), Qt::white);
        const QString& t = params[i].name;
        const QRectF text = chip.adjusted(33, 0, -3, 0);
        // Tries to fit the name into the chip's text width starting from size 14. If that yields
        // no font, it falls back to bold 11.
        p.setFont(FitCaptionFont(t, text.width(), 14).value_or(Font(11, true)));
        p.setPen(pal::ink);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, t);
    }
    p.setFont(Font(11));
    p.setPen(pal::inkSoft);
    p.drawText(QRectF(174, 278, 212, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Version 1.00"));
    // The frame is painted last so it lies over everything at the image's edges.
    PaintWindowFrame(p, QRect(QPoint(), PointSize(img)));
    p.end();
    return img;
}

} // namespace

QImage MainScreen(const Town& town)
{
    QImage img = Canvas(800, 600);
    QPainter p(&img);
    Smooth(p);
    // Sky over the town, then the usual title band.
    QLinearGradient sky(0, 22, 0, 420);
    sky.setColorAt(0, QColor(0xbf, 0xe0, 0xf7));
    sky.setColorAt(1, QColor(0xf2, 0xf7, 0xfb));
    p.fillRect(QRect(QPoint(), PointSize(img)), sky);
    // Clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    // Each cloud is three overlapping translucent ellipses.
    for (const QPointF& c : {QPointF(300, 70), QPointF(560, 55), QPointF(720, 110)}) {
        p.drawEllipse(c, 34, 14);
        p.drawEllipse(c + QPointF(22, -8), 24, 14);
        p.drawEllipse(c + QPointF(-24, -4), 20, 11);
    }
    // The skyline is a fixed daytime strip from 380 to 550 with seed 5, so every generation gives
    // the same street.
    PaintSkyline(p, QRectF(0, 380, 800, 170), false, 5);
    PaintTitleBand(p, 800, 22);

    // The town map card: hot spot Image1 at (26, 97), 205x245.
    PaintCard(p, QRectF(20, 91, 217, 257), 10);
    const QImage map = RenderTown(town, Buildings | Zones | Stores);
    // The map is drawn where the Image1 hot spot lies, 6 inside the card. The click band then
    // covers its bottom 34 units, 308 to 342.
    p.drawImage(QRectF(26, 97, 205, 241), map);
    // A band across the foot of the map inviting the click.
    p.setPen(Qt::NoPen);
    // The accent, opaque: the white caption on it keeps its contrast.
    p.setBrush(pal::accentBottom);
    p.drawRect(QRectF(26, 308, 205, 34));
    // A one-pixel light line marks the band's top edge against the map.
    p.fillRect(QRectF(26, 308, 205, 1), QColor(255, 255, 255, 160));
    DrawIcon(p, Icon::Map, QRectF(36, 315, 20, 20), Qt::white);
    DrawTextShadowed(p, QRectF(60, 308, 168, 34), Qt::AlignCenter, Say("Ο χάρτης της πόλης", "The town map"),
                     Font(14, true), Qt::white, QColor(0x7a, 0x36, 0x00, 150));
    // Welcome card.
    const QRectF hello(262, 46, 516, 206);
    PaintCard(p, hello, 12);
    DrawTextShadowed(p, QRectF(hello.left() + 22, hello.top() + 14, 480, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     Say("Προσφορά και Ζήτηση", "Supply and Demand"), Font(28, true), pal::band, QColor(0, 0, 0, 25));
    p.setFont(Font(15));
    p.setPen(pal::ink);
    p.drawText(QRectF(hello.left() + 22, hello.top() + 60, 470, 70), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               Say("Μια μικρή πόλη με επτά γειτονιές και πέντε πολυκαταστήματα. Αλλάξτε ένα στοιχείο "
                   "της πόλης και δείτε πόσους καταναλωτές εξυπηρετεί κάθε κατάστημα.",
                   "A small town with seven neighbourhoods and five stores. Change something in the town "
                   "and see how many consumers each store serves."));
    // Colours come from the position, zone colours 1 to 5, not from the parameter. Here Category
    // is third, so it takes the colour that Price has in the logo.
    const Icon icons[5] = {Icon::People, Icon::Coins, Icon::Store, Icon::Tag, Icon::Season};
    const QString names[5] = {Say("Πληθυσμός", "Population"), Say("Εισόδημα", "Income"), Say("Κατηγορία", "Category"),
                              Say("Τιμή", "Price"), Say("Εποχικότητα", "Seasons")};
    for (int i = 0; i < 5; ++i) {
        // Cells are 90 wide and 98 apart from 20 inside the card, so the fifth ends at 20 + 4 * 98
        // + 90 = 502, inside the card's 516.
        const QRectF cell(hello.left() + 20 + i * 98, hello.top() + 136, 90, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(ZoneColor(i + 1));
        p.drawEllipse(QPointF(cell.center().x(), cell.top() + 17), 17, 17);
        DrawIcon(p, icons[i], QRectF(cell.center().x() - 10, cell.top() + 7, 20, 20), Qt::white);
        p.setFont(Font(12, true));
        p.setPen(pal::ink);
        p.drawText(QRectF(cell.left() - 4, cell.top() + 38, cell.width() + 8, 20), Qt::AlignCenter, names[i]);
    }

    // The video card: hot spot Image2 at (484, 297), 63x63, is the play button.
    const QRectF video(396, 268, 374, 100);
    PaintCard(p, video, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x3f, 0x6e));
    p.drawRoundedRect(QRectF(video.left() + 10, video.top() + 10, 74, 80), 6, 6);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 6; ++i) {
        // Six holes on each side of the dark strip, 12.5 apart, give it the look of film.
        p.drawRect(QRectF(video.left() + 14, video.top() + 15 + i * 12.5, 6, 7));
        p.drawRect(QRectF(video.left() + 74, video.top() + 15 + i * 12.5, 6, 7));
    }
    // The button's rectangle equals the Image2 hot spot, so the drawn button is where the click
    // lands.
    const QRectF play(484, 297, 63, 63);
    // The stops start at 0.7, or 28 units. Inside that the first colour holds, but it is hidden
    // under the 28.5-radius button, and the glow fades out by 40.
    QRadialGradient glow(play.center(), 40);
    glow.setColorAt(0.7, QColor(0xf7, 0x9c, 0x3b, 90));
    glow.setColorAt(1.0, QColor(0xf7, 0x9c, 0x3b, 0));
    p.setBrush(glow);
    p.drawEllipse(play.center(), 40, 40);
    QLinearGradient pg(play.topLeft(), play.bottomLeft());
    pg.setColorAt(0, pal::accentTop);
    pg.setColorAt(1, pal::accentBottom);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(pg);
    p.drawEllipse(play.adjusted(3, 3, -3, -3));
    // The icon is inset 18 on the left and 14 on the right, which moves the triangle slightly
    // right of the disc's centre.
    DrawIcon(p, Icon::Play, play.adjusted(18, 17, -14, -17), Qt::white);
    p.setFont(Font(17, true));
    p.setPen(pal::band);
    p.drawText(QRectF(558, video.top() + 16, 204, 26), Qt::AlignLeft | Qt::AlignVCenter,
               Say("Δείτε το βίντεο", "Watch the video"));
    p.setFont(Font(13));
    p.setPen(pal::ink);
    p.drawText(QRectF(558, video.top() + 42, 204, 50), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               Say("Η πόλη μας και τα πολυκαταστήματά της", "Our town and its stores"));
    p.setFont(Font(13, true));
    p.setPen(pal::accentBottom);
    // The prompt sits just under the map card, which ends at 348.
    p.drawText(QRectF(20, 352, 217, 22), Qt::AlignCenter, Say("Πατήστε για να ξεκινήσετε", "Click to start"));
    PaintWindowFrame(p, QRect(QPoint(), PointSize(img)));
    p.end();
    return img;
}

QImage GraphPicture(int which)
{
    // 0 gives the price graph; any other value gives the income graph.
    return which == 0 ? Graph1() : Graph2();
}

QImage NightPicture(const Town& town)
{
    Q_UNUSED(town);
    QImage img = Canvas(800, 600);
    QPainter p(&img);
    Smooth(p);
    // The moon goes at (720, 60), radius 40, top right above the title.
    PaintNightSky(p, QRectF(0, 0, 800, 600), 99, QPointF(0.9, 0.1));
    // The town by night.
    PaintSkyline(p, QRectF(0, 330, 800, 270), true, 17);
    // Title and version.
    const QString title = Say("Telvor 2ο (Προσφορά - Ζήτηση)", "Telvor 2 (Supply and Demand)");
    // The title is fitted into 700 units with sizes from 36 to 24. If that yields no font, it
    // falls back to bold 24.
    DrawTextShadowed(p, QRectF(40, 120, 720, 60), Qt::AlignLeft | Qt::AlignVCenter, title,
                     FitCaptionFont(title, 700, 36, 24).value_or(Font(24, true)), QColor(0xff, 0xf3, 0xc4),
                     QColor(0, 0, 0, 160));
    DrawTextShadowed(p, QRectF(44, 182, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 1.00"),
                     Font(20, true), QColor(0xcf, 0xd8, 0xf5), QColor(0, 0, 0, 160));
    p.end();
    return img;
}

void WriteExtras(Output& out, const Town& town)
{
    out.ProgramPicture(QStringLiteral("Image/graph1.bmp"), GraphPicture(0));
    out.ProgramPicture(QStringLiteral("Image/graph2.bmp"), GraphPicture(1));
    out.ProgramPicture(QStringLiteral("Image/frmLogo.bmp"), Logo(town));
    // The night picture is written under the name sys20.qmx rather than a picture file name.
    out.ProgramPicture(QStringLiteral("sys20.qmx"), NightPicture(town));
}

} // namespace art
