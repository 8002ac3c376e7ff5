// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Faces.h"
#include "Style.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace art {

namespace {

// Draws the button artwork that the program keeps as resources: each caption face in a normal and
// a pressed state, the 16x16 title-band icons, hit masks, two check boxes, the neighbourhood
// region masks and a pointing-hand cursor. A family name picks size, corner radius, backdrop, icon
// size and caption limit through Look. The same look drives both CaptionFace and the family masks,
// so a face and its mask always share one size. MaskFrom builds each mask from the union of the
// normal and pressed shapes, so a hit counts on any pixel either state paints. WriteFaces writes
// the full set, but on a translating pass only the worded caption faces; WriteSharpFaces repeats
// the faces, without masks, under @2x names.
struct FamilyLook {
    // Pixel size of both the face image and the family mask.
    QSize size;
    // Corner radius, used both when painting the face and in RoundedShape for the mask.
    double radius;
    QColor backdrop; // what lies behind the button on its screens
    // Side of the square icon; zero, as for dialog, draws no icon and leaves the caption the whole
    // face.
    int iconSize;
    int maxText; // largest caption size in pixels
};

// Any family other than the first three, an unknown name included, gets the choice look.
FamilyLook Look(const QString& family)
{
    if (family == QLatin1String("command"))
        return {QSize(180, 45), 10, pal::card, 24, 16};
    if (family == QLatin1String("bighelp"))
        return {QSize(120, 60), 12, pal::surface, 26, 15};
    if (family == QLatin1String("dialog"))
        return {QSize(80, 30), 7, pal::surface, 0, 13};
    return {QSize(205, 30), 8, pal::surface, 18, 14}; // choice
}

QPainterPath RoundedShape(const QSizeF& size, double radius, bool pressed)
{
    const QRectF r(0, 0, size.width(), size.height());
    // Each state is one pixel smaller than the image in both directions: the normal face keeps the
    // top-left corner and the pressed face moves one pixel right and down. For example, 180x45
    // gives (0,0,179,44) and (1,1,179,44).
    const QRectF b = pressed ? r.adjusted(1, 1, 0, 0) : r.adjusted(0, 0, -1, -1);
    QPainterPath path;
    // The half-pixel inset, which turns the normal command rectangle into (0.5,0.5,178,43), puts
    // the edge on pixel centres.
    path.addRoundedRect(b.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return path;
}

// White where any shape covers a pixel, mask colour elsewhere: the button
// takes every pixel its faces paint on, and nothing else.
QImage MaskFrom(const QSize& size, const QVector<QPainterPath>& shapes, const QColor& outside)
{
    QImage cover(size, QImage::Format_ARGB32);
    cover.fill(Qt::transparent);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const QPainterPath& s : shapes)
            p.drawPath(s);
    }
    // RGB32 has no alpha, so the mask holds only white and the outside colour.
    QImage mask(size, QImage::Format_RGB32);
    // Any alpha above zero counts as covered, so antialiased edge pixels that a face paints only
    // in part still belong to the button.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.setPixel(x, y, qAlpha(cover.pixel(x, y)) > 0 ? qRgb(255, 255, 255) : outside.rgb());
    return mask;
}

// Title band colours behind the 16x16 icons (they sit 3 px from the top).
void PaintBandBackdrop(QPainter& p, const QSize& size, int offset)
{
    // The gradient spans the 22 px band; starting it at -offset aligns the icon's background with
    // the band behind it, so offset 3 covers band rows 3 to 18.
    QLinearGradient g(0, -offset, 0, 22 - offset);
    g.setColorAt(0, pal::bandLight);
    g.setColorAt(1, pal::band);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), g);
}

