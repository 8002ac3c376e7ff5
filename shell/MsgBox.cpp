// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MsgBox.h"
#include "Form.h"
#include "Platform.h"

#include <QAbstractButton>
#include <QPointer>

#include <cstdio>

QMessageBox::StandardButton MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   const QList<QPair<QMessageBox::StandardButton, QString>>& labels)
{
    QWidget* top = parent ? parent->window() : nullptr;
    // Natively on Wayland a box without a parent would be placed anywhere:
    // it stands over the screen shown on top instead.
    if (!top && OnNativeWayland())
        top = ScreenBeneath(nullptr);
    QPointer<FormWindow> screen = qobject_cast<FormWindow*>(top);
    // Every message also goes to standard error, one line each: the box is
    // gone once the pupil answers it (or with the program, when the message
    // ends it), and whoever looks after the computer finds there what the
    // pupil was told.
    const QByteArray line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8();
    std::fprintf(stderr, "telvor2: %s\n", line.constData());
    std::fflush(stderr);
    auto* box = new QMessageBox(icon, QStringLiteral("telvor2"), text, buttons, top);
    QPointer<QMessageBox> guard(box);
    for (const auto& [button, label] : labels)
        if (QAbstractButton* b = box->button(button))
            b->setText(label);
    // Screens live for the whole run; their windows may not.
    Form* owner = screen ? &screen->Owner() : nullptr;
    if (owner)
        owner->BoxOpened();
    const int answer = box->exec();
    if (owner)
        owner->BoxClosed();
    if (screen) {
        // Give the focus back to the screen the box stood over, so that a
        // pop-up that closes on focus loss keeps working as before.
        if (screen->isVisible())
            screen->activateWindow();
    }
    if (!guard)
        return QMessageBox::NoButton;
    delete guard.data();
    return static_cast<QMessageBox::StandardButton>(answer);
}
