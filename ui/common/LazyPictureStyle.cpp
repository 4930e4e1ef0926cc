#include "ui/common/LazyPictureStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tavio::ui {

namespace {

// The icons a menu bar or a tool bar asks for as it is made, and shows only
// when it overflows.
constexpr QStyle::StandardPixmap kDeferredIcons[] = {
    QStyle::SP_ToolBarHorizontalExtensionButton,
    QStyle::SP_ToolBarVerticalExtensionButton,
};

bool deferred(QStyle::StandardPixmap icon) {
    for (const QStyle::StandardPixmap d : kDeferredIcons)
        if (d == icon) return true;
    return false;
}

// The base style's icon, asked for at the first use: drawing it, its
// pixmaps, its sizes. The layout direction is the one of the request, which
// picks the icon's mirror image.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("tavio-deferred"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, direction_);
        copy->icon_ = icon_;
        copy->read_ = read_;
        return copy;
    }

private:
    const QIcon& icon() {
        if (!read_) {
            read_ = true;
            QStyleOption option;
            option.direction = direction_;
            if (style_) icon_ = style_->standardIcon(which_, &option);
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QIcon icon_;
    bool read_ = false;
};

// The Fusion style's group box frame: Qt's own picture, its corners kept and
// its edges stretched, below the title's line.
constexpr const char* kFusionGroupBoxFrame = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr QMargins kFusionGroupBoxCorners{6, 6, 6, 6};
constexpr int kFusionGroupBoxTopMargin = 3;

}  // namespace

LazyPictureStyle::LazyPictureStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

QIcon LazyPictureStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (!deferred(icon)) return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIconEngine(baseStyle(), icon, direction));
}

const QPixmap& LazyPictureStyle::groupBoxFrame() const {
    if (!groupBoxFrameRead_) {
        groupBoxFrameRead_ = true;
        // Told the format and told not to guess it: no image format module is asked.
        QImageReader reader(QString::fromLatin1(kFusionGroupBoxFrame), "png");
        reader.setAutoDetectImageFormat(false);
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    return groupBoxFrame_;
}

void LazyPictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (element != PE_FrameGroupBox || !baseStyle()->inherits("QFusionStyle") || groupBoxFrame().isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Below the title's line, or only the margin when there is no title and no tick box.
    int top = kFusionGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kFusionGroupBoxCorners, groupBoxFrame());
}

void useLazyPictureStyle() { QApplication::setStyle(new LazyPictureStyle(QApplication::style()->name())); }

}  // namespace tavio::ui
