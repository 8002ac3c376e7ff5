// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one town of the simulation, read from art/town.json: neighbourhood
// outlines (which give the region masks), store places, streets, parks,
// river and sea, all in 437x514 map-panel pixels.
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <optional>

namespace art {

struct Region {
    int n = 0; // neighbourhood number 1..7
    QRect rect; // mask rectangle on the analysis map
    QPoint label; // top-left corner of the 36x25 label "Γn"
    QString name; // a friendly name used in the help and video
    QPolygonF outline; // closed outline, panel coordinates
    QPainterPath path() const;
};

struct Store {
    int s = 0; // store number 1..5
    QPointF pos; // centre of the store's dot
};

struct StreetGrid {
    int n = 0; // neighbourhood the grid belongs to
    double angle = 0; // degrees
    QSizeF spacing; // distance between streets along and across
};

struct Landmark {
    QString kind; // "plaza", "field", "school", "church", "boat"
    QPolygonF outline; // for areas (plaza, field)
    QPointF at; // for pictograms
};

struct Town {
    QSize panel;
    QVector<Region> regions; // ordered by n
    QVector<Store> stores; // ordered by s
    QVector<StreetGrid> grids;
    QVector<QPolygonF> highways;
    QVector<QPolygonF> parks;
    QVector<Landmark> landmarks;
    QPolygonF river;
    QPolygonF sea;

    const Region& region(int n) const { return regions.at(n - 1); }
    // The union of all neighbourhoods.
    QPainterPath townPath() const;
    // Main roads: every border piece shared by two neighbourhoods, once.
    QVector<QLineF> borderRoads() const;
};

// Reads the town; an error text names what is wrong.
std::optional<Town> LoadTown(const QString& file, QString* error);

// One picture of the panel size in which every pixel holds the number of the
// neighbourhood it belongs to (0 outside the town). Borders go to exactly one
// neighbourhood, so masks cut from it never overlap and leave no gaps.
QImage RegionIndexImage(const Town& town);

// The region mask of neighbourhood n: white inside on red (255, 0, 0)
// outside, exactly the size of the region's rectangle.
QImage RegionMask(const Town& town, const QImage& indexImage, int n);

} // namespace art
