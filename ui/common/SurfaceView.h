// A widget that shows a persistent drawing surface as it is, so what is drawn
// stays when the window is covered and uncovered. The surface sits at the
// widget's top left; beyond it the widget shows the pictures' background.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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
        const QImage& surface = drawing_.surface();
        const QRect drawn = event->rect() & surface.rect();
        if (!drawn.isEmpty()) painter.drawImage(drawn, surface, drawn);
        // The surface may cover only the part of the widget the pictures use;
        // the rest shows the background they are drawn on.
        const QColor background = QColor::fromRgb(view::toQRgb(view::kBackgroundColour));
        for (const QRect& rest : QRegion(event->rect()).subtracted(drawn)) painter.fillRect(rest, background);
    }

private:
    const view::CubeDrawing& drawing_;
};

}  // namespace tavio::ui
