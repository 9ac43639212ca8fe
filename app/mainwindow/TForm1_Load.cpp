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

// The log's lines for a file the reader refused; the numbers come from the bytes themselves.
QStringList refusalLines(const Error& error, const std::vector<std::uint8_t>& bytes)
{
    const int height = bytes.empty() ? 0 : bytes[0];
    switch (error.kind) {
    case ErrorKind::Truncated:
        return {Texts::ReadTruncated.arg(bytes.size()).arg(fontSizeWithoutTrailer(height))};
    case ErrorKind::HeightTooLarge:
        return {Texts::ReadHeightTooLarge.arg(height)};
    case ErrorKind::TooLarge:
        return {Texts::ReadTooLarge};
    case ErrorKind::OutOfMemory:
        return {Texts::OpenFailed, Texts::OutOfMemory};
    default:
        return {Texts::OpenFailed};
    }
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
    const auto content = readNamedFile(path);
    if (!content) {
        for (const QString& line : refusalLines(content.error(), {}))
            AppendToLog(line);
        return;
    }
    if (content->restoredInterruptedSave)
        AppendToLog(Texts::InterruptedSaveRepaired.arg(QDir::toNativeSeparators(path)));
    // The reader takes the whole file or nothing, so a refused file leaves the open font as it was.
    auto read = readFont(content->bytes);
    if (!read) {
        for (const QString& line : refusalLines(read.error(), content->bytes))
            AppendToLog(line);
        return;
    }
    FontDocument loaded = std::move(*read);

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
