// A label or picture that reports a click (press and release over it), the way
// the window's arrow pictures, face names and invisible click zones work.
#pragma once

#include <QLabel>

namespace tavio::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace tavio::ui
