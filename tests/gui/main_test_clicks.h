// Clicks as the user makes them, for window tests without the Qt test library:
// a button is clicked, any other control gets a press and release at its centre
// after checking that nothing else lies over that point.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void clickControl(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return;
    }
    const QPoint centre = w->rect().center();
    if (QWidget* parent = w->parentWidget()) {
        EXPECT_EQ(parent->childAt(w->mapToParent(centre)), w) << w->objectName().toStdString() << " is covered";
    }
    const QPointF local(centre);
    const QPointF global(w->mapToGlobal(centre));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
