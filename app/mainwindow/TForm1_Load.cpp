#include "FontFileArgument.h"
#include "SystemPath.h"
#include "Texts.h"
#include "TForm1.h"
#include "WindowTitle.h"
#include "FontFile.h"
#include "FontFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

QString refusalLine(const FontReadResult& result)
{
    switch (result.Status) {
    case FontReadStatus::Truncated:
        return Texts::ReadTruncated.arg(result.ActualSize).arg(result.ExpectedSize);
    case FontReadStatus::HeightTooLarge:
        return Texts::ReadHeightTooLarge.arg(result.Height);
    case FontReadStatus::TooLarge:
        return Texts::ReadTooLarge;
    case FontReadStatus::Accepted:
        break;
    }
    return {};
}

} // namespace

void TForm1::fillGlyphList()
{
    QStringList lines;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        lines << Texts::glyphLine(code);
    const QSignalBlocker blocker(FontMatrixList);
    FontMatrixList->clear();
    FontMatrixList->addItems(lines);
    showCharacterMap();
}

void TForm1::Button1Click()
{
    if (!confirmUnsavedChanges())
        return;
    const QString path = chooseFile(OpenDialog, false);
    if (!path.isEmpty())
        loadFontFile(path);
}

void TForm1::loadFileArgument(const QStringList& arguments)
{
    if (const auto file = fontFileArgument(arguments))
        loadFontFile(*file);
}

void TForm1::loadFontFile(const QString& path)
{
    endPainting();
    const auto bytes = readNamedFile(path);
    if (!bytes) {
        AppendToLog(bytes.error().kind == ErrorKind::TooLarge ? Texts::ReadTooLarge : Texts::OpenFailed);
        return;
    }
    // The reader takes the whole file or nothing, so a refused file leaves the open font as it was.
    FontDocument loaded = Editor.font();
    const FontReadResult result = readFont(*bytes, loaded);
    if (!result.accepted()) {
        AppendToLog(refusalLine(result));
        return;
    }

    const QFileInfo file(path);
    loaded.setFileName(QDir::toNativeSeparators(file.absolutePath()).toStdString(), file.fileName().toStdString());
    const QString name = QString::fromStdString(loaded.FontFileName());
    QGuiApplication::setApplicationDisplayName(QLatin1Char('{') + name + QLatin1Char('}'));
    // The application's name is shown as it is.
    setWindowTitle(Texts::AppTitle + QStringLiteral(" {") + literalTitle(name) + QLatin1Char('}'));
    AppendToLog(Texts::LoadStarted);
    fillGlyphList();
    AppendToLog(Texts::LoadFinished);

    SaveDialogName = name;
    // However the file came (the dialog, a drop, the command line), the dialogs open beside it.
    DialogFolder = file.absolutePath();
    // Selects the first glyph, which shows it.
    Editor.loadFont(std::move(loaded));
    FontFilePath = file.canonicalFilePath();
    applyRememberedMap();
    FontMatrixList->setFocus();
}