QImage SmallIcon(const QString& kind, bool pressed)
{
    const QSize size(16, 16);
    QImage img = Canvas(size);
    QPainter p(&img);
    Smooth(p);
    // Pressing moves the 15x15 body one pixel right and down inside the 16x16 image, the same move
    // the caption faces make.
    const QRectF r = pressed ? QRectF(1, 1, 15, 15) : QRectF(0, 0, 15, 15);
    // panelclose is backed by the plain card colour; every other kind gets the band gradient.
    if (kind == QLatin1String("panelclose"))
        p.fillRect(QRectF(0, 0, 16, 16), pal::card);
    else
        PaintBandBackdrop(p, size, 3);
    QColor top, bottom;
    // A kind not matched below, panelclose included, keeps the close glyph and takes the grey
    // colours of the last branch.
    Icon glyph = Icon::Close;
    if (kind == QLatin1String("close")) {
        top = QColor(0xf0, 0x4a, 0x4a);
        bottom = QColor(0xc4, 0x1c, 0x24);
    } else if (kind == QLatin1String("help")) {
        top = QColor(0x6c, 0xc0, 0xf5);
        bottom = QColor(0x1f, 0x86, 0xd1);
        glyph = Icon::Help;
    } else if (kind == QLatin1String("info")) {
        top = QColor(0x5e, 0xd6, 0xa2);
        bottom = QColor(0x1f, 0x9c, 0x6c);
        glyph = Icon::Info;
    } else { // panel close: a quiet grey-blue square on the white panel
        top = QColor(0x9a, 0xac, 0xc2);
        bottom = QColor(0x6c, 0x80, 0x9a);
    }
    // darker(125) divides brightness by 1.25 so the pressed icon looks sunk. The outline is darker
    // again than the bottom colour.
    if (pressed) {
        top = top.darker(125);
        bottom = bottom.darker(125);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 1));
    p.setBrush(g);
    // help and info are circles and the others are squares with 3 px corners; SmallMask builds its
    // hit shapes with the same split.
    if (kind == QLatin1String("help") || kind == QLatin1String("info"))
        p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    else
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The close glyph gets a wider inset: 15 - 6.4 leaves it about 8.6 px across, against 10 px
    // for the help and info glyphs.
    const double inset = glyph == Icon::Close ? 3.2 : 2.5;
    DrawIcon(p, glyph, r.adjusted(inset, inset, -inset, -inset), Qt::white);
    p.end();
    return img;
}

QImage SmallMask(const QString& kind)
{
    const QSize size(16, 16);
    if (kind == QLatin1String("close")) {
        // Mask colour blue, which the mask does not hold: the whole red face shows.
        QImage m(size, QImage::Format_RGB32);
        m.fill(Qt::white);
        return m;
    }
    // Other kinds take the union of the normal and pressed circle or rounded square, at the same
    // rectangles SmallIcon paints.
    QVector<QPainterPath> shapes;
    for (bool pressed : {false, true}) {
        const QRectF r = pressed ? QRectF(1, 1, 15, 15) : QRectF(0, 0, 15, 15);
        QPainterPath s;
        if (kind == QLatin1String("panelclose"))
            s.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        else
            s.addEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
        shapes << s;
    }
    // info marks its outside pixels with black, the remaining kinds with red.
    const QColor outside = kind == QLatin1String("info") ? QColor(Qt::black) : QColor(255, 0, 0);
    return MaskFrom(size, shapes, outside);
}

