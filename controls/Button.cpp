// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageFile.h"
#include "Button.h"
#include "FocusRing.h"
#include "Accessible.h"
#include "KeyCodes.h"
#include "AppPath.h"
#include "RunTimeError.h"
#include "RunCache.h"

#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <iterator>
#include <vector>

namespace {
// Mouse positions are multiplied by this to give twips, so a press at pixel (10.5, 4) is reported
// as (157.5, 60).
constexpr int Twips = 15;

// Maps the one button that a press or release names to its bit (1, 2 or 4); any other button, such
// as a side button, gives 0.
int VbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Unlike VbButton, this combines every button held, for move events: left and right held together
// give 1 | 2 = 3.
int VbButtons(Qt::MouseButtons bs)
{
    return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (bs & Qt::MiddleButton ? 4 : 0);
}

// The alpha byte is dropped so the mask colour is compared by red, green and blue alone, the way
// ShapeFromMaskPixels compares each pixel.
QRgb MaskRgb(OleColor maskColor, const QPalette& palette)
{
    return OleColorToQColor(maskColor, palette).rgb() & 0x00FFFFFFu;
}

OleColor ToOleColor(const QVariant& v)
{
    // Stored colours may come as signed or unsigned 32-bit values, or as a
    // colour object.
    if (v.typeId() == QMetaType::QColor)
        return QColorToOleColor(v.value<QColor>());
    // Going through a 32-bit unsigned value keeps the bit pattern: a stored -1 becomes 0xFFFFFFFF,
    // and an unsigned value above the signed range comes through unchanged.
    return static_cast<OleColor>(static_cast<std::uint32_t>(v.toLongLong()));
}

// Gives std::nullopt ("none") for an invalid variant or any type other than an image, a pixmap or
// a string, but an empty string gives a null QImage, a picture that is present and blank.
PictureProp ToPicture(const QVariant& v)
{
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString name = v.toString();
    if (name.isEmpty())
        return QImage();
    // A name starting with ':' is a Qt resource path and is used as it stands; any other name is
    // looked up through AppFile.
    const QString path = name.startsWith(QLatin1Char(':')) ? name : AppFile(name);
    // A file that does not exist throws FileNotFound; a file that exists but does not load as an
    // image throws InvalidPicture below.
    if (!QFileInfo::exists(path))
        throw RunTimeError::FileNotFound(path);
    const QImage image = WithFullColourTable(QImage(path));
    if (image.isNull())
        throw RunTimeError::InvalidPicture(path);
    return image;
}

QVariant FromPicture(const PictureProp& p)
{
    // Keeps "none" and "empty" apart when written: none becomes an invalid variant, an empty
    // picture a variant holding a null QImage.
    return p ? QVariant(*p) : QVariant();
}

// Hundredths of a millimetre at the 96 pixels per inch the screens are
// drawn for.
int HimetricToPixels(double himetric)
{
    // Adding 0.5 before truncating rounds to the nearest pixel for positive values: 1000
    // hundredths of a millimetre give 37.8 + 0.5, so 38 pixels.
    return int(himetric * 96.0 / 2540.0 + 0.5);
}
int PixelsToHimetric(int pixels)
{
    // Same rounding the other way: 38 pixels give 1005.4 + 0.5, so 1005, which means a stored 1000
    // comes back as 1005 after one read and write.
    return int(pixels * 2540.0 / 96.0 + 0.5);
}
}

namespace {
// Declared ahead so that ShapeFromMask can call it while its definition stays in the unnamed
// namespace below.
QRegion ShapeFromMaskPixels(const QImage& mask, QRgb maskColor);
}

QRegion ShapeFromMask(const QImage& mask, QRgb maskColor)
{
    if (mask.isNull())
        return {};
    // A mask compiled into the program is one shared picture (the same
    // cache key on every screen that uses it), and every opening of a
    // screen gives its buttons the same masks: their shapes are worked out
    // once. A picture read from a file is new on every read and never
    // found here.
    static auto& shapes = *new RunCache<QPair<qint64, QRgb>, QRegion>(256);
    // The key pairs the picture's cache key with the mask colour, so the same picture under
    // another MaskColor gets a shape of its own. The cache is created with new and never
    // destroyed, so it is still there for any caller during program exit.
    return shapes.Get({mask.cacheKey(), maskColor}, [&] { return ShapeFromMaskPixels(mask, maskColor); });
}

