// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Town.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace art {

namespace {

// Reads a JSON pair [x, y] as a point. A missing element or one that is not a number reads as 0,
// so a malformed value gives (0, 0) rather than an error.
QPointF toPoint(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return QPointF(a.at(0).toDouble(), a.at(1).toDouble());
}

// Each element of the array goes through toPoint. A value that is not an array gives an empty
// polygon.
QPolygonF toPolygon(const QJsonValue& v)
{
    QPolygonF poly;
    for (const QJsonValue& p : v.toArray())
        poly << toPoint(p);
    return poly;
}

} // namespace

// addPolygon leaves the figure open unless the first point is repeated, so closeSubpath adds the
// closing edge from the last point back to the first.
QPainterPath Region::path() const
{
    QPainterPath p;
    p.addPolygon(outline);
    p.closeSubpath();
    return p;
}

// Starts from an empty path and unites the regions one at a time. simplified() then merges the
// overlapping pieces into plain outlines.
QPainterPath Town::townPath() const
{
    QPainterPath all;
    for (const Region& r : regions)
        all = all.united(r.path());
    return all.simplified();
}

// Edges match only when their end points are exactly equal, in either direction. This works
// because LoadTown gives neighbouring outlines the very same named points. Comparing each region
// only with later ones lists every shared edge once. For example, region 1's edge A→B and region
// 3's edge B→A give a single road A→B.
QVector<QLineF> Town::borderRoads() const
{
    // An edge is a main road when another neighbourhood has the same edge.
    QVector<QLineF> roads;
    auto sameEdge = [](const QLineF& a, const QLineF& b) {
        return (a.p1() == b.p1() && a.p2() == b.p2()) || (a.p1() == b.p2() && a.p2() == b.p1());
    };
    for (int i = 0; i < regions.size(); ++i) {
        const QPolygonF& pi = regions[i].outline;
        for (int k = 0; k < pi.size(); ++k) {
            // The modulo wraps the last vertex back to the first, so the closing edge of the
            // outline is checked too.
            const QLineF e(pi[k], pi[(k + 1) % pi.size()]);
            bool shared = false;
            for (int j = i + 1; j < regions.size() && !shared; ++j) {
                const QPolygonF& pj = regions[j].outline;
                for (int m = 0; m < pj.size() && !shared; ++m)
                    shared = sameEdge(e, QLineF(pj[m], pj[(m + 1) % pj.size()]));
            }
            if (shared)
                roads << e;
        }
    }
    return roads;
}