QImage CheckBox(bool ticked)
{
    // The layer chooser's graphical check boxes: light yellow, ticked with a green mark.
    QImage img = Canvas(24, 24);
    QPainter p(&img);
    Smooth(p);
    p.fillRect(QRect(0, 0, 24, 24), pal::surface);
    // The ticked box moves half a pixel right and down. The tick points below are placed relative
    // to r, so they move with it.
    const QRectF r = ticked ? QRectF(1.5, 1.5, 21, 21) : QRectF(1, 1, 21, 21);
    p.setPen(QPen(ticked ? QColor(0x8a, 0x74, 0x20) : QColor(0xb5, 0xa2, 0x55), 1.5));
    p.setBrush(ticked ? QColor(0xff, 0xee, 0x9a) : QColor(0xff, 0xfa, 0xd2));
    p.drawRoundedRect(r, 4, 4);
    if (ticked) {
        QPainterPath tick;
        // With the ticked box at (1.5,1.5), the tick runs through (6,12.5), (10.5,17.5) and
        // (18.5,6.5).
        tick.moveTo(r.left() + 4.5, r.top() + 11);
        tick.lineTo(r.left() + 9, r.top() + 16);
        tick.lineTo(r.left() + 17, r.top() + 5);
        p.setPen(QPen(QColor(0x1f, 0x8a, 0x3c), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.end();
    return img;
}

QImage HandCursor()
{
    // Two-colour pointing hand, fingertip at (5, 0).
    QPainterPath hand;
    hand.moveTo(3, 2);
    hand.quadTo(3, 0, 5, 0);
    hand.quadTo(7, 0, 7, 2);
    hand.lineTo(7, 10); // index finger
    hand.lineTo(8, 9.5);
    hand.quadTo(10.5, 9.5, 10.5, 11);
    hand.lineTo(11, 10.5);
    hand.quadTo(13.5, 10.5, 13.5, 12);
    hand.lineTo(14, 11.5);
    hand.quadTo(16.5, 11.5, 16.5, 13.5);
    hand.lineTo(16.5, 20);
    hand.quadTo(16.5, 23, 14.5, 25);
    hand.lineTo(14.5, 28);
    hand.lineTo(5, 28);
    hand.lineTo(5, 25);
    hand.quadTo(2, 22, 0.5, 17);
    hand.quadTo(0, 15, 1.5, 14.5);
    hand.quadTo(2.5, 14.5, 3, 16);
    hand.lineTo(3, 2);
    hand.closeSubpath();
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // With antialiasing off and a half-pixel shift, 1 px lines on whole coordinates fall on single
    // pixel centres instead of spreading over two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(0.5, 0.5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1));
    // Two short black strokes inside the white fill divide the fingers.
    p.drawLine(QPointF(10, 11.5), QPointF(10, 15));
    p.drawLine(QPointF(13, 12.5), QPointF(13, 15.5));
    p.end();
    // Two colours only: no half-transparent pixels.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = img.pixel(x, y);
            // Pixels under half alpha become fully transparent. The rest become black or white by
            // grey level, so a grey of 100 turns black and one of 200 turns white.
            if (qAlpha(c) < 128)
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
            else
                img.setPixel(x, y, qGray(c) < 128 ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255));
        }
    return img;
}

} // namespace

// Gives callers outside this file, such as the help pages, the SmallIcon drawing from the
// anonymous namespace.
QImage SmallIconFace(const QString& kind, bool pressed)
{
    return SmallIcon(kind, pressed);
}

