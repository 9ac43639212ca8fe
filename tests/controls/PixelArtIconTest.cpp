#include "PixelArtIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>

namespace {

// A 16 x 16 picture of two colours, like the tools' icons.
QPixmap twoColourPicture()
{
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, (x / 3 + y / 5) % 2 ? qRgb(0, 0, 0) : qRgb(255, 160, 0));
    return QPixmap::fromImage(picture);
}

// Asked for at the sizes 125, 150 and 200 % give a 16-pixel icon, the picture keeps its two colours:
// no pixel blends them, as smoothing would.
TEST(PixelArtIcon, StaysSharpAtTheSizesOfScaledScreens)
{
    const QIcon icon = pixelArtIcon(twoColourPicture());
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage shown = icon.pixmap(QSize(16, 16), ratio).toImage();
        EXPECT_EQ(shown.size(), QSize(16, 16) * ratio);
        std::set<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                colours.insert(shown.pixel(x, y) | 0xFF000000);
        EXPECT_EQ(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 160, 0)}));
    }
    // Asked again, each size comes as it came the first time.
    for (const qreal ratio : {2.0, 1.0, 1.5, 1.25}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(icon.pixmap(QSize(16, 16), ratio).toImage().size(), QSize(16, 16) * ratio);
    }
}

} // namespace
