// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace art {

// Maps neighbourhood numbers 1 to 7 onto the seven fills in order, wrapping every seven: n = 1
// gives index 0, n = 7 gives 6, n = 8 wraps back to 0 and n = 0 gives 6.
QColor ZoneColor(int n)
{
    // Seven soft, clearly different hues that keep white labels readable.
    static const QColor zones[7] = {QColor(0x4e, 0x8f, 0xd6), QColor(0xe0, 0x8a, 0x2e), QColor(0x3f, 0xa8, 0x6b),
                                    QColor(0x9b, 0x6a, 0xd1), QColor(0xd9, 0x5b, 0x7a), QColor(0x2d, 0xa5, 0xb0),
                                    QColor(0xb8, 0x8e, 0x2a)};
    return zones[(n - 1 + 7) % 7];
}

QFont Font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Full hinting bends the tonos of some Greek letters (ί looks like "(").
    f.setHintingPreference(QFont::PreferVerticalHinting);
    // Asks for antialiased glyphs, so text matches the Smooth render hints.
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Changes the painter's state until the caller resets it; helpers that call it inside
// save()/restore() keep the hints local.
void Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PaintSurface(QPainter& p, const QRectF& r)
{
    // The gradient runs from the top to the bottom of r, not of the image, so a small rect still
    // gets the full light-to-deep shade.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::surface);
    g.setColorAt(1, pal::surfaceDeep);
    p.fillRect(r, g);
}

void PaintTitleBand(QPainter& p, int width, int height)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, pal::bandLight);
    g.setColorAt(1, pal::band);
    p.fillRect(QRectF(0, 0, width, height), g);
    // A dark one-pixel rule on the band's last row.
    p.fillRect(QRectF(0, height - 1, width, 1), QColor(0x12, 0x2a, 0x4b));
    // A faint two-pixel shadow just below the band, on rows height and height + 1, so it paints
    // outside the given height.
    p.fillRect(QRectF(0, height, width, 2), QColor(0x1d, 0x3f, 0x6e, 50));
}

void PaintCard(QPainter& p, const QRectF& r, double radius)
{
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    // Three shadow layers, widest and faintest first: i = 3 has alpha 14 and grows r by 2 left, 1
    // up, 3 right and 4 down; i = 1 has alpha 42 and is shifted 1 px down and right. Overlapping
    // layers add up, so the shadow darkens towards the card and falls below and to the right.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0x1d, 0x3f, 0x6e, 14 * (4 - i)));
        p.drawRoundedRect(r.adjusted(-i + 1, -i + 2, i, i + 1), radius + i, radius + i);
    }
    p.setBrush(pal::card);
    p.setPen(QPen(pal::cardEdge, 1));
    // The half-pixel inset puts the one-pixel edge on pixel centres inside r, so it stays crisp
    // and is not clipped.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void PaintWindowFrame(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(pal::band, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void PaintAccentButton(QPainter& p, const QRectF& r, bool pressed, double radius)
{
    p.save();
    Smooth(p);
    // Both faces are one pixel narrower and shorter than r; pressing only moves the face one pixel
    // right and down, so the button seems to sink without changing size.
    const QRectF b = pressed ? r.adjusted(1, 1, 0, 0) : r.adjusted(0, 0, -1, -1);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, pressed ? pal::pressedTop : pal::accentTop);
    g.setColorAt(1, pressed ? pal::pressedBottom : pal::accentBottom);
    p.setPen(QPen(pressed ? pal::accentEdge.darker(115) : pal::accentEdge, 1));
    p.setBrush(g);
    p.drawRoundedRect(b.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (!pressed) {
        // A soft highlight along the top edge gives the face some depth.
        QLinearGradient h(b.topLeft(), QPointF(b.left(), b.top() + b.height() / 2));
        // Faint, so the caption's contrast holds at its top too.
        h.setColorAt(0, QColor(255, 255, 255, 40));
        h.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(h);
        // The highlight covers the top half of the face, inset 1.5 px, with a corner radius one
        // smaller so it nests inside the outer rounded edge.
        p.drawRoundedRect(b.adjusted(1.5, 1.5, -1.5, -b.height() / 2), radius - 1, radius - 1);
    }
    p.restore();
}

void DrawTextCentered(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c)
{
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

void DrawTextShadowed(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f, const QColor& c,
                      const QColor& shadowColour)
{
    p.save();
    p.setFont(f);
    p.setPen(shadowColour);
    // The shadow is drawn first, one pixel right and down, so the main text lands on top of it.
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(c);
    p.drawText(r, flags, text);
    p.restore();
}

int FitPixelSize(const QString& text, double width, int maxPx, bool bold)
{
    // Sizes are tried from largest down to 12 and the first that fits wins; 11 is returned without
    // measuring, so text may still overflow there, and maxPx of 11 or less always gives 11.
    // Example: maxPx 14, text fits at 13 but not 14, so 13 is returned.
    for (int px = maxPx; px > 11; --px) {
        if (QFontMetricsF(Font(px, bold)).horizontalAdvance(text) <= width)
            return px;
    }
    return 11;
}

std::optional<QFont> FitCaptionFont(const QString& text, double width, int maxPx, int minPx)
{
    // First pass: regular bold from maxPx down to minPx.
    for (int px = maxPx; px >= minPx; --px) {
        const QFont f = Font(px, true);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
    }
    // Second pass starts again at maxPx with the condensed family, so a large condensed size is
    // preferred over a regular one smaller than minPx; it goes down to 11.
    for (int px = maxPx; px >= 11; --px) {
        QFont f = Font(px, true);
        f.setStretch(QFont::SemiCondensed);
        f.setFamily(QStringLiteral("DejaVu Sans Condensed"));
        if (QFontMetricsF(f).horizontalAdvance(text) <= width)
            return f;
    }
    return std::nullopt;
}

QImage NewImage(int w, int h, const QColor& fill)
{
    // RGB32 keeps no alpha, so any transparency in fill is dropped and the image is opaque.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace art
