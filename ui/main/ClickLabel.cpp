/*
 * A click is reported only when a left press and a left release both land on the label; pressed_
 * carries the press to the release, and a release outside the rectangle cancels it.
 */
#include "ui/main/ClickLabel.h"

#include <QMouseEvent>

namespace tavio::ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace tavio::ui
