#include "tools/ScreenshotProgram.h"

#include "app/TForm1.h"
#include "font/FontFormat.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FileBytes.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

void useOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString screenshotOutput(int argc, char** argv, const char* fallback)
{
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(fallback);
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
    return true;
}

int saveScreenshot(const QImage& picture, const QString& output)
{
    if (picture.isNull() || !picture.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