namespace {
QRegion ShapeFromMaskPixels(const QImage& mask, QRgb maskColor)
{
    // Converting to ARGB32 lets every scanline be read as QRgb values, whatever format the mask
    // was loaded in.
    const QImage img = mask.convertToFormat(QImage::Format_ARGB32);
    const QRgb outside = maskColor & 0x00FFFFFFu;
    // Runs of inside pixels per row; rows with the same runs as the row
    // above extend its rectangles downwards, so the bands come out merged
    // and sorted the way QRegion keeps them.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> previousRuns;
    // Index in rects of the first rectangle of the band the previous row began or extended; only
    // rectangles from here on grow downwards.
    size_t previousStart = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::vector<std::pair<int, int>> runs;
        int x = 0;
        while (x < img.width()) {
            // A pixel belongs to the shape when it is not fully transparent and its colour without
            // alpha differs from the mask colour.
            const auto inside = [&](int px) { return qAlpha(line[px]) != 0 && (line[px] & 0x00FFFFFFu) != outside; };
            if (!inside(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < img.width() && inside(x))
                ++x;
            runs.emplace_back(start, x - start);
        }
        // A row with exactly the runs of the row above grows those rectangles by one row. For a
        // block at x 2 to 4 on rows 0 and 1, row 0 adds (2, 0, 3×1) and row 1 turns it into (2, 0,
        // 3×2). An empty row never extends anything, and the row after it starts a new band.
        if (!runs.empty() && runs == previousRuns) {
            for (size_t i = previousStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else {
            // A new band starts at the current end of the list, even when this row has no runs, so
            // a later row cannot stretch rectangles across the gap.
            previousStart = rects.size();
            for (const auto& [start, width] : runs)
                rects.emplace_back(start, y, width, 1);
        }
        previousRuns = std::move(runs);
    }
    QRegion region;
    // Because the rectangles are already banded top to bottom and left to right, the region is set
    // from them directly; no rectangles give an empty region.
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
}

// The constructor ends with BackStyle 0 and no mask, so UpdateShape leaves the control invisible
// and transparent to the mouse until a mask or BackStyle 1 is set.
Button::Button(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets the control take the keyboard by Tab and by click, which the key events
    // and ClickOnKeys need.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking raises MouseMove while no button is held, not only during drags.
    setMouseTracking(true);
    FocusRing::Install();
    Accessible::Install();
    UpdateShape();
}

void Button::setBackColor(OleColor New_BackColor)
{
    // Shown at once, pressed or not, and the colour the normal look returns
    // to. The same colour again changes nothing on the screen: the analysis
    // map sets every area's colour after each edit, and repainting areas
    // whose colour stayed would repaint the whole map.
    if (m_BackColor == New_BackColor && m_NormalBackColor == New_BackColor)
        return;
    // Both values change, so a new colour set while the button is held replaces the pressed colour
    // at once and is also what the release returns to.
    m_BackColor = New_BackColor;
    m_NormalBackColor = New_BackColor;
    update();
}

void Button::setForeColor(OleColor New_ForeColor)
{
    m_ForeColor = New_ForeColor;
    update();
}

void Button::setBackStyle(short New_BackStyle)
{
    m_BackStyle = New_BackStyle;
    UpdateShape();
}

void Button::setBorderStyle(short New_BorderStyle)
{
    m_BorderStyle = New_BorderStyle;
    update();
}

void Button::Refresh()
{
    repaint();
}

void Button::setMaskColor(OleColor New_MaskColor)
{
    // A new mask colour gives a new cache key, so the shape is worked out again, or taken from the
    // cache if that pair was seen before.
    m_MaskColor = New_MaskColor;
    UpdateShape();
}

void Button::setMaskPicture(const PictureProp& New_MaskPicture)
{
    m_MaskPicture = New_MaskPicture;
    // The size is fixed to the mask before the shape is made, because the shape is taken at the
    // mask's natural size; setting none or an empty picture lifts the fixed size.
    UpdateSizeFromMask();
    UpdateShape();
}

void Button::setMouseIcon(const PictureProp& New_MouseIcon, QPoint hotSpot)
{
    m_MouseIcon = New_MouseIcon;
    m_mouseIconHotSpot = hotSpot;
    // (-1, -1) means no hot spot was given: the image's text keys are tried, and both must parse
    // as whole numbers or the hot spot stays (-1, -1), which QCursor takes as the picture's
    // centre.
    if (m_MouseIcon && hotSpot == QPoint(-1, -1)) {
        bool okX = false;
        bool okY = false;
        const int x = m_MouseIcon->text(QStringLiteral("HotSpotX")).toInt(&okX);
        const int y = m_MouseIcon->text(QStringLiteral("HotSpotY")).toInt(&okY);
        if (okX && okY)
            m_mouseIconHotSpot = QPoint(x, y);
    }
    UpdateCursor();
}

void Button::setMouseIcon(const QCursor& New_MouseIcon)
{
    // A cursor that is only a standard shape has no pixmap, so this stores an empty picture, and
    // MousePointer 99 then falls back to the default cursor.
    setMouseIcon(New_MouseIcon.pixmap().toImage(), New_MouseIcon.hotSpot());
}

void Button::setMousePointer(short New_MousePointer)
{
    m_MousePointer = New_MousePointer;
    UpdateCursor();
}

void Button::setPicture(const PictureProp& New_Picture)
{
    m_Picture = New_Picture;
    // The normal picture follows too, so a release returns to the new face.
    m_NormalPicture = New_Picture;
    update();
}

void Button::InitProperties()
{
    // Empty pictures rather than none: with an empty PictureDown, a press swaps one blank picture
    // for another instead of showing DownColor.
    m_Picture = QImage();
    m_NormalPicture = QImage();
    m_PictureDown = QImage();
    m_DownColor = 0;
    m_NormalBackColor = m_BackColor;
    QWidget::setFont(QFont()); // the container's font
    update();
}

void Button::ReadProperties(const PropertyBag& bag)
{
    // Each key falls back to the default given here when the stored set lacks it.
    m_BackColor = ToOleColor(bag.ReadProperty(QStringLiteral("BackColor"), OleColors::ButtonFace));
    m_NormalBackColor = m_BackColor;
    m_ForeColor = ToOleColor(bag.ReadProperty(QStringLiteral("ForeColor"), OleColors::ButtonText));
    QWidget::setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    if (font.isValid())
        QWidget::setFont(font.value<QFont>());
    else
        QWidget::setFont(QFont()); // an empty font: the container's
    m_BackStyle = short(bag.ReadProperty(QStringLiteral("BackStyle"), 0).toInt());
    m_BorderStyle = short(bag.ReadProperty(QStringLiteral("BorderStyle"), 0).toInt());
    m_FillColor = ToOleColor(bag.ReadProperty(QStringLiteral("FillColor"), 0));
    m_DrawMode = short(bag.ReadProperty(QStringLiteral("DrawMode"), 13).toInt());
    m_DrawStyle = short(bag.ReadProperty(QStringLiteral("DrawStyle"), 0).toInt());
    m_DrawWidth = short(bag.ReadProperty(QStringLiteral("DrawWidth"), 1).toInt());
    m_MaskColor = ToOleColor(bag.ReadProperty(QStringLiteral("MaskColor"), 0));
    // MaskColor is read first because setMaskPicture rebuilds the shape with the current mask
    // colour. A picture that is named but missing or unreadable throws here, and any property read
    // before it stays applied.
    setMaskPicture(ToPicture(bag.ReadProperty(QStringLiteral("MaskPicture"))));
    // The container's extent; a mask keeps its own size.
    const QVariant ex = bag.ReadProperty(QStringLiteral("_extentx"));
    const QVariant ey = bag.ReadProperty(QStringLiteral("_extenty"));
    if (ex.isValid() && ey.isValid())
        resize(HimetricToPixels(ex.toDouble()), HimetricToPixels(ey.toDouble()));
    const QVariant icon = bag.ReadProperty(QStringLiteral("MouseIcon"));
    // A stored cursor keeps its own hot spot; any other value is read as a picture with no hot
    // spot, so its text keys or its centre decide.
    if (icon.typeId() == QMetaType::QCursor)
        setMouseIcon(icon.value<QCursor>());
    else
        setMouseIcon(ToPicture(icon));
    // setMouseIcon above has already updated the cursor with the old MousePointer; the
    // UpdateCursor call at the end applies the icon and pointer together.
    m_MousePointer = short(bag.ReadProperty(QStringLiteral("MousePointer"), 0).toInt());
    setPicture(ToPicture(bag.ReadProperty(QStringLiteral("Picture"))));
    m_PictureDown = ToPicture(bag.ReadProperty(QStringLiteral("PictureDown")));
    m_DownColor = ToOleColor(bag.ReadProperty(QStringLiteral("DownColor"), 0));
    m_AutoRedraw = bag.ReadProperty(QStringLiteral("AutoRedraw"), false).toBool();
    m_FillStyle = short(bag.ReadProperty(QStringLiteral("FillStyle"), 1).toInt());
    // The looks were just set from the stored normal values, so the pressed flag is cleared to
    // match without calling ShowNormalLook.
    m_pressedLook = false;
    UpdateShape();
    UpdateCursor();
    update();
}

void Button::WriteProperties(PropertyBag& bag) const
{
    // The size is stored first, in hundredths of a millimetre, the unit ReadProperties converts
    // back from.
    bag.WriteProperty(QStringLiteral("_extentx"), PixelsToHimetric(width()));
    bag.WriteProperty(QStringLiteral("_extenty"), PixelsToHimetric(height()));
    bag.WriteProperty(QStringLiteral("BackColor"), m_BackColor, OleColors::ButtonFace);
    bag.WriteProperty(QStringLiteral("ForeColor"), m_ForeColor, OleColors::ButtonText);
    bag.WriteProperty(QStringLiteral("Enabled"), isEnabled(), true);
    // The third argument is the value that is left out, so a button using its container's font
    // stores no Font key.
    const QFont containerFont = parentWidget() ? parentWidget()->font() : QFont();
    bag.WriteProperty(QStringLiteral("Font"), font(), containerFont);
    bag.WriteProperty(QStringLiteral("BackStyle"), int(m_BackStyle), 0);
    bag.WriteProperty(QStringLiteral("BorderStyle"), int(m_BorderStyle), 0);
    bag.WriteProperty(QStringLiteral("FillColor"), m_FillColor, 0);
    bag.WriteProperty(QStringLiteral("DrawMode"), int(m_DrawMode), 13);
    bag.WriteProperty(QStringLiteral("DrawStyle"), int(m_DrawStyle), 0);
    bag.WriteProperty(QStringLiteral("DrawWidth"), int(m_DrawWidth), 1);
    bag.WriteProperty(QStringLiteral("MaskColor"), m_MaskColor, 0);
    bag.WriteProperty(QStringLiteral("MaskPicture"), FromPicture(m_MaskPicture));
    // An icon with a known hot spot, given or read from its text keys, is stored as a cursor so
    // that ReadProperties gets the hot spot back; any other icon is stored as a plain picture.
    if (m_MouseIcon && !m_MouseIcon->isNull() && m_mouseIconHotSpot != QPoint(-1, -1))
        bag.WriteProperty(QStringLiteral("MouseIcon"),
                          QVariant::fromValue(QCursor(QPixmap::fromImage(*m_MouseIcon), m_mouseIconHotSpot.x(),
                                                      m_mouseIconHotSpot.y())));
    else
        bag.WriteProperty(QStringLiteral("MouseIcon"), FromPicture(m_MouseIcon));
    bag.WriteProperty(QStringLiteral("MousePointer"), int(m_MousePointer), 0);
    // m_Picture is the face shown now, so a write while the button is held stores the pressed
    // picture.
    bag.WriteProperty(QStringLiteral("Picture"), FromPicture(m_Picture));
    bag.WriteProperty(QStringLiteral("PictureDown"), FromPicture(m_PictureDown));
    bag.WriteProperty(QStringLiteral("DownColor"), m_DownColor, 0);
    bag.WriteProperty(QStringLiteral("AutoRedraw"), m_AutoRedraw, false);
    bag.WriteProperty(QStringLiteral("FillStyle"), int(m_FillStyle), 1);
}

PropertyBag Button::Properties() const
{
    PropertyBag bag;
    WriteProperties(bag);
    return bag;
}

// With BackStyle 1 the whole rectangle counts even when a mask is set; with BackStyle 0 it is the
// mask's outline.
QRegion Button::Shape() const
{
    if (!m_shapeShown)
        return {};
    if (m_BackStyle != 0)
        return QRegion(rect());
    return m_shape;
}

void Button::UpdateShape()
{
    m_shape = QRegion();
    // BackStyle 1 ignores any mask: the control is the full rectangle.
    if (m_BackStyle != 0) {
        m_shapeShown = true;
    } else if (m_MaskPicture && !m_MaskPicture->isNull()) {
        m_shape = ShapeFromMask(*m_MaskPicture, MaskRgb(m_MaskColor, palette()));
        // A mask that is all MaskColor or all transparent gives an empty outline, and the control
        // is then treated as having nothing to show.
        m_shapeShown = !m_shape.isEmpty();
    } else {
        m_shapeShown = false;
    }
    // An empty region would clear the widget mask and show the whole
    // rectangle, so a control with nothing to show instead lets every mouse
    // event through and paints nothing.
    if (m_BackStyle == 0 && m_shapeShown)
        setMask(m_shape);
    else
        clearMask();
    // When nothing is shown, mouse events pass to the widgets beneath instead of landing on an
    // invisible control.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_shapeShown);
    update();
}

void Button::UpdateSizeFromMask()
{
    // The fixed size keeps the widget, its mask and its shape the same size.
    if (m_MaskPicture && !m_MaskPicture->isNull()) {
        // Any resize comes back to the mask's size.
        setFixedSize(m_MaskPicture->size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Button::UpdateCursor()
{
    switch (m_MousePointer) {
    case 0:
        unsetCursor();
        return;
    case 99:
        if (m_MouseIcon && !m_MouseIcon->isNull())
            setCursor(QCursor(QPixmap::fromImage(*m_MouseIcon), m_mouseIconHotSpot.x(), m_mouseIconHotSpot.y()));
        else
            unsetCursor();
        return;
    default:
        break;
    }
    // Indexed by MousePointer: entry 0 is never used, because 0 returns above, so 1 to 15 are the
    // standard shapes (11 gives the wait cursor). Any other value, negative or 16 and above apart
    // from 99, falls back to the default cursor.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (m_MousePointer > 0 && m_MousePointer < short(std::size(shapes)))
        setCursor(shapes[m_MousePointer]);
    else
        unsetCursor();
}

bool Button::HitsShape(const QPoint& pos) const
{
    // The rectangle test comes first because a release can be reported outside the widget while
    // the mouse is grabbed after a press.
    return rect().contains(pos) && Shape().contains(pos);
}

void Button::ShowPressedLook()
{
    // With no PictureDown only the colour changes; with one, even an empty one, only the picture
    // changes and the colour stays.
    if (!m_PictureDown)
        m_BackColor = m_DownColor;
    else
        m_Picture = m_PictureDown;
    m_pressedLook = true;
    update();
}

void Button::ShowNormalLook()
{
    if (!m_PictureDown)
        m_BackColor = m_NormalBackColor;
    else
        m_Picture = m_NormalPicture;
    m_pressedLook = false;
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    // Together with the mouse transparency set in UpdateShape, a control with no shape is neither
    // drawn nor clickable.
    if (!m_shapeShown)
        return;
    QPainter p(this);
    // The clip matches the widget mask, so neither the fill nor the picture reaches the
    // mask-coloured pixels.
    if (m_BackStyle == 0)
        p.setClipRegion(m_shape);
    // Painting order: the back colour, then the picture over it, then the border, then the focus
    // ring on top.
    p.fillRect(rect(), OleColorToQColor(m_BackColor, palette()));
    if (m_Picture && !m_Picture->isNull())
        DrawPicture(p, QPointF(0, 0), *m_Picture, SharpVariantOf(*m_Picture));
    if (m_BorderStyle == 1) {
        p.setPen(palette().color(QPalette::Shadow));
        // One pixel in on the right and bottom keeps the 1-pixel outline inside the widget's
        // rectangle.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (FocusRing::Shown(this)) {
        // Small icons get a thinner ring so their picture stays readable.
        // They sit on the dark title band: their ring is white outside.
        const bool small = std::min(width(), height()) < 24;
        const int band = small ? 1 : 2;
        // The ring follows the same outline the control paints in, so a shaped region gets a
        // shaped ring.
        const QRegion shape = m_BackStyle == 0 ? m_shape : QRegion(rect());
        p.setClipRegion(shape);
        FocusRing::DrawRing(p, shape, band, small);
    }
}

void Button::mousePressEvent(QMouseEvent* e)
{
    RunGuarded([&] {
        // Any press arms the click and ends the double-click state; with the mask set, presses
        // only reach the control inside its shape.
        m_clickArmed = true;
        m_afterDblClick = false;
        ShowPressedLook();
        const QPointF pos = e->position();
        emit MouseDown(VbButton(e->button()), VbShift(e->modifiers()), float(pos.x() * Twips), float(pos.y() * Twips));
    });
}

void Button::mouseReleaseEvent(QMouseEvent* e)
{
    RunGuarded([&] {
        // The click is decided before the flags are cleared: it needs an armed press, no preceding
        // double click, and a release inside the shape, so dragging off before letting go gives
        // MouseUp without Click.
        const bool click = m_clickArmed && !m_afterDblClick && HitsShape(e->position().toPoint());
        // The arming is kept while another button is still down and ends only with the last
        // release.
        if (e->buttons() == Qt::NoButton)
            m_clickArmed = false;
        m_afterDblClick = false;
        ShowNormalLook();
        const QPointF pos = e->position();
        // A slot connected to MouseUp may delete the button; the guarded pointer stops Click from
        // being raised from a destroyed object.
        QPointer<Button> self(this);
        emit MouseUp(VbButton(e->button()), VbShift(e->modifiers()), float(pos.x() * Twips), float(pos.y() * Twips));
        if (click && self)
            emit Click();
    });
}

void Button::mouseDoubleClickEvent(QMouseEvent*)
{
    RunGuarded([&] {
        // The second press of a double click: no pressed look, no MouseDown,
        // and its release raises MouseUp without a second Click.
        m_afterDblClick = true;
        emit DblClick();
    });
}

void Button::mouseMoveEvent(QMouseEvent* e)
{
    RunGuarded([&] {
        const QPointF pos = e->position();
        // Moves report every held button as a bit set, not a single button.
        emit MouseMove(VbButtons(e->buttons()), VbShift(e->modifiers()), float(pos.x() * Twips),
                       float(pos.y() * Twips));
    });
}

void Button::keyPressEvent(QKeyEvent* e)
{
    RunGuarded([&] {
        const int code = VbKeyCode(e);
        // Space shows the pressed look while it is held; its repeats call this again, which
        // changes nothing.
        if (code == 32)
            ShowPressedLook();
        QPointer<Button> self(this);
        emit KeyDown(code, VbShift(e->modifiers()));
        // Keys that produce no text, such as arrows or function keys, raise KeyDown without
        // KeyPress; each later signal waits until the button is known to still exist.
        if (self && !e->text().isEmpty())
            emit KeyPress(e->text().at(0).unicode());
        // IsKeyClick decides which key events count as a keyboard click; Click comes after that
        // key's own events.
        if (self && m_clickOnKeys && IsKeyClick(e))
            emit Click();
        // The event is accepted so it does not travel on to the parent widget.
        e->accept();
    });
}

void Button::keyReleaseEvent(QKeyEvent* e)
{
    RunGuarded([&] {
        // A held key repeats its KeyDown only; the one KeyUp comes when it is
        // really released.
        if (e->isAutoRepeat()) {
            e->accept();
            return;
        }
        const int code = VbKeyCode(e);
        // Releasing Space returns the face to its normal look.
        if (code == 32)
            ShowNormalLook();
        QPointer<Button> self(this);
        emit KeyUp(code, VbShift(e->modifiers()));
        if (self && m_clickOnKeys && IsKeyClick(e))
            emit Click();
        e->accept();
    });
}

void Button::resizeEvent(QResizeEvent*)
{
    // Also raised when a mask's fixed size resizes the control.
    emit Resize();
}

void Button::hideEvent(QHideEvent*)
{
    emit Hide();
}
