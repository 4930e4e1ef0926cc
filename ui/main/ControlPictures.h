// The arrow pictures beside the cube and the whole-cube hold pictures, drawn in
// code. An arrow points the way its turn moves the stickers next to it.
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>

namespace tavio::ui {

// A thick arrow along `direction` (screen axes, y down), centred in `size`.
QPixmap arrowPicture(QSize size, QPointF direction);

// The small cube of the hold pictures, alone: drawn once for all of them.
QPixmap holdCube(QSize size);

// `cube` (from holdCube) with an arrow across it showing where the whole cube
// goes; `twice` marks a half turn with a doubled head.
QPixmap holdPicture(const QPixmap& cube, QPointF direction, bool twice);

}  // namespace tavio::ui
