// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers the program's real message boxes the way a pupil would: it looks
// for a box that has appeared, keeps its text and presses one of its buttons
// (OK, or the one asked for). Use it around any step that may show a box.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class BoxWatcher {
public:
    explicit BoxWatcher(QMessageBox::StandardButton press = QMessageBox::Ok) : m_press(press)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }
    // Texts of the boxes answered so far, in order.
    const QStringList& Texts() const { return m_texts; }
    // Icons of the boxes answered so far, in order.
    const QList<QMessageBox::Icon>& Icons() const { return m_icons; }
    int Count() const { return static_cast<int>(m_texts.size()); }
    void Clear()
    {
        m_texts.clear();
        m_icons.clear();
    }

private:
    void Look()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || m_answered.contains(box))
                continue;
            m_answered << QPointer<QMessageBox>(box);
            m_texts << box->text();
            m_icons << box->icon();
            QAbstractButton* b = box->button(m_press);
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b)
                b->click();
            else
                box->done(0);
            return;
        }
        m_answered.removeIf([](const QPointer<QMessageBox>& p) { return p.isNull() || !p->isVisible(); });
    }

    QMessageBox::StandardButton m_press;
    QTimer m_timer;
    QStringList m_texts;
    QList<QMessageBox::Icon> m_icons;
    QList<QPointer<QMessageBox>> m_answered;
};
