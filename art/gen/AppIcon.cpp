// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"
#include "Style.h"

#include <QPainter>
#include <QSvgRenderer>

namespace art {

namespace {

QString Hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// A tile in the dark blue of the title bands, so the icon stands out on
// light and dark panels alike.
QString Tile(double inset, double size, double radius)
{
    return QStringLiteral("<defs><linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                          "<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/>"
                          "</linearGradient></defs>\n"
                          "<rect x=\"%3\" y=\"%3\" width=\"%4\" height=\"%4\" rx=\"%5\" fill=\"url(#tile)\"/>\n")
        .arg(Hex(pal::bandLight), Hex(pal::band))
        .arg(inset)
        .arg(size)
        .arg(radius);
}

// Awning stripes from x0, each w wide, from y0 to y1, alternating accent
// orange and white, starting with orange.
QString Stripes(int count, double x0, double w, double y0, double y1)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                 .arg(x0 + i * w)
                 .arg(y0)
                 .arg(w)
                 .arg(y1 - y0)
                 .arg(i % 2 == 0 ? Hex(pal::accentBottom) : QStringLiteral("#ffffff"));
    return s;
}

// The opening of an icon drawn on a size x size grid.
QString SvgOpen(int size)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n<title>Telvor 2</title>\n")
        .arg(size);
}

QString Detailed()
{
    QString s = SvgOpen(64);
    s += Tile(2, 60, 12);
    // The street along the bottom edge of the tile, with its white centre line.
    s += QStringLiteral("<path d=\"M2 48H62V50A12 12 0 0 1 50 62H14A12 12 0 0 1 2 50Z\" fill=\"%1\"/>\n"
                        "<path d=\"M6 55H14M22 55H30M38 55H46M54 55H58\" stroke=\"#ffffff\" stroke-width=\"2\"/>\n")
             .arg(Hex(pal::street));
    // The shop: front, shop window with rising bars (demand), door.
    s += QStringLiteral("<rect x=\"8\" y=\"26\" width=\"36\" height=\"22\" fill=\"%1\"/>\n"
                        "<rect x=\"8\" y=\"46\" width=\"36\" height=\"2\" fill=\"%2\"/>\n"
                        "<rect x=\"11\" y=\"32\" width=\"14\" height=\"11\" rx=\"1\" fill=\"%3\"/>\n"
                        "<rect x=\"13\" y=\"38\" width=\"3\" height=\"5\" fill=\"%4\"/>\n"
                        "<rect x=\"17\" y=\"36\" width=\"3\" height=\"7\" fill=\"%5\"/>\n"
                        "<rect x=\"21\" y=\"34\" width=\"3\" height=\"9\" fill=\"%6\"/>\n"
                        "<rect x=\"29\" y=\"32\" width=\"11\" height=\"16\" rx=\"1\" fill=\"%7\"/>\n"
                        "<circle cx=\"37\" cy=\"41\" r=\"1.2\" fill=\"%8\"/>\n")
             .arg(Hex(pal::townGround), Hex(pal::blockEdge), Hex(pal::water), Hex(pal::parkDark),
                  Hex(pal::accentBottom), Hex(pal::store), Hex(pal::band), Hex(pal::accentTop));
    // The awning: five stripes with a scalloped lower edge.
    s += Stripes(5, 6, 8, 17, 26);
    for (int i = 0; i < 5; ++i)
        s += QStringLiteral("<path d=\"M%1 26A4 4 0 0 0 %2 26Z\" fill=\"%3\"/>\n")
                 .arg(6 + i * 8)
                 .arg(14 + i * 8)
                 .arg(i % 2 == 0 ? Hex(pal::accentBottom) : QStringLiteral("#ffffff"));
    s += QStringLiteral("<rect x=\"6\" y=\"15\" width=\"40\" height=\"3\" rx=\"1.5\" fill=\"%1\"/>\n")
             .arg(Hex(pal::accentEdge));
    // The store marker of the maps, outlined in white so it stays apart
    // from the awning it overlaps.
    s += QStringLiteral("<path d=\"M49 36C49 36 38 24.5 38 17A11 11 0 0 1 60 17C60 24.5 49 36 49 36Z\" "
                        "fill=\"%1\" stroke=\"#ffffff\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n"
                        "<circle cx=\"49\" cy=\"17\" r=\"4\" fill=\"#ffffff\"/>\n")
             .arg(Hex(pal::store));
    s += QStringLiteral("</svg>\n");
    return s;
}

QString Plain()
{
    // On a 16-unit grid, so every edge falls on a pixel edge at 16 px.
    QString s = SvgOpen(16);
    s += Tile(0, 16, 3);
    s += QStringLiteral("<rect x=\"3\" y=\"7\" width=\"10\" height=\"7\" fill=\"%1\"/>\n"
                        "<rect x=\"7\" y=\"9\" width=\"3\" height=\"5\" fill=\"%2\"/>\n"
                        "<rect x=\"4\" y=\"9\" width=\"2\" height=\"2\" fill=\"%3\"/>\n")
             .arg(Hex(pal::townGround), Hex(pal::store), Hex(pal::water));
    s += Stripes(4, 2, 3, 3, 7);
    s += QStringLiteral("</svg>\n");
    return s;
}

} // namespace

const QVector<int>& AppIconSizes()
{
    static const QVector<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QByteArray AppIconSvg(bool plain)
{
    return (plain ? Plain() : Detailed()).toUtf8();
}

QImage AppIconImage(int size)
{
    QSvgRenderer renderer(AppIconSvg(size < 32));
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!renderer.isValid())
        return {};
    QPainter p(&img);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

void WriteAppIcon(Output& out)
{
    out.ResourceFile(QStringLiteral("appicon/scalable.svg"), AppIconSvg(false));
    for (int size : AppIconSizes()) {
        const QImage img = AppIconImage(size);
        if (img.isNull())
            out.Fail(QStringLiteral("appicon/%1.png: the icon drawing does not parse").arg(size));
        else
            out.Resource(QStringLiteral("appicon/%1.png").arg(size), img);
    }
}

} // namespace art
