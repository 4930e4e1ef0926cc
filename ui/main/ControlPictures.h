// The arrow pictures beside the cube and the whole-cube hold pictures, drawn in
// code. An arrow points the way its turn moves the stickers next to it.
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>

namespace tavio::ui {

// A thick arrow along `direction` (screen axes, y down), centred in `size`.
QPixmap arrowPicture(QSize size, QPointF direction);

// A small cube with an arrow across it showing where the whole cube goes;
// `twice` marks a half turn with a doubled head.
QPixmap holdPicture(QSize size, QPointF direction, bool twice);

}  // namespace tavio::ui