QVector<FaceSpec> CaptionFaces()
{
    // Each name is the base of faces/<name>.png and faces/<name>_down.png. Say supplies the
    // caption for the language being drawn, so the list is built anew on each call. The dialog
    // entries carry Icon::Back, but their family has icon size 0, so it is never drawn.
    const QVector<FaceSpec> faces = {
        {QStringLiteral("cmd_analyse"), Say("Ανάλυση", "Analysis"), Icon::Chart, QStringLiteral("command")},
        {QStringLiteral("cmd_createmap"), Say("Δημιουργία Χάρτη", "Make a map"), Icon::Layers,
         QStringLiteral("command")},
        {QStringLiteral("cmd_back"), Say("Επιστροφή", "Back"), Icon::Back, QStringLiteral("command")},
        {QStringLiteral("cmd_season"), Say("Εποχικότητα", "Seasons"), Icon::Season, QStringLiteral("command")},
        {QStringLiteral("cmd_solve"), Say("Αποτελέσματα", "Results"), Icon::Results, QStringLiteral("command")},
        {QStringLiteral("bighelp"), Say("Βοήθεια", "Help"), Icon::Help, QStringLiteral("bighelp")},
        {QStringLiteral("dlg_firstprice"), Say("Αρχική Τιμή", "Starting price"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_ok"), Say("Καταχώρηση", "OK"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_cancel"), Say("Ακύρωση", "Cancel"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_worksheet"), Say("Εκτύπωση / PDF", "Print / PDF"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_mywork"), Say("Οι εργασίες μου", "My work"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_print"), Say("Εκτύπωση", "Print"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("dlg_savepdf"), Say("Αποθήκευση PDF", "Save PDF"), Icon::Back, QStringLiteral("dialog")},
        {QStringLiteral("choice_population"), Say("Πληθυσμός", "Population"), Icon::People, QStringLiteral("choice")},
        {QStringLiteral("choice_income"), Say("Εισόδημα", "Income"), Icon::Coins, QStringLiteral("choice")},
        {QStringLiteral("choice_category"), Say("Κατηγορία Πολυκαταστήματος", "Store category"), Icon::Store,
         QStringLiteral("choice")},
        {QStringLiteral("choice_price"), Say("Τιμή Προϊόντος", "Product price"), Icon::Tag, QStringLiteral("choice")},
        {QStringLiteral("choice_season"), Say("Εποχικότητα", "Seasons"), Icon::Season, QStringLiteral("choice")},
        {QStringLiteral("answer_population"), Say("Καταναλωτές", "Consumers"), Icon::People, QStringLiteral("choice")},
        {QStringLiteral("answer_income"), Say("Εισόδημα", "Income"), Icon::Coins, QStringLiteral("choice")},
    };
    return faces;
}

QImage CaptionFace(const FaceSpec& button, bool pressed)
{
    const FamilyLook look = Look(button.family);
    QImage img = Canvas(look.size);
    // Filling with the backdrop first means the corners outside the rounded face match the screen
    // behind the button.
    img.fill(look.backdrop);
    QPainter p(&img);
    Smooth(p);
    const QRectF full(0, 0, look.size.width(), look.size.height());
    PaintAccentButton(p, full, pressed, look.radius);
    // This is RoundedShape's rectangle before its half-pixel inset, so the icon and caption move
    // with the pressed face.
    const QRectF face = (pressed ? full.adjusted(1, 1, 0, 0) : full.adjusted(0, 0, -1, -1));
    QRectF textArea = face.adjusted(2, 1, -2, -1);
    // Example for command, unpressed: the face is (0,0,179,44) and the icon 24x24 at (7,10). The
    // text area starts at x 35, is 142 wide and is 42 high.
    if (look.iconSize > 0) {
        const double side = look.iconSize;
        QRectF iconRect;
        if (button.family == QLatin1String("bighelp")) {
            // For bighelp the icon is centred above the caption: the 26 px icon sits at (46.5,6),
            // and the text takes x 4 to 115, y 33 to 57.
            iconRect = QRectF(face.center().x() - side / 2, face.top() + 6, side, side);
            textArea =
                QRectF(face.left() + 4, iconRect.bottom() + 1, face.width() - 8, face.bottom() - iconRect.bottom() - 3);
        } else {
            iconRect = QRectF(face.left() + 7, face.center().y() - side / 2, side, side);
            textArea =
                QRectF(iconRect.right() + 4, face.top() + 1, face.right() - iconRect.right() - 6, face.height() - 2);
        }
        // A translucent black copy one pixel down and right, under the white icon, gives it a drop
        // shadow.
        DrawIcon(p, button.icon, iconRect.translated(1, 1), QColor(0, 0, 0, 60));
        DrawIcon(p, button.icon, iconRect, Qt::white);
    }
    // The caption: as large as fits on one line, else on two lines.
    const auto font = FitCaptionFont(button.caption, textArea.width(), look.maxText);
    // When no font fits, the caption wraps at a fixed 11 px bold.
    if (font)
        DrawTextShadowed(p, textArea, Qt::AlignCenter, button.caption, *font, Qt::white, QColor(0x7a, 0x36, 0x00, 150));
    else
        DrawTextShadowed(p, textArea, Qt::AlignCenter | Qt::TextWordWrap, button.caption, Font(11, true), Qt::white,
                         QColor(0x7a, 0x36, 0x00, 150));
    p.end();
    return img;
}

void WriteFaces(Output& out, const Town& town)
{
    // Caption faces are the only images with words, so this loop runs on every language pass.
    for (const FaceSpec& f : CaptionFaces()) {
        out.Resource(QStringLiteral("faces/%1.png").arg(f.name), CaptionFace(f, false));
        out.Resource(QStringLiteral("faces/%1_down.png").arg(f.name), CaptionFace(f, true));
    }
    // Everything else has no words on it: drawn once, for every language.
    if (Output::Translating())
        return;
    // Small icons of the title bands.
    for (const QString& kind :
         {QStringLiteral("close"), QStringLiteral("help"), QStringLiteral("info"), QStringLiteral("panelclose")}) {
        out.Resource(QStringLiteral("faces/%1.png").arg(kind), SmallIcon(kind, false));
        out.Resource(QStringLiteral("faces/%1_down.png").arg(kind), SmallIcon(kind, true));
        out.Resource(QStringLiteral("faces/%1_mask.png").arg(kind), SmallMask(kind));
    }
    // Caption families: one mask per family, whatever the caption's language.
    for (const QString& family :
         {QStringLiteral("command"), QStringLiteral("bighelp"), QStringLiteral("dialog"), QStringLiteral("choice")}) {
        const FamilyLook look = Look(family);
        const QImage mask = MaskFrom(
            look.size, {RoundedShape(look.size, look.radius, false), RoundedShape(look.size, look.radius, true)},
            QColor(255, 0, 0));
        out.Resource(QStringLiteral("faces/%1_mask.png").arg(family), mask);
    }
    out.Resource(QStringLiteral("faces/check_off.png"), CheckBox(false));
    out.Resource(QStringLiteral("faces/check_on.png"), CheckBox(true));
    // The seven neighbourhood regions of the analysis map. Each is two
    // colours, so it is kept with a colour table: the program holds every
    // mask it has read, and this way each takes one byte a pixel, not four.
    const QImage index = RegionIndexImage(town);
    // Region n is written as But(n-1), so region 1 becomes regions/But0.png. ThresholdDither maps
    // each pixel to the nearer palette colour instead of mixing them.
    for (const Region& r : town.regions)
        out.Resource(QStringLiteral("regions/But%1.png").arg(r.n - 1),
                     RegionMask(town, index, r.n).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither));
    // The cursor is drawn at 32x32 in two colours and full transparency.
    out.Resource(QStringLiteral("cursors/hand.png"), HandCursor());
}

void WriteSharpFaces(Output& out)
{
    // The faces again at the current draw scale, beside them as name@2x.png;
    // masks stay as they are: hit areas are the same at every scale.
    for (const FaceSpec& f : CaptionFaces()) {
        // Same names as in WriteFaces with @2x before .png. Masks, region masks and the cursor are
        // not repeated; the check boxes are.
        out.SharpResource(QStringLiteral("faces/%1@2x.png").arg(f.name), CaptionFace(f, false));
        out.SharpResource(QStringLiteral("faces/%1_down@2x.png").arg(f.name), CaptionFace(f, true));
    }
    if (Output::Translating())
        return;
    for (const QString& kind :
         {QStringLiteral("close"), QStringLiteral("help"), QStringLiteral("info"), QStringLiteral("panelclose")}) {
        out.SharpResource(QStringLiteral("faces/%1@2x.png").arg(kind), SmallIcon(kind, false));
        out.SharpResource(QStringLiteral("faces/%1_down@2x.png").arg(kind), SmallIcon(kind, true));
    }
    out.SharpResource(QStringLiteral("faces/check_off@2x.png"), CheckBox(false));
    out.SharpResource(QStringLiteral("faces/check_on@2x.png"), CheckBox(true));
}

} // namespace art
