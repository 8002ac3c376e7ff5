#include "HotSpot.h"
#include "HandCursor.h"

#include "RunTimeError.h"
#include <QMouseEvent>

HotSpot::HotSpot(QWidget* parent, const QRect& geometry, bool handCursor) : QWidget(parent)
{
    setGeometry(geometry);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    if (handCursor)
        setCursor(HandCursor());
}

void HotSpot::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* e)
{
    RunGuarded([&] {
        const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click)
            emit Click();
    });
}

void HotSpot::mouseMoveEvent(QMouseEvent*)
{
    RunGuarded([&] {
        emit MouseMove();
    });
}
