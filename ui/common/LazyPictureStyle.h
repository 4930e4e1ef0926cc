// The application's style, with its pictures read without waking Qt's image
// format modules. To read a picture file whose format it is not told, Qt
// opens every image format module it has (GIF, ICO, JPEG, ...) and asks each
// whether it reads the file: memory and time at start-up, for two pictures
// the first window needs or may never show:
//  - the overflow icons of menu bars and tool bars, which a menu bar asks for
//    as it is made and shows only when its menus do not fit (in this program
//    they always fit): given as icons that ask the base style when first used;
//  - the Fusion style's group box frame, drawn from a PNG picture of Qt's own:
//    read here as the PNG it is, and drawn as the Fusion style draws it.
// Everything else is the base style's, unchanged.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace tavio::ui {

class LazyPictureStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The style of that name (QStyleFactory's keys) as the base.
    explicit LazyPictureStyle(const QString& baseStyleName);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    const QPixmap& groupBoxFrame() const;

    mutable QPixmap groupBoxFrame_;
    mutable bool groupBoxFrameRead_ = false;
};

// Makes the application's style (the platform's choice, or the one given
// with -style) a LazyPictureStyle over it. Called once the QApplication
// exists and before the first window is made.
void useLazyPictureStyle();

}  // namespace tavio::ui
