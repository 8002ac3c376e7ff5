// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The short video of the main screen: the town, its seven neighbourhoods and
// its five stores, rendered frame by frame and written as Motion-JPEG AVI.
#include "AviWriter.h"
#include "Icons.h"
#include "Pictures.h"
#include "Style.h"
#include "TownArt.h"

#include <QPainterPath>
#include <QtMath>

namespace art {

namespace {

constexpr int kFps = 10;
constexpr int kSeconds = 15;
const QSize kSize(400, 300);

double Ease(double t)
{
    t = qBound(0.0, t, 1.0);
    return t * t * (3 - 2 * t);
}

constexpr double kCaption = 46; // height of the caption band at the foot

void Caption(QPainter& p, const QString& text, double alpha)
{
    if (alpha <= 0)
        return;
    const QRectF band(0, 300 - kCaption, 400, kCaption);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x3f, 0x6e, int(215 * alpha)));
    p.drawRect(band);
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    // One line as large as fits; a long question goes on two lines instead of shrinking.
    auto f = FitCaptionFont(text, 384, 19, 15);
    if (!f || f->pixelSize() < 15)
        f = Font(16, true);
    DrawTextShadowed(p, band.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, text, *f, c,
                     QColor(0, 0, 0, int(100 * alpha)));
}

// Where the camera's centre appears: the middle of the picture above the caption.
const QPointF kViewCentre(200, (300 - kCaption) / 2);

// The town map seen through a moving camera: centre and zoom in panel pixels.
void DrawMapView(QPainter& p, const QImage& map, QPointF centre, double zoom)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSize)), pal::land);
    p.save();
    p.translate(kViewCentre);
    p.scale(zoom, zoom);
    p.translate(-centre);
    p.drawImage(QPointF(0, 0), map);
    p.restore();
}

QPointF ToView(QPointF panelPt, QPointF centre, double zoom)
{
    return kViewCentre + (panelPt - centre) * zoom;
}

} // namespace

