// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Button: the program's own push button. It has no caption: its face is a
// picture (the text is drawn into it), its outline comes from a second
// picture, the mask, and while it is held it shows a pressed face, or the
// DownColor where no pressed face is set. The neighbourhood regions of the
// analysis map are Buttons too: a mask shaped like the region and a back
// colour that the analysis screen repaints.
//
// Shape: with BackStyle 0 the mask's pixels of MaskColor lie outside the
// control, for painting and for the mouse alike (what lies beneath shows
// through and gets the click); with BackStyle 1 the whole rectangle is the
// control. A set mask also fixes the control's size.
//
// Screens use it through the signals named after its events; the mouse
// positions are in twips (15 per pixel) from the control's top-left corner,
// the mouse buttons and shift states are bit sets (1 left, 2 right,
// 4 middle; 1 Shift, 2 Ctrl, 4 Alt) and key codes are the classic virtual
// key codes (32 Space, 13 Enter, 65 'A', ...). By default the control turns
// no key into Click; with ClickOnKeys on, the keyboard's click (IsKeyClick:
// Enter pressed, Space released, no repeats) raises Click after the key's
// own events, so a screen connects Click alone.
//
// Picture properties are std::optional<QImage>: std::nullopt is "none", a
// null QImage an empty picture (present but blank).
#include "OleColor.h"
#include "PropertyBag.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <optional>

using PictureProp = std::optional<QImage>;

// The outline a mask gives: its pixels whose colour is not maskColor (and
// that are not fully transparent), as a region at the mask's natural size.
QRegion ShapeFromMask(const QImage& mask, QRgb maskColor);

class Button : public QWidget {
    Q_OBJECT
public:
    // A fresh instance holds every property at its default, as one loaded
    // from an empty stored set: no pictures, no mask, transparent style.
    explicit Button(QWidget* parent = nullptr);

    // Properties, in the order of the control's interface.
    // Reads of BackColor and Picture give what the face shows now, so while
    // the button is held they give the pressed look's values.
    OleColor BackColor() const { return m_BackColor; }
    void setBackColor(OleColor New_BackColor);
    OleColor ForeColor() const { return m_ForeColor; }
    void setForeColor(OleColor New_ForeColor);
    // Enabled and Font are the widget's own (setEnabled, setFont); a
    // disabled button takes no mouse or keyboard input.
    bool Enabled() const { return isEnabled(); }
    QFont Font() const { return font(); }
    short BackStyle() const { return m_BackStyle; }
    void setBackStyle(short New_BackStyle);
    short BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(short New_BorderStyle);
    // Repaints at once.
    void Refresh();
    OleColor FillColor() const { return m_FillColor; }
    void setFillColor(OleColor New_FillColor) { m_FillColor = New_FillColor; }
    short DrawMode() const { return m_DrawMode; }
    void setDrawMode(short New_DrawMode) { m_DrawMode = New_DrawMode; }
    short DrawStyle() const { return m_DrawStyle; }
    void setDrawStyle(short New_DrawStyle) { m_DrawStyle = New_DrawStyle; }
    short DrawWidth() const { return m_DrawWidth; }
    void setDrawWidth(short New_DrawWidth) { m_DrawWidth = New_DrawWidth; }
    // Colour of the pressed look when PictureDown is none; takes effect on
    // the next press.
    OleColor DownColor() const { return m_DownColor; }
    void setDownColor(OleColor New_DownColor) { m_DownColor = New_DownColor; }
    OleColor MaskColor() const { return m_MaskColor; }
    void setMaskColor(OleColor New_MaskColor);
    const PictureProp& MaskPicture() const { return m_MaskPicture; }
    void setMaskPicture(const PictureProp& New_MaskPicture);
    // The custom cursor; its hot spot is hotSpot, or the image's text keys
    // "HotSpotX"/"HotSpotY" when hotSpot is (-1, -1) and they exist, or the
    // image's centre.
    const PictureProp& MouseIcon() const { return m_MouseIcon; }
    void setMouseIcon(const PictureProp& New_MouseIcon, QPoint hotSpot = {-1, -1});
    // A ready cursor (such as the artwork's hand) brings its own hot spot.
    void setMouseIcon(const QCursor& New_MouseIcon);
    // 0 the default cursor, 99 the MouseIcon cursor, 1 to 15 the standard
    // shapes (arrow, cross, I-beam, ..., hand at 99 with a hand icon).
    short MousePointer() const { return m_MousePointer; }
    void setMousePointer(short New_MousePointer);
    const PictureProp& Picture() const { return m_Picture; }
    void setPicture(const PictureProp& New_Picture);
    // The pressed face; takes effect on the next press.
    const PictureProp& PictureDown() const { return m_PictureDown; }
    void setPictureDown(const PictureProp& New_PictureDown) { m_PictureDown = New_PictureDown; }
    bool AutoRedraw() const { return m_AutoRedraw; }
    void setAutoRedraw(bool New_AutoRedraw) { m_AutoRedraw = New_AutoRedraw; }
    short FillStyle() const { return m_FillStyle; }
    void setFillStyle(short New_FillStyle) { m_FillStyle = New_FillStyle; }
    bool ClickOnKeys() const { return m_clickOnKeys; }
    void setClickOnKeys(bool on) { m_clickOnKeys = on; }

    // The looks to return to on release.
    OleColor NormalBackColor() const { return m_NormalBackColor; }
    const PictureProp& NormalPicture() const { return m_NormalPicture; }

    // Design data. InitProperties is a new instance in the designer (empty
    // pictures, so pressing changes nothing visible); ReadProperties sets
    // the instance from a stored set (missing keys take their defaults;
    // pictures may be given as QImage, QPixmap or a file name: ":/..." for
    // a resource, otherwise a name in the program folder; MouseIcon may also
    // be a QCursor, which keeps its hot spot); the container's
    // keys _extentx/_extenty (hundredths of a millimetre) size it first.
    // WriteProperties stores the current values, defaults left out.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    PropertyBag Properties() const;

    // Where the control paints and takes the mouse, in its own coordinates;
    // empty when nothing of it is shown.
    QRegion Shape() const;
    bool IsPressedLook() const { return m_pressedLook; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void Hide();
    void Resize();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ShowPressedLook();
    void ShowNormalLook();
    void UpdateShape();
    void UpdateSizeFromMask();
    void UpdateCursor();
    bool HitsShape(const QPoint& pos) const;

    // What the face shows now (the surface) and the normal look.
    OleColor m_BackColor = OleColors::ButtonFace;
    OleColor m_NormalBackColor = OleColors::ButtonFace;
    PictureProp m_Picture;
    PictureProp m_NormalPicture;

    OleColor m_ForeColor = OleColors::ButtonText;
    short m_BackStyle = 0;
    short m_BorderStyle = 0;
    OleColor m_FillColor = 0;
    short m_DrawMode = 13;
    short m_DrawStyle = 0;
    short m_DrawWidth = 1;
    OleColor m_DownColor = 0;
    OleColor m_MaskColor = 0;
    PictureProp m_MaskPicture;
    PictureProp m_MouseIcon;
    QPoint m_mouseIconHotSpot{-1, -1};
    short m_MousePointer = 0;
    PictureProp m_PictureDown;
    bool m_AutoRedraw = false;
    short m_FillStyle = 1;
    bool m_clickOnKeys = false;

    QRegion m_shape;
    bool m_shapeShown = false;
    bool m_pressedLook = false;
    // A press on the shape that a release over the shape turns into Click.
    bool m_clickArmed = false;
    // The release that ends a double click raises MouseUp only.
    bool m_afterDblClick = false;
};
