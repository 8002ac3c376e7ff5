// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class Button;

namespace {

bool g_keyboard = false;

// A region shrunk by k pixels on every side.
QRegion Eroded(const QRegion& r, int k)
{
    return r & r.translated(k, 0) & r.translated(-k, 0) & r.translated(0, k) & r.translated(0, -k) & r.translated(k, k)
        & r.translated(-k, -k) & r.translated(k, -k) & r.translated(-k, k);
}

bool DrawsOwnRing(const QWidget* w)
{
    return w->inherits("Button");
}

// Where the ring around `target` (laid over `around`, in the parent's
// pixels) may draw: everywhere but over the text of the labels beside it,
// so that a value next to a small target (a store's price on the map) is
// never hidden under the ring. In the ring's own pixels.
QRegion KeptClear(const QWidget* target, const QRect& around)
{
    QRegion region(0, 0, around.width(), around.height());
    for (const QObject* o : target->parentWidget()->children()) {
        const auto* label = qobject_cast<const QLabel*>(o);
        if (!label || label == target || !label->isVisible() || label->text().isEmpty())
            continue;
        const QRect r = label->geometry() & around;
        if (!r.isEmpty())
            region -= r.translated(-around.topLeft());
    }
    return region;
}

// The ring around a focused control that does not draw its own: a
// transparent widget laid over the control's place, taking no mouse input.
class Overlay : public QWidget {
public:
    explicit Overlay(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusRing"));
    }
    bool ellipse = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, ellipse);
        const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
        const QRectF inner = outer.adjusted(2, 2, -2, -2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(FocusRing::Outer, 2));
        ellipse ? p.drawEllipse(outer) : p.drawRect(outer);
        p.setPen(QPen(FocusRing::Inner, 2));
        ellipse ? p.drawEllipse(inner) : p.drawRect(inner);
    }
};

class Tracker : public QObject {
public:
    Tracker()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old)
                old->update();
            if (now)
                now->update();
            Follow(now);
        });
    }

    void Refresh()
    {
        if (QWidget* f = QApplication::focusWidget()) {
            f->update();
            Follow(f);
        } else {
            Follow(nullptr);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (!g_keyboard
                && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right
                    || key == Qt::Key_Up || key == Qt::Key_Down))
                FocusRing::SetKeyboardMode(true);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (g_keyboard)
                FocusRing::SetKeyboardMode(false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched == m_target.data())
                Place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Follow(QWidget* w)
    {
        m_target = w;
        Place();
    }

    void Place()
    {
        QWidget* w = m_target.data();
        // Only in the program's own screens: Qt's dialogs (a file chooser,
        // a message box) draw their own focus, and a widget added to them
        // becomes part of their layouts (a splitter takes it as a pane).
        const bool show = w && g_keyboard && !w->isWindow() && w->isVisible() && w->parentWidget()
            && w->window()->inherits("FormWindow") && !DrawsOwnRing(w) && w->focusPolicy() != Qt::NoFocus;
        if (!show) {
            if (m_overlay)
                m_overlay->hide();
            return;
        }
        QWidget* parent = w->parentWidget();
        if (!m_overlay || m_overlay->parentWidget() != parent) {
            delete m_overlay.data();
            m_overlay = new Overlay(parent);
        }
        // A small target (a store's marker on the map) asks for a wider
        // ring, so that it stands clear of what is drawn around it.
        const QVariant wanted = w->property("focusRingMargin");
        const int margin = wanted.isValid() ? wanted.toInt() : 3;
        const QRect around = w->geometry().adjusted(-margin, -margin, margin, margin) & parent->rect();
        m_overlay->ellipse = w->property("focusRingShape").toString() == QLatin1String("ellipse");
        m_overlay->setGeometry(around);
        m_overlay->setMask(KeptClear(w, around));
        m_overlay->show();
        m_overlay->raise();
        m_overlay->update();
    }

    QPointer<QWidget> m_target;
    QPointer<Overlay> m_overlay;
};

Tracker* g_tracker = nullptr;
}

namespace FocusRing {

void Install()
{
    if (g_tracker || !qApp)
        return;
    g_tracker = new Tracker;
    g_tracker->setParent(qApp);
    QObject::connect(g_tracker, &QObject::destroyed, [] { g_tracker = nullptr; });
}

bool KeyboardMode()
{
    return g_keyboard;
}

void SetKeyboardMode(bool on)
{
    if (g_keyboard == on)
        return;
    g_keyboard = on;
    if (g_tracker)
        g_tracker->Refresh();
}

bool Shown(const QWidget* w)
{
    return g_keyboard && w && w->hasFocus();
}

void DrawRing(QPainter& p, const QRegion& shape, int band, bool lightOutside)
{
    const QRegion inside = Eroded(shape, band);
    const QRegion core = Eroded(inside, band);
    p.save();
    for (const QRect& r : shape - inside)
        p.fillRect(r, lightOutside ? Inner : Outer);
    for (const QRect& r : inside - core)
        p.fillRect(r, lightOutside ? Outer : Inner);
    p.restore();
}

}