void WriteVideo(Output& out, const Town& town)
{
    const QImage buildings = RenderTown(town, Buildings);
    AviWriter avi(kSize, kFps);
    const int frames = kFps * kSeconds;
    for (int f = 0; f < frames; ++f) {
        const double t = double(f) / kFps; // seconds
        QImage img(kSize, QImage::Format_RGB32);
        QPainter p(&img);
        Smooth(p);
        if (t < 3.0) {
            // Opening: a street of the town under a morning sky, slowly passing by.
            QLinearGradient sky(0, 0, 0, 300);
            sky.setColorAt(0, QColor(0xbf, 0xe0, 0xf7));
            sky.setColorAt(1, QColor(0xf2, 0xf7, 0xfb));
            p.fillRect(img.rect(), sky);
            p.save();
            p.translate(-t * 40, 0);
            PaintSkyline(p, QRectF(0, 120, 560, 180 - kCaption + 14), false, 5);
            p.restore();
            const double a = Ease((t - 0.3) / 0.8);
            QColor title = pal::band;
            title.setAlphaF(a);
            DrawTextShadowed(p, QRectF(0, 22, 400, 50), Qt::AlignCenter, Say("Η πόλη μας", "Our town"), Font(34, true),
                             title, QColor(255, 255, 255, int(200 * a)));
            Caption(p, Say("Telvor 2ο - Προσφορά και Ζήτηση", "Telvor 2 - Supply and Demand"), Ease((t - 1.0) / 0.8));
        } else if (t < 7.5) {
            // The map: zoom out over the town while the neighbourhoods appear.
            const double k = Ease((t - 3.0) / 4.5);
            const QPointF centre = QPointF(250, 260) * (1 - k) + QPointF(240, 250) * k;
            const double zoom = 1.25 * (1 - k) + 0.5 * k;
            DrawMapView(p, buildings, centre, zoom);
            p.save();
            p.translate(kViewCentre);
            p.scale(zoom, zoom);
            p.translate(-centre);
            for (const Region& r : town.regions) {
                const double a = Ease((t - 3.4 - (r.n - 1) * 0.45) / 0.5);
                if (a <= 0)
                    continue;
                QColor c = ZoneColor(r.n);
                c.setAlphaF(0.45 * a);
                p.setPen(QPen(ZoneColor(r.n).darker(140), 2));
                p.setBrush(c);
                p.drawPath(r.path());
            }
            p.restore();
            for (const Region& r : town.regions) {
                const double a = Ease((t - 3.4 - (r.n - 1) * 0.45) / 0.5);
                if (a <= 0)
                    continue;
                const QPointF at = ToView(QPointF(r.label) + QPointF(18, 12), centre, zoom);
                QColor bg = ZoneColor(r.n).darker(135);
                bg.setAlphaF(a);
                p.setPen(Qt::NoPen);
                p.setBrush(bg);
                p.drawRoundedRect(QRectF(at.x() - 18, at.y() - 12, 36, 24), 6, 6);
                QColor c(Qt::white);
                c.setAlphaF(a);
                DrawTextCentered(p, QRectF(at.x() - 18, at.y() - 12, 36, 24), Say("Γ%1", "N%1").arg(r.n),
                                 Font(15, true), c);
            }
            Caption(p, Say("Επτά γειτονιές, Γ1 έως Γ7", "Seven neighbourhoods, N1 to N7"), Ease((t - 3.6) / 0.6));
        } else if (t < 12.0) {
            // The stores open one after another; their customers come from around them.
            const QPointF centre(240, 250);
            const double zoom = 0.5;
            DrawMapView(p, buildings, centre, zoom);
            for (const Store& s : town.stores) {
                const double start = 7.7 + (s.s - 1) * 0.7;
                const double a = Ease((t - start) / 0.4);
                if (a <= 0)
                    continue;
                const QPointF at = ToView(s.pos, centre, zoom);
                // Rings of customers spreading out from the store.
                for (int ring = 0; ring < 3; ++ring) {
                    const double phase = std::fmod(t - start + ring * 0.5, 1.5) / 1.5;
                    QColor rc = pal::store;
                    rc.setAlphaF(0.55 * (1 - phase) * a);
                    p.setPen(QPen(rc, 2));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(at, 8 + phase * 44, 8 + phase * 44);
                }
                p.save();
                p.translate(at);
                p.scale(a, a);
                PaintStoreMarker(p, QPointF(0, 0), s.s, false);
                p.restore();
                QColor lc = pal::store;
                lc.setAlphaF(a);
                DrawTextShadowed(p, QRectF(at.x() + 10, at.y() - 30, 40, 22), Qt::AlignLeft | Qt::AlignVCenter,
                                 Say("Π%1", "S%1").arg(s.s), Font(16, true), lc, QColor(255, 255, 255, int(220 * a)));
            }
            Caption(p, Say("Πέντε πολυκαταστήματα, Π1 έως Π5", "Five stores, S1 to S5"), Ease((t - 7.6) / 0.6));
        } else {
            // Closing: evening falls on the town, and the question of the game.
            const double k = Ease((t - 12.0) / 0.8);
            PaintNightSky(p, QRectF(0, 0, 400, 300), 31);
            p.save();
            p.translate(-40 - (t - 12.0) * 20, 0);
            PaintSkyline(p, QRectF(0, 110, 560, 190 - kCaption + 14), true, 23);
            p.restore();
            p.fillRect(img.rect(), QColor(0, 0, 0, int(140 * (1 - k))));
            Caption(p,
                    Say("Ποιο κατάστημα εξυπηρετεί τους περισσότερους καταναλωτές;",
                        "Which store serves the most consumers?"),
                    k);
        }
        // A fade at both ends.
        const double fade = qMin(t / 0.4, (kSeconds - t - 1.0 / kFps) / 0.5);
        if (fade < 1)
            p.fillRect(img.rect(), QColor(0, 0, 0, int(255 * (1 - qMax(0.0, fade)))));
        p.end();
        avi.AddFrame(img);
    }
    out.ProgramFile(QStringLiteral("Video/magazia.avi"), avi.Finish());
}

} // namespace art