// Reads the JSON file in a fixed order: panel, named points, regions, stores, streets, parks,
// landmarks, river and sea. The first problem found ends the load.
std::optional<Town> LoadTown(const QString& file, QString* error)
{
    // Every failure goes through here. The error text always starts with the file name, and the
    // caller gets nullopt.
    auto fail = [&](const QString& what) -> std::optional<Town> {
        if (error)
            *error = file + QStringLiteral(": ") + what;
        return std::nullopt;
    };
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fail(f.errorString());
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (doc.isNull())
        return fail(pe.errorString());
    const QJsonObject root = doc.object();

    Town t;
    // The panel is stored as a [width, height] pair and truncated to whole pixels.
    const QPointF panel = toPoint(root.value(QStringLiteral("panel")));
    t.panel = QSize(int(panel.x()), int(panel.y()));

    // Outlines refer to points by name. Two neighbourhoods that use the same name therefore get
    // identical coordinates, which borderRoads and RegionIndexImage both rely on.
    QHash<QString, QPointF> points;
    const QJsonObject pts = root.value(QStringLiteral("points")).toObject();
    for (auto it = pts.begin(); it != pts.end(); ++it)
        points.insert(it.key(), toPoint(it.value()));

    for (const QJsonValue& v : root.value(QStringLiteral("regions")).toArray()) {
        const QJsonObject o = v.toObject();
        Region r;
        r.n = o.value(QStringLiteral("n")).toInt();
        const QJsonArray rc = o.value(QStringLiteral("rect")).toArray();
        r.rect = QRect(rc.at(0).toInt(), rc.at(1).toInt(), rc.at(2).toInt(), rc.at(3).toInt());
        r.label = toPoint(o.value(QStringLiteral("label"))).toPoint();
        r.name = o.value(QStringLiteral("name")).toString();
        for (const QJsonValue& name : o.value(QStringLiteral("outline")).toArray()) {
            const auto p = points.constFind(name.toString());
            if (p == points.constEnd())
                return fail(QStringLiteral("region %1 names an unknown point %2").arg(r.n).arg(name.toString()));
            r.outline << *p;
        }
        // Checked after the outline is read, so an unknown point name is reported first. Regions
        // must come in order 1, 2, 3 and so on, and each needs at least three points; region 3
        // listed before region 2 fails here.
        if (r.n != t.regions.size() + 1 || r.outline.size() < 3)
            return fail(QStringLiteral("regions must be listed 1 to 7, each with an outline"));
        t.regions << r;
    }
    // Store numbers and their order are not checked; only the count of five is checked, at the
    // end.
    for (const QJsonValue& v : root.value(QStringLiteral("stores")).toArray()) {
        const QJsonObject o = v.toObject();
        t.stores << Store{o.value(QStringLiteral("s")).toInt(),
                          QPointF(o.value(QStringLiteral("x")).toDouble(), o.value(QStringLiteral("y")).toDouble())};
    }
    const QJsonObject streets = root.value(QStringLiteral("streets")).toObject();
    for (const QJsonValue& v : streets.value(QStringLiteral("grids")).toArray()) {
        const QJsonObject o = v.toObject();
        const QPointF sp = toPoint(o.value(QStringLiteral("spacing")));
        t.grids << StreetGrid{o.value(QStringLiteral("n")).toInt(), o.value(QStringLiteral("angle")).toDouble(),
                              QSizeF(sp.x(), sp.y())};
    }
    for (const QJsonValue& v : streets.value(QStringLiteral("highways")).toArray())
        t.highways << toPolygon(v);
    for (const QJsonValue& v : root.value(QStringLiteral("parks")).toArray())
        t.parks << toPolygon(v);
    for (const QJsonValue& v : root.value(QStringLiteral("landmarks")).toArray()) {
        const QJsonObject o = v.toObject();
        Landmark l;
        l.kind = o.value(QStringLiteral("kind")).toString();
        l.outline = toPolygon(o.value(QStringLiteral("outline")));
        // A landmark without "at" keeps the default point (0, 0).
        if (o.contains(QStringLiteral("at")))
            l.at = toPoint(o.value(QStringLiteral("at")));
        t.landmarks << l;
    }
    t.river = toPolygon(root.value(QStringLiteral("river")));
    t.sea = toPolygon(root.value(QStringLiteral("sea")));

    // The counts are checked only once everything is parsed, so a file with six regions gets this
    // message rather than the one above.
    if (t.regions.size() != 7 || t.stores.size() != 5 || t.panel.isEmpty())
        return fail(QStringLiteral("the town needs a panel size, 7 neighbourhoods and 5 stores"));
    return t;
}

// The grey colour table makes index i display as grey i. A fill of 0 marks every pixel outside the
// town.
QImage RegionIndexImage(const Town& town)
{
    QImage img(town.panel, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, i, i);
    img.setColorTable(table);
    img.fill(0);
    // Paint into an RGB picture without smoothing. A pixel belongs to the
    // neighbourhood whose outline holds the pixel's centre; neighbours share
    // their border points, so every pixel goes to exactly one of them.
    QImage rgb(town.panel, QImage::Format_RGB32);
    rgb.fill(Qt::black);
    {
        QPainter p(&rgb);
        // With antialiasing off, no pixel gets a blend of two region numbers.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Region& r : town.regions) {
            // Painting grey n puts the region number into the red channel, which is copied into
            // the index image below.
            const QColor c(r.n, r.n, r.n);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(r.outline);
        }
    }
    // Copies only the red byte of each RGB pixel. That byte is the region number, or 0 where no
    // region was painted.
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            dst[x] = uchar(qRed(src[x]));
    }
    return img;
}

// Maps each mask pixel to the index image by offsetting it with the region rectangle. With a rect
// of (100, 50, 30, 20), mask pixel (5, 3) reads index pixel (105, 53). Pixels that fall outside
// the index image stay red.
QImage RegionMask(const Town& town, const QImage& indexImage, int n)
{
    // region(n) indexes regions.at(n - 1), so n must be 1 to 7.
    const QRect rect = town.region(n).rect;
    QImage mask(rect.size(), QImage::Format_RGB32);
    mask.fill(qRgb(255, 0, 0));
    for (int y = 0; y < rect.height(); ++y) {
        const int py = rect.top() + y;
        if (py < 0 || py >= indexImage.height())
            continue;
        const uchar* src = indexImage.constScanLine(py);
        QRgb* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            const int px = rect.left() + x;
            if (px >= 0 && px < indexImage.width() && src[px] == n)
                dst[x] = qRgb(255, 255, 255);
        }
    }
    return mask;
}

} // namespace art
