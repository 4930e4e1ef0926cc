// Controls made at their designed places: the object name is the design's
// control name, the place is given in twips.
#pragma once

#include <QString>

#include "ui/common/Twips.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tavio::ui {

QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, TwipRect place);

// A place without a size sizes the label to its caption.
QLabel* placedLabel(QWidget* parent, const char* name, const QString& caption, TwipRect place);

}  // namespace tavio::ui
