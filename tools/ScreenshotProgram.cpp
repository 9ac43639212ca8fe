/*
 * Gives the screenshot programs their common frame. A ScreenshotRun prepares the platform, the
 * application and a scratch settings folder, and its save method turns a picture into a file and
 * an exit code. It has to be constructed before any widget or font is made, as those need the
 * application. The two free functions supply content: demoFont draws a font from a system face,
 * and showWithFontLoaded puts a given font through the editor's own load button.
 */
#include "ScreenshotProgram.h"

#include "EditorSettings.h"
#include "InterfaceLanguage.h"
#include "TForm1.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

ScreenshotRun::ScreenshotRun(int& argc, char** argv, const char* fallbackOutput)
    : application_(offscreenUnlessSet(argc), argv),
      output_(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(fallbackOutput))
{
    // The editor's settings, Qt's file dialog history and the recovery copies of the demo font go
    // to a folder of the run's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(settings_.path()));
    if (qEnvironmentVariable("SCREENSHOT_LANGUAGE") == QStringLiteral("en")) {
        // Created after the variables are redirected, so the language choice is stored in the
        // run's folder and not in the user's settings.
        EditorSettings settings;
        chooseLanguage(settings, InterfaceLanguage::English);
    }
}

// Called within the application's initializer, so the platform is set before Qt reads it. It
// returns the caller's own argc by reference, because Qt needs that variable to outlive the
// application object.
int& ScreenshotRun::offscreenUnlessSet(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

int ScreenshotRun::save(const QImage& picture) const
{
    if (picture.isNull() || !picture.save(output_)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output_));
        return 1;
    }
    std::printf("%s\n", qPrintable(output_));
    return 0;
}

bool showWithFontLoaded(TForm1& window, const FontDocument& font, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("DEMO.DAT"));
    writeWholeFile(path, writeFont(font));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    answerNextFileDialog(path);
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    // True says that the window was exposed and the button clicked; the outcome of the load is not
    // checked.
    return true;
}

FontDocument demoFont(int height)
{
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(12);
    // Without smoothing, strokes come out nearly black or white, which suits the threshold of 128
    // below.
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
        // The y coordinate is the baseline, set one row lower than the ascent alone would put it.
        painter.drawText(0, metrics.ascent() + 1, QString(character));
        painter.end();
        GlyphRecord& glyph = table[std::size_t(i)];
        glyph.Code = std::uint16_t(FirstCode + i);
        // A wider character is capped at the cell's width, and the image cuts off what was drawn
        // beyond it.
        glyph.Width = std::uint8_t(std::min(metrics.horizontalAdvance(character), GlyphColumns));
        // The height must not exceed GlyphRowSlots, the height of the image. Ink below the last
        // kept row is dropped.
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < GlyphColumns; ++col)
                if (qGray(image.pixel(col, row)) < 128)
                    glyph.Rows[std::size_t(row)] |= columnMask(col);
    }
    FontDocument font;
    font.replaceFont(table, std::uint8_t(height), {});
    return font;
}
