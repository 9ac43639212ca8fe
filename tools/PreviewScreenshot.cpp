// Renders the text preview window, over the editor's window with a demo font, to a PNG file.

#include "app/TApplication.h"
#include "app/TForm1.h"
#include "app/TextPreviewWindow.h"
#include "tools/ScreenshotProgram.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace {

constexpr int DemoHeight = 14;

// Glyphs drawn from an installed face without smoothing, so that the preview has words to show.
GlyphTable demoGlyphs()
{
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(12);
    face.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(face);
    GlyphTable table{};
    for (int i = 0; i < GlyphCount; ++i) {
        const QChar character(FirstCode + i);
        QImage image(GlyphColumns, GlyphRowSlots, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent() + 1, QString(character));
        painter.end();
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(FirstCode + i);
        glyph.Width = std::uint8_t(std::min(metrics.horizontalAdvance(character), GlyphColumns));
        for (int row = 0; row < DemoHeight; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (qGray(image.pixel(col, row)) < 128)
                    glyph.Rows[std::size_t(row)] |= columnMask(col);
    }
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenUnlessSet();
    TApplication application(argc, argv);
    const QString output = screenshotOutput(argc, argv, "preview.png");

    TForm1 window;
    FontDocument demo;
    demo.replaceFont(demoGlyphs(), DemoHeight, {});
    window.Editor.loadFont(std::move(demo));
    window.show();
    TextPreviewWindow preview(window.Editor, &window);
    preview.showAndRaise();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 1;
    // A character the font lacks, to show its box.
    preview.textField()->end(false);
    preview.textField()->insert(QStringLiteral(" Жж"));
    QTest::qWait(50);
    return saveScreenshot(preview.grab().toImage(), output);
}
