// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Help pages: the hand-written pages of art/help, and the pictures they show.
#include "Faces.h"
#include "Icons.h"
#include "Pictures.h"
#include "Style.h"
#include "TownArt.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>

namespace art {

namespace {

// An example of the analysis map: neighbourhoods coloured by a scale from
// light yellow to deep blue, stores with their service circles.
QImage AnalysisExample(const Town& town)
{
    // Copies the help pages into the program and draws the pictures they show. WriteHelp checks
    // that four required pages exist and copies every .htm of the language's folder. It then
    // writes scaled town pictures, a sample analysis map, graphs, a toolbar strip and every
    // caption face. The wordless title-band icons are written only on the non-translating pass.
    // scale runs from light to dark. classOf picks one shade per region through r.n - 1, so region
    // numbers must be 1 to 7; region 4, for example, takes the lightest.
    static const QColor scale[5] = {QColor(0xff, 0xf5, 0xb8), QColor(0xc7, 0xe9, 0xb4), QColor(0x7f, 0xcd, 0xbb),
                                    QColor(0x2c, 0x7f, 0xb8), QColor(0x25, 0x34, 0x94)};
    static const int classOf[7] = {2, 3, 1, 0, 4, 2, 1};
    // radius and circles are indexed by s.s - 1, so store numbers must be 1 to 5; store 3 gets the
    // largest circle, 52 px.
    static const double radius[5] = {46, 38, 52, 34, 40};
    static const QColor circles[5] = {QColor(0xfd, 0xd4, 0x9e), QColor(0xfc, 0x8d, 0x59), QColor(0xd7, 0x30, 0x1f),
                                      QColor(0xfd, 0xd4, 0x9e), QColor(0xfc, 0x8d, 0x59)};
    QImage img(town.panel, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Smooth(p);
    for (const Region& r : town.regions) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(scale[classOf[r.n - 1]]);
        p.drawPath(r.path());
    }
    // Circles go over all regions, and labels and store dots come after, so each later layer stays
    // readable over the earlier ones.
    for (const Store& s : town.stores) {
        p.setPen(QPen(QColor(0, 0x80, 0), 2));
        QColor c = circles[s.s - 1];
        p.setBrush(c);
        p.drawEllipse(s.pos, radius[s.s - 1], radius[s.s - 1]);
    }
    for (const Region& r : town.regions) {
        // White labels with a dark outline read on light and dark fills alike.
        const QFont f = Font(18, true);
        QPainterPath text;
        text.addText(QPointF(0, 0), f, Say("Γ%1", "N%1").arg(r.n));
        // The text path is centred on a 36x25 box whose top-left is r.label, whatever the label's
        // width.
        text.translate(QRectF(r.label, QSizeF(36, 25)).center() - text.boundingRect().center());
        p.setPen(QPen(QColor(0x22, 0x2b, 0x36), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(text);
    }
    for (const Store& s : town.stores) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0, 0));
        p.drawEllipse(s.pos, 8.5, 8.5);
        // The store label sits in a 31x24 box that ends at the top-left corner of the dot's
        // bounding square.
        DrawTextShadowed(p, QRectF(s.pos.x() - 8.5 - 31, s.pos.y() - 8.5 - 24, 31, 24), Qt::AlignCenter,
                         Say("Π%1", "S%1").arg(s.s), Font(18, true), QColor(0xff, 0, 0), QColor(255, 255, 255, 200));
    }
    p.end();
    return img;
}

QImage Scaled(const QImage& img, int width)
{
    // Scaling to a width keeps the aspect ratio, so each picture's height follows from its source.
    return img.scaledToWidth(width, Qt::SmoothTransformation);
}

} // namespace

void WriteHelp(Output& out, const Town& town, const QString& helpSourceDir)
{
    // Greek pages in the source folder itself, another language's pages in
    // its subfolder named by the language's code (help/en/).
    const QDir src(Output::Translating() ? helpSourceDir + QLatin1Char('/') + Language() : helpSourceDir);
    // These four pages must exist in the chosen folder, and a missing one is reported with its
    // full path.
    for (const char* page : {"main.htm", "map.htm", "analyze.htm", "2oTelvor.htm"})
        if (!src.exists(QLatin1String(page)))
            out.Fail(src.filePath(QLatin1String(page)) + QStringLiteral(": help page missing"));
    // Every .htm file, required or not, is copied under Help/ in name order. A file that cannot be
    // opened is reported, and the loop moves on to the next.
    for (const QString& name : src.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        QFile f(src.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            out.Fail(f.fileName() + QStringLiteral(": ") + f.errorString());
            continue;
        }
        out.ProgramFile(QStringLiteral("Help/") + name, f.readAll());
    }
    out.ProgramPng(QStringLiteral("Help/pictures/main.png"), Scaled(MainScreen(town), 400));
    out.ProgramPng(QStringLiteral("Help/pictures/town.png"), Scaled(RenderTown(town, Buildings | Zones | Stores), 300));
    out.ProgramPng(QStringLiteral("Help/pictures/buildings.png"), Scaled(RenderTown(town, Buildings), 200));
    out.ProgramPng(QStringLiteral("Help/pictures/zones.png"), Scaled(RenderTown(town, Zones), 200));
    out.ProgramPng(QStringLiteral("Help/pictures/stores.png"), Scaled(RenderTown(town, Stores), 200));
    out.ProgramPng(QStringLiteral("Help/pictures/analysis.png"), Scaled(AnalysisExample(town), 300));
    // The toolbar picture is cut to its first 800x60 pixels, not scaled.
    out.ProgramPng(QStringLiteral("Help/pictures/toolbar.png"), ToolbarStrip().copy(0, 0, 800, 60));
    out.ProgramPng(QStringLiteral("Help/pictures/graph1.png"), Scaled(GraphPicture(0), 300));
    out.ProgramPng(QStringLiteral("Help/pictures/graph2.png"), Scaled(GraphPicture(1), 300));
    // Caption faces carry words, so they are drawn again for each language.
    for (const FaceSpec& f : CaptionFaces())
        out.ProgramPng(QStringLiteral("Help/pictures/%1.png").arg(f.name), CaptionFace(f, false));
    // The icons have no words: another language's pages show the Greek
    // pages' pictures (../pictures/icon_help.png).
    if (Output::Translating())
        return;
    // The same four kinds WriteFaces uses, unpressed, saved as icon_<kind>.png.
    for (const char* icon : {"close", "help", "info", "panelclose"})
        out.ProgramPng(QStringLiteral("Help/pictures/icon_%1.png").arg(QLatin1String(icon)),
                       SmallIconFace(QLatin1String(icon), false));
}

} // namespace art
