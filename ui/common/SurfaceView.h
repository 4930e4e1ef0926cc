// A widget that shows a persistent drawing surface as it is, so what is drawn
// stays when the window is covered and uncovered.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "view/CubeDrawing.h"

namespace tavio::ui {

class SurfaceView : public QWidget {
public:
    SurfaceView(const view::CubeDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), drawing_.surface(), event->rect());
    }

private:
    const view::CubeDrawing& drawing_;
};

}  // namespace tavio::ui
