// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessible.h"

#include "RunTimeError.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QHash>
#include <QSet>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace {

// The press actions set on widgets, by widget; an entry goes with its widget.
QHash<const QWidget*, std::function<void()>>& PressActions()
{
    static QHash<const QWidget*, std::function<void()>> actions;
    return actions;
}

class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || !widget()->isEnabled())
            return;
        // Later, from the event loop: the screen reader's request returns
        // first, even where the press opens a modal window.
        const auto press = PressActions().constFind(widget());
        if (press != PressActions().constEnd())
            QMetaObject::invokeMethod(
                widget(), [f = *press] { RunGuarded(f); }, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(widget(), "Click", Qt::QueuedConnection);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = widget()->focusPolicy() != Qt::NoFocus;
        return s;
    }
};

// A screen's borderless window: a window to screen readers, named by its
// title (the caption the pupil sees). The program's screens fill the whole
// 800x600 screen; every smaller window opens over one of them to ask
// something or explain something, and is a dialog, so that a screen reader
// reads out its text as it opens, as it does for any dialog.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        const QSize size = widget()->size();
        return size.width() < 800 || size.height() < 600 ? QAccessible::Dialog : QAccessible::Window;
    }
};

// The options of a choice of one (a checkable button among several, of
// which one is chosen): radio buttons, whatever they look like.
QSet<const QWidget*>& Options()
{
    static QSet<const QWidget*> options;
    return options;
}

class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && button()->isEnabled())
            QMetaObject::invokeMethod(button(), "click", Qt::QueuedConnection);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (Options().contains(w))
        return new OptionAccessible(static_cast<QAbstractButton*>(w));
    if (className == QLatin1String("FormWindow") && w->isWindow())
        return new ScreenAccessible(w);
    if (className == QLatin1String("Button") || className == QLatin1String("HotSpot") || PressActions().contains(w))
        return new PressableAccessible(w);
    return nullptr;
}

bool g_installed = false;
}

namespace Accessible {

void Install()
{
    if (g_installed)
        return;
    g_installed = true;
    QAccessible::installFactory(Factory);
}

void SetOption(QAbstractButton* b)
{
    Install();
    if (!Options().contains(b))
        QObject::connect(b, &QObject::destroyed, [b] { Options().remove(b); });
    Options().insert(b);
    // Qt keeps the first interface it made for an object (a check box, for
    // a checkable button): that one goes, whether a screen reader runs yet
    // or not.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b);
    if (i && !dynamic_cast<OptionAccessible*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void SetPressAction(QWidget* w, std::function<void()> press)
{
    Install();
    if (!PressActions().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { PressActions().remove(w); });
    PressActions().insert(w, std::move(press));
    // With a screen reader running, Qt may have made the widget's plain
    // interface already (it keeps one per object); it goes, so the next
    // question gets the pressable one.
    if (QAccessible::isActive()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && !dynamic_cast<PressableAccessible*>(i))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    }
}

}
