/*
 * Makes labels and buttons with their design names and converts twip places to pixel geometry.
 */
#include "ui/common/PlacedControls.h"

#include <QLabel>
#include <QPushButton>

namespace tavio::ui {

QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, TwipRect place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(toPixels(place));
    return b;
}

QLabel* placedLabel(QWidget* parent, const char* name, const QString& caption, TwipRect place) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    // A width of zero or less only sets the top-left corner, and adjustSize then fits the label to
    // its caption.
    if (place.width > 0) {
        l->setGeometry(toPixels(place));
    } else {
        l->move(toPixels(place).topLeft());
        l->adjustSize();
    }
    return l;
}

}  // namespace tavio::ui
