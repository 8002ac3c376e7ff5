// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownArt.h"
#include "Output.h"
#include "Icons.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>

#include <functional>

namespace art {

namespace {

// A small deterministic generator: the pictures must be the same on every build.
struct Lcg {
    // The full 32-bit state; it wraps modulo 2^32 through unsigned overflow.
    quint32 state;
    // The seed is mixed by a multiply-add first, so small neighbouring seeds such as 3, 7 and 11
    // start from very different states.
    explicit Lcg(quint32 seed) : state(seed * 2654435761u + 1013904223u) {}
    quint32 next()
    {
        // One step of a linear congruential generator; every draw advances it, so adding or
        // reordering a draw changes every later picture detail.
        state = state * 1664525u + 1013904223u;
        // The lowest eight bits have the shortest periods, so they are dropped and 24 bits are
        // returned.
        return state >> 8;
    }
    // Takes 16 bits of next() and divides by 65536, giving values in [0, 1) in steps of 1/65536;
    // 1.0 itself never appears.
    double unit() { return (next() & 0xffff) / 65536.0; }
};

// Returns the filled outline of the path widened to width, e.g. 4.5 px on each side for width 9,
// so it can be subtracted from areas.
QPainterPath Stroke(const QPainterPath& path, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setJoinStyle(Qt::RoundJoin);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(path);
}

// Builds an open path that is not closed back to the first point; an empty polygon gives an empty
// path.
QPainterPath PolylinePath(const QPolygonF& poly)
{
    QPainterPath p;
    if (poly.isEmpty())
        return p;
    p.moveTo(poly.first());
    for (int i = 1; i < poly.size(); ++i)
        p.lineTo(poly[i]);
    return p;
}

// A smooth path through the points (for the river and the coast).
QPainterPath SmoothPath(const QPolygonF& pts)
{
    QPainterPath path;
    if (pts.size() < 2)
        return path;
    path.moveTo(pts[0]);
    // Each inner point is a control point and the curve ends at the midpoint to the next point:
    // for A, B, C it is moveTo A, quadTo(B, (B+C)/2), lineTo C. The curve touches the first point,
    // the last point and the midpoints, but not the inner points; with two points it is a straight
    // line.
    for (int i = 1; i < pts.size() - 1; ++i) {
        const QPointF mid = (pts[i] + pts[i + 1]) / 2;
        path.quadTo(pts[i], mid);
    }
    path.lineTo(pts.last());
    return path;
}

QPainterPath ParksPath(const Town& town)
{
    QPainterPath parks;
    for (const QPolygonF& park : town.parks) {
        QPainterPath pp;
        pp.addPolygon(park);
        pp.closeSubpath();
        // Merging the parks into one area means overlapping parks are filled and outlined as a
        // single shape, without inner edges.
        parks = parks.united(pp);
    }
    return parks;
}

// Ground kept free of houses: parks, landmark areas and room around pictograms.
QPainterPath ReservedPath(const Town& town)
{
    QPainterPath reserved = ParksPath(town);
    for (const Landmark& l : town.landmarks) {
        QPainterPath a;
        // An outline reserves its whole polygon.
        if (!l.outline.isEmpty()) {
            a.addPolygon(l.outline);
            a.closeSubpath();
        } else if (l.kind != QLatin1String("boat")) {
            // Landmarks without an outline reserve a circle of radius 10 around their point; boats
            // reserve nothing, since they sit on water.
            a.addEllipse(l.at, 10, 10);
        }
        reserved = reserved.united(a);
    }
    return reserved;
}

QPainterPath MainRoadsPath(const Town& town)
{
    QPainterPath roads;
    // Each border road is its own subpath of one segment, so strokes do not join across separate
    // roads.
    for (const QLineF& l : town.borderRoads()) {
        roads.moveTo(l.p1());
        roads.lineTo(l.p2());
    }
    return roads;
}

void PaintTrees(QPainter& p, const QPainterPath& area, quint32 seed, bool night)
{
    Lcg rnd(seed);
    const QRectF br = area.boundingRect();
    // Rows are 9 px apart and columns 10 px apart; because 9 is odd, int(y) changes parity each
    // row, so every other row is shifted 4 px into a staggered pattern.
    for (double y = br.top() + 5; y < br.bottom() - 3; y += 9) {
        for (double x = br.left() + 5 + (int(y) % 2) * 4; x < br.right() - 3; x += 10) {
            // Each candidate is jittered by up to 2 px; the two position draws are used even when
            // the point falls outside the area, but the radius is drawn only for kept trees.
            const QPointF c(x + rnd.unit() * 4 - 2, y + rnd.unit() * 4 - 2);
            if (!area.contains(c))
                continue;
            const double r = 2.6 + rnd.unit() * 1.6;
            p.setBrush(night ? QColor(0x23, 0x4a, 0x2c) : pal::parkDark);
            // A darker disc offset 0.8 px right and down acts as shadow under the crown; the pen
            // comes from the caller, which sets NoPen first.
            p.drawEllipse(c + QPointF(0.8, 0.8), r, r);
            p.setBrush(night ? QColor(0x2e, 0x5c, 0x36) : QColor(0x74, 0xb5, 0x52));
            p.drawEllipse(c, r, r);
        }
    }
}

// Draws a 16x16 rounded badge centred on at, then calls draw in coordinates centred on the badge
// with a white brush and no pen; save()/restore() undoes the translation.
void Pictogram(QPainter& p, QPointF at, const QColor& fill, const std::function<void(QPainter&)>& draw)
{
    p.save();
    p.translate(at);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(-8, -8, 16, 16), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    draw(p);
    p.restore();
}

void PaintLandmarks(QPainter& p, const Town& town, bool night)
{
    // Kinds are matched by exact string; a landmark of any other kind draws nothing.
    for (const Landmark& l : town.landmarks) {
        if (l.kind == QLatin1String("plaza")) {
            // Paved square with a round fountain in the middle.
            p.setPen(QPen(night ? QColor(0x50, 0x50, 0x5a) : QColor(0xc9, 0xb8, 0x9a), 1));
            p.setBrush(night ? QColor(0x46, 0x44, 0x4c) : QColor(0xef, 0xe3, 0xc8));
            p.drawPolygon(l.outline);
            // The fountain sits at the centre of the outline's bounding box, which is not always
            // inside an unusual outline.
            const QPointF c = l.outline.boundingRect().center();
            p.setPen(QPen(night ? QColor(0x60, 0x60, 0x70) : QColor(0xb8, 0xa6, 0x86), 1));
            p.setBrush(night ? QColor(0x22, 0x3a, 0x5a) : pal::water);
            p.drawEllipse(c, 6, 6);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawEllipse(c, 1.8, 1.8);
        } else if (l.kind == QLatin1String("field")) {
            // Football ground: green with white lines.
            p.setPen(QPen(night ? QColor(0x1e, 0x3a, 0x24) : pal::parkDark, 1));
            p.setBrush(night ? QColor(0x26, 0x44, 0x2c) : QColor(0x6d, 0xb8, 0x4f));
            p.drawPolygon(l.outline);
            QPolygonF inner;
            const QPointF c = l.outline.boundingRect().center();
            for (const QPointF& pt : l.outline)
                inner << c + (pt - c) * 0.78;
            p.setPen(QPen(QColor(255, 255, 255, night ? 90 : 220), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(inner);
            // The halfway line joins the midpoints of inner edges 0-1 and 2-3, so a field outline
            // needs at least four points.
            p.drawLine((inner[0] + inner[1]) / 2, (inner[2] + inner[3]) / 2);
            p.drawEllipse(c, 4, 4);
        } else if (l.kind == QLatin1String("school")) {
            Pictogram(p, l.at, QColor(0x2c, 0x7f, 0xb8), [](QPainter& q) {
                // a book
                q.drawRect(QRectF(-5, -3.5, 4.5, 7));
                q.drawRect(QRectF(0.5, -3.5, 4.5, 7));
            });
        } else if (l.kind == QLatin1String("church")) {
            Pictogram(p, l.at, QColor(0x8a, 0x6a, 0xb8), [](QPainter& q) {
                // a cross
                q.drawRect(QRectF(-1.2, -5.5, 2.4, 11));
                q.drawRect(QRectF(-4.5, -2.5, 9, 2.4));
            });
        } else if (l.kind == QLatin1String("boat")) {
            p.save();
            p.translate(l.at);
            p.setPen(Qt::NoPen);
            p.setBrush(night ? QColor(0x5a, 0x4a, 0x3a) : QColor(0x9a, 0x5b, 0x34));
            // Hull and sail are in coordinates around l.at: hull below the point, sail up to 10 px
            // above, mast from the sail tip down to the hull.
            QPolygonF hull({QPointF(-9, 2), QPointF(9, 2), QPointF(6, 6), QPointF(-6, 6)});
            p.drawPolygon(hull);
            p.setBrush(night ? QColor(0xb0, 0xb0, 0xc0) : Qt::white);
            QPolygonF sail({QPointF(0, -10), QPointF(0, 1), QPointF(7, 1)});
            p.drawPolygon(sail);
            p.setPen(QPen(night ? QColor(0x60, 0x60, 0x70) : QColor(0x55, 0x55, 0x55), 1));
            p.drawLine(QPointF(0, -10), QPointF(0, 2));
            p.restore();
        }
    }
}

} // namespace

void PaintLand(QPainter& p, const Town& town, bool night)
{
    const QRectF all(QPointF(0, 0), QSizeF(town.panel));
    // Fills the whole panel first, so everything later is drawn over an opaque ground.
    p.fillRect(all, night ? QColor(0x1b, 0x26, 0x36) : pal::land);
    // Fields around the town: soft patches in a loose grid.
    Lcg rnd(7);
    p.setPen(Qt::NoPen);
    for (int gy = 0; gy < town.panel.height(); gy += 46) {
        for (int gx = 0; gx < town.panel.width(); gx += 52) {
            const double v = rnd.unit();
            // Day patches: v < 0.5 is field green, 0.5 to 0.8 a sandy tone, and above 0.8 the
            // third colour overrides; at night only v > 0.8 changes the colour.
            QColor c = night ? QColor(0x21, 0x2f, 0x40) : (v < 0.5 ? pal::field : QColor(0xee, 0xe6, 0xc8));
            if (v > 0.8)
                c = night ? QColor(0x1e, 0x2c, 0x30) : QColor(0xd9, 0xe8, 0xbf);
            p.setBrush(c);
            // Cells are 52x46 and patches 46x40, inset 3 px, leaving 6 px of bare land between
            // them.
            p.drawRoundedRect(QRectF(gx + 3, gy + 3, 46, 40), 6, 6);
        }
    }
    // Sea with a sandy shore.
    QPainterPath sea;
    sea.addPolygon(town.sea);
    sea.closeSubpath();
    p.setPen(QPen(night ? QColor(0x3a, 0x3a, 0x30) : QColor(0xf1, 0xdf, 0xa6), 10, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(night ? QColor(0x10, 0x28, 0x48) : pal::water);
    // The 10 px shore pen is centred on the coast, 5 px over the land and 5 px over the sea.
    p.drawPath(sea);
    p.setPen(Qt::NoPen);
    // Filling again without a pen covers the sea-side half of the shore, so only a 5 px sandy band
    // remains on land.
    p.drawPath(sea);
    // The river, drawn wide with a darker bank.
    const QPainterPath river = SmoothPath(town.river);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(night ? QColor(0x0c, 0x1e, 0x38) : pal::waterDark, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The dark 16 px stroke under a 13 px water stroke leaves a 1.5 px bank on each side.
    p.drawPath(river);
    p.setPen(QPen(night ? QColor(0x10, 0x28, 0x48) : pal::water, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(river);
    // Roads leaving the town.
    for (const QPolygonF& hw : town.highways) {
        // Flat caps stop highways exactly at their end points; the 8 px edge under the 6 px road
        // gives a 1 px kerb on each side.
        p.setPen(
            QPen(night ? QColor(0x4a, 0x4a, 0x50) : pal::streetEdge, 8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPolyline(hw);
        p.setPen(QPen(night ? QColor(0x5a, 0x5a, 0x60) : pal::road, 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPolyline(hw);
    }
}

void PaintTownBase(QPainter& p, const Town& town, bool buildings, bool night)
{
    const QPainterPath townPath = town.townPath();
    const QPainterPath roads = MainRoadsPath(town);
    // Without buildings the function stops after the outline and the main roads.
    if (!buildings) {
        // The town as a plain shape with its main roads, for orientation.
        p.setPen(QPen(night ? QColor(0x60, 0x60, 0x70) : QColor(0xc9, 0xc2, 0xb0), 1.5));
        p.setBrush(night ? QColor(0x2a, 0x2c, 0x38) : pal::townGround);
        p.drawPath(townPath);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(night ? QColor(0x55, 0x55, 0x60) : QColor(0xdc, 0xd6, 0xc8), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(roads);
        return;
    }
    // Streets are the ground of the town; blocks and parks sit on it.
    p.setPen(QPen(night ? QColor(0x48, 0x48, 0x52) : pal::streetEdge, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(night ? QColor(0x3a, 0x3a, 0x44) : pal::street);
    // The whole town is filled with street colour first; blocks are carved on top, so the gaps
    // between blocks read as streets.
    p.drawPath(townPath);

    const QPainterPath parks = ParksPath(town);
    const QPainterPath reserved = ReservedPath(town);
    const QPainterPath roadBand = Stroke(roads, 9);
    // One generator serves all regions in turn, so the order of town.regions decides every block
    // tone and roof colour.
    Lcg rnd(11);
    for (const Region& r : town.regions) {
        const StreetGrid* grid = nullptr;
        // The loop does not stop at a match, so if two grids share a number the last one wins;
        // without a match the grid is unrotated with 28x28 cells.
        for (const StreetGrid& g : town.grids)
            if (g.n == r.n)
                grid = &g;
        const double angle = grid ? grid->angle : 0;
        const QSizeF sp = grid ? grid->spacing : QSizeF(28, 28);
        // Room for blocks: the neighbourhood without its edge roads and parks.
        const QPainterPath inner =
            r.path().subtracted(Stroke(PolylinePath(r.outline), 9)).subtracted(roadBand).subtracted(reserved);
        QTransform rot;
        rot.translate(r.rect.center().x(), r.rect.center().y());
        rot.rotate(angle);
        // Cells run from -span to span around the region centre; span is 0.9 of the larger side,
        // more than the half-diagonal, so the rotated grid covers the whole region at any angle.
        const double span = qMax(r.rect.width(), r.rect.height()) * 0.9;
        for (double gy = -span; gy < span; gy += sp.height()) {
            for (double gx = -span; gx < span; gx += sp.width()) {
                // Each cell is inset 2.5 px on all sides, leaving 5 px of street between blocks:
                // 28 px spacing gives 23x23 blocks.
                const QRectF cell(gx + 2.5, gy + 2.5, sp.width() - 5, sp.height() - 5);
                QPainterPath cellPath;
                cellPath.addPolygon(rot.map(QPolygonF(cell)));
                cellPath.closeSubpath();
                const QPainterPath blockPath = cellPath.intersected(inner);
                if (blockPath.isEmpty())
                    continue;
                const QRectF bb = blockPath.boundingRect();
                // Slivers less than 6 px wide or high after clipping are skipped.
                if (bb.width() < 6 || bb.height() < 6)
                    continue;
                const double tone = rnd.unit();
                QColor bc = night ? QColor(0x4a, 0x44, 0x3e) : pal::block;
                if (!night)
                    bc = bc.darker(100 + int(tone * 8));
                p.setPen(QPen(night ? QColor(0x30, 0x2c, 0x28) : pal::blockEdge, 0.8));
                p.setBrush(bc);
                p.drawPath(blockPath);
                // Houses: a ring of small roofs along the block's edge.
                p.save();
                // Clipping to the block cuts houses at the block's edge and keeps them off streets
                // and reserved ground.
                p.setClipPath(blockPath);
                p.setPen(Qt::NoPen);
                // At least 2x2 houses per cell: a 23 px cell gives int(23 / 8.5) = 2 per side, all
                // of them on the edge; a 35 px cell gives 4 per side, 8.75 px apart.
                const int nx = qMax(2, int(cell.width() / 8.5));
                const int ny = qMax(2, int(cell.height() / 8.5));
                const double hw = cell.width() / nx, hh = cell.height() / ny;
                for (int iy = 0; iy < ny; ++iy) {
                    for (int ix = 0; ix < nx; ++ix) {
                        const bool edge = ix == 0 || iy == 0 || ix == nx - 1 || iy == ny - 1;
                        // Edge houses are always drawn and, through short-circuit evaluation, use
                        // no number here; inner ones are kept with a 30% chance.
                        if (!edge && rnd.unit() < 0.7)
                            continue;
                        const QRectF h(cell.left() + ix * hw + 1, cell.top() + iy * hh + 1, hw - 2, hh - 2);
                        QColor rc;
                        if (night) {
                            // At night about 45% of roofs show as lit windows.
                            rc = rnd.unit() < 0.45 ? QColor(0xff, 0xd8, 0x6b) : QColor(0x5c, 0x54, 0x4c);
                        } else {
                            const double v = rnd.unit();
                            rc = v < 0.5 ? pal::roof : (v < 0.8 ? QColor(0xe3, 0x9a, 0x62) : QColor(0xc9, 0x6a, 0x45));
                        }
                        p.setBrush(rc);
                        p.drawPolygon(rot.map(QPolygonF(h)));
                    }
                }
                p.restore();
            }
        }
    }
    // Parks with trees.
    p.setPen(QPen(night ? QColor(0x1e, 0x3a, 0x24) : pal::parkDark, 1));
    p.setBrush(night ? QColor(0x26, 0x44, 0x2c) : pal::park);
    // Parks are drawn after the blocks, on ground the blocks left free.
    p.drawPath(parks);
    p.setPen(Qt::NoPen);
    PaintTrees(p, parks, 3, night);
    PaintLandmarks(p, town, night);
    // Main roads along the neighbourhood borders, with white centre lines.
    p.setBrush(Qt::NoBrush);
    // Main roads are drawn last in three passes, edge, surface and dashed centre line, so they lie
    // over blocks, parks and landmarks.
    p.setPen(QPen(night ? QColor(0x50, 0x50, 0x5a) : pal::streetEdge, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(roads);
    p.setPen(QPen(night ? QColor(0x5e, 0x5e, 0x68) : pal::road, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(roads);
    QPen centre(night ? QColor(0xe8, 0xc8, 0x60) : Qt::white, 1, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are in pen widths; with width 1 that is 4 px on and 3 px off.
    centre.setDashPattern({4, 3});
    p.setPen(centre);
    p.drawPath(roads);
    if (night) {
        // Street lamps along the main roads.
        p.setPen(Qt::NoPen);
        for (const QLineF& l : town.borderRoads()) {
            // About one lamp every 16 px, with lamps at both ends: a 50 px road gives n = 3 and
            // four lamps at 0, 1/3, 2/3 and the end. Roads that share an end point both put a lamp
            // there.
            const int n = qMax(1, int(l.length() / 16));
            for (int i = 0; i <= n; ++i) {
                const QPointF pt = l.pointAt(double(i) / n);
                QRadialGradient glow(pt, 6);
                glow.setColorAt(0, QColor(255, 230, 150, 160));
                glow.setColorAt(1, QColor(255, 230, 150, 0));
                p.setBrush(glow);
                p.drawEllipse(pt, 6, 6);
            }
        }
    }
}

void PaintZones(QPainter& p, const Town& town, double alpha, bool labels)
{
    // All fills come first and all borders after, so no neighbour's fill covers another's dashed
    // border.
    for (const Region& r : town.regions) {
        QColor c = ZoneColor(r.n);
        c.setAlphaF(alpha);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(r.path());
    }
    for (const Region& r : town.regions) {
        QPen edge(ZoneColor(r.n).darker(150), 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
        // With a 2 px pen the pattern is 10 px on and 6 px off.
        edge.setDashPattern({5, 3});
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(r.path());
    }
    if (!labels)
        return;
    for (const Region& r : town.regions) {
        // The label sits where the analysis map puts "Γn" or "Nn" (36x25 from its point).
        const QRectF box(r.label, QSizeF(36, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(ZoneColor(r.n).darker(135));
        p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6, 6);
        DrawTextShadowed(p, box, Qt::AlignCenter, Say("Γ%1", "N%1").arg(r.n), Font(17, true), Qt::white,
                         QColor(0, 0, 0, 110));
    }
}

void PaintStoreMarker(QPainter& p, QPointF centre, int s, bool label)
{
    p.save();
    Smooth(p);
    // Soft shadow, red disc with a white ring and a small shop sign.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow disc is slightly larger than the marker and offset 1.5 px right and 2 px down.
    p.drawEllipse(centre + QPointF(1.5, 2), 11, 11);
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(pal::store);
    p.drawEllipse(centre, 10.5, 10.5);
    // The 13x13 icon is centred on the marker, half a pixel higher.
    DrawIcon(p, Icon::Store, QRectF(centre.x() - 6.5, centre.y() - 7, 13, 13), Qt::white);
    if (label) {
        // Like the analysis map: the label ends at the dot's top-left corner.
        const QRectF box(centre.x() - 8.5 - 31, centre.y() - 8.5 - 24, 31, 24);
        const QFont f = Font(17, true);
        p.setFont(f);
        QPainterPath text;
        text.addText(QPointF(0, 0), f, Say("Π%1", "S%1").arg(s));
        const QRectF tb = text.boundingRect();
        // The text path is moved so the centre of its glyph bounds meets the box centre.
        text.translate(box.center() - tb.center());
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // A 3.5 px white stroke first, then the red fill without a pen, so only the outer half of
        // the stroke shows as a halo around the glyphs.
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::store);
        p.drawPath(text);
    }
    p.restore();
}

QImage RenderTown(const Town& town, int layers, const TownLook& look)
{
    QImage img = Canvas(town.panel);
    QPainter p(&img);
    Smooth(p);
    PaintLand(p, town, look.night);
    PaintTownBase(p, town, layers & Buildings, look.night);
    if (layers & Zones) {
        // A negative zoneAlpha means the default: 0.38 when buildings show through, 0.62 over the
        // plain town shape.
        const double alpha = look.zoneAlpha >= 0 ? look.zoneAlpha : ((layers & Buildings) ? 0.38 : 0.62);
        PaintZones(p, town, alpha, true);
    }
    // Store markers are painted after the zones, so they stay on top of the tint.
    if (layers & Stores) {
        for (const Store& s : town.stores)
            PaintStoreMarker(p, s.pos, s.s, true);
    }
    // A thin frame and a north arrow make it read as a map.
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x6e, 120), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel frame inset half a pixel from the edges of PointSize(img).
    p.drawRect(QRectF(0.5, 0.5, PointSize(img).width() - 1, PointSize(img).height() - 1));
    // The north arrow is at a fixed point, whatever the panel size.
    const QPointF n(420, 34);
    QPainterPath arrow;
    arrow.moveTo(n + QPointF(0, -14));
    arrow.lineTo(n + QPointF(7, 6));
    arrow.lineTo(n + QPointF(0, 2));
    arrow.lineTo(n + QPointF(-7, 6));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(look.night ? QColor(0xe8, 0xc8, 0x60) : pal::band);
    p.drawPath(arrow);
    // The letter's box spans y 0 to 18, above the arrow's tip at y 20.
    DrawTextShadowed(p, QRectF(n.x() - 20, n.y() - 34, 40, 18), Qt::AlignCenter, Say("Β", "N"), Font(12, true),
                     look.night ? QColor(0xe8, 0xc8, 0x60) : pal::band, QColor(255, 255, 255, 160));
    p.end();
    return img;
}

} // namespace art
