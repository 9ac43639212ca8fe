/*
 * Sets the same line of text twice, in the preview widget and as the PNG that renderText makes,
 * and holds that the two agree pixel for pixel. The widget is grabbed, its margin cut away and its
 * colours turned into the PNG's shades before the comparison. A second case checks where the
 * preview cuts a text whose picture would be too large. Both build widgets, so an application
 * object must be there before they run.
 */
#include "TextPreviewView.h"
#include "TextRender.h"
#include "SampleFonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <optional>
#include <string>

namespace {

// Ж, Б and ю in the slots of A, B and '.'; A and '.' moved to '/' and '~', B placed nowhere.
CharacterMap cyrillicMap()
{
    CharacterMap map;
    map.assign('A', U'Ж');
    map.assign('B', U'Б');
    map.assign('.', U'ю');
    // A and '.' get their new slots only after their own were given to Ж and ю, so neither stands
    // in two slots on the way.
    map.assign('/', U'A');
    map.assign('~', U'.');
    return map;
}

// The preview's line in the companion's shades: lit black, the background white, boxes grey.
QImage inRenderShades(const QImage& shown, QColor lit)
{
    QImage picture(shown.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // Any other colour becomes 1, close to the black of ink but not equal to it, so a
            // stray shade fails the comparison.
            const int shade = pixel == lit.rgb()                              ? InkShade
                              : pixel == TextPreviewView::MissingColour.rgb() ? MissingShade
                              : pixel == QColor(Qt::black).rgb()              ? PaperShade
                                                                              : 1;
            picture.setPixel(x, y, qRgb(shade, shade, shade));
        }
    }
    return picture;
}

// The sizes come first, since the loops read both pictures within the bounds of one. An empty
// string means no difference.
std::string firstDifference(const QImage& shown, const QImage& rendered)
{
    if (shown.size() != rendered.size())
        return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height()) + " against "
            + std::to_string(rendered.width()) + "x" + std::to_string(rendered.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) != qGray(rendered.pixel(x, y)))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

struct SetText {
    const char* name;
    QString text;
    bool withMap;
};

TEST(PreviewMatchesRender, TheWindowAndTheCompanionGiveTheSamePictureOfATextPixelForPixel)
{
    const SetText texts[] = {
        {"a word", QStringLiteral("Hello, world"), false},
        {"widths from 0 to 255 and ink past them", QStringLiteral("!\"#AB!!\"z"), false},
        {"spaces only", QStringLiteral("   "), false},
        {"every code", QString::fromLatin1([] {
             std::string all;
             for (int code = 32; code <= 126; ++code)
                 all += char(code);
             return all;
         }()), false},
        {"mapped letters and punctuation", QStringLiteral("ЖБ ю."), true},
        {"characters the map gives no glyph: boxes", QStringLiteral("ЖBя /A"), true},
        {"a glyph reaching into a box", QStringLiteral("zяz"), true},
    };
    for (const int height : {1, 7, 16}) {
        const FontDocument font = gameLikeFont(height, 0);
        // One view serves all the texts of a height, so the setters below must also undo the case
        // before: nullopt takes its map away.
        TextPreviewView view(font);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        for (const SetText& t : texts)
            for (const int scale : {1, 3})
                for (const int space : {0, 5}) {
                    SCOPED_TRACE(std::string(t.name) + ", height " + std::to_string(height) + ", scale "
                                 + std::to_string(scale) + ", space " + std::to_string(space));
                    const std::optional<CharacterMap> map = t.withMap ? std::optional(cyrillicMap()) : std::nullopt;
                    view.setText(t.text);
                    view.setScale(scale);
                    view.setSpaceWidth(space);
                    view.setCharacterMap(map);
                    // The size hint follows the text, the scale and the space width, so the view
                    // is resized for the grab to hold the whole line.
                    view.resize(view.sizeHint());
                    QApplication::processEvents();

                    const ExportOutput png = renderText(font, t.text.toStdString(), {space, scale, map});
                    ASSERT_TRUE(png) << png.error().message;
                    const QImage rendered = QImage::fromData(png->data(), int(png->size()), "PNG");
                    ASSERT_FALSE(rendered.isNull());
                    EXPECT_EQ(view.sizeHint(), rendered.size() + QSize(2, 2) * TextPreviewView::Margin);
                    const QImage line = view.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
                        QRect(QPoint(TextPreviewView::Margin, TextPreviewView::Margin), rendered.size()));
                    EXPECT_EQ(firstDifference(inRenderShades(line, view.litColour()), rendered), "");
                }
    }
}

TEST(PreviewMatchesRender, ThePreviewSetsOnlyAsMuchOfTheLineAsAPictureMayHold)
{
    FontDocument font = gameLikeFont(16, 0);
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        font.setWidth(glyph, 255);
    TextPreviewView view(font);
    view.setText(QString(TextPreviewView::MaxCharacters, QLatin1Char('A')));
    // At scale 8 the longest text fits; at 16 the picture would pass 64 Mi pixels with 65 glyphs.
    view.setScale(8);
    EXPECT_EQ(view.sizeHint().width(), 2 * TextPreviewView::Margin + TextPreviewView::MaxCharacters * 255 * 8);
    view.setScale(16);
    // A glyph is 255 * 16 = 4080 wide and 16 * 16 = 256 high, 1044480 pixels: 64 of them make
    // 66846720, within the limit of 67108864, and 65 make 67891200, past it.
    EXPECT_EQ(view.sizeHint(), QSize(2 * TextPreviewView::Margin + 64 * 255 * 16, 2 * TextPreviewView::Margin + 16 * 16));
    // True means here that the size is allowed, false that it is too large.
    EXPECT_TRUE(pictureSizeProblem(64 * 255 * 16, 16 * 16));
    EXPECT_FALSE(pictureSizeProblem(65 * 255 * 16, 16 * 16));
    // The characters cut off are not there to be clicked.
    const int lastY = TextPreviewView::Margin + 8;
    // The last glyph set has index 63, and the 8 is half a scaled pixel, which puts the point
    // inside its first column. One glyph width further nothing is set, hence -1.
    EXPECT_EQ(view.glyphAt({TextPreviewView::Margin + 63 * 255 * 16 + 8, lastY}), 'A' - FirstCode);
    EXPECT_EQ(view.glyphAt({TextPreviewView::Margin + 64 * 255 * 16 + 8, lastY}), -1);
}

} // namespace
