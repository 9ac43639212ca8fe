#include "PixelArtIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class PixelArtIconEngine : public QIconEngine {
public:
    explicit PixelArtIconEngine(const QPixmap& picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PixelArtIconEngine(picture_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return picture_.size().scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (picture_.isNull() || size.isEmpty())
            return {};
        const QPixmap scaled = scaledTo(size);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return scaled;
        // Greyed out or selected as the style draws any other icon so.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, scaled, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        const QSize logical = shown.size() / ratio;
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2, (rect.height() - logical.height()) / 2), logical),
                            shown);
    }

private:
    // Every new window hands the program's icon to the window system at four sizes, twice: kept
    // once scaled, the icon costs each window nothing more. The sizes asked for are few; should
    // many be, the oldest are forgotten.
    QPixmap scaledTo(const QSize& size)
    {
        constexpr std::size_t MostKept = 8;
        const auto kept = std::find_if(scaled_.begin(), scaled_.end(), [&size](const auto& entry) { return entry.first == size; });
        if (kept != scaled_.end())
            return kept->second;
        if (scaled_.size() == MostKept)
            scaled_.erase(scaled_.begin());
        scaled_.emplace_back(size, picture_.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
        return scaled_.back().second;
    }

    QPixmap picture_;
    std::vector<std::pair<QSize, QPixmap>> scaled_;
};

} // namespace

QIcon pixelArtIcon(const QPixmap& picture)
{
    return QIcon(new PixelArtIconEngine(picture));
}
