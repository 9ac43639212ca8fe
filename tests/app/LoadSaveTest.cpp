/*
 * Drives the load and save buttons of the real main window and compares the caption, the log, the
 * glyph matrix and the bytes on disk with what they should be. A file dialog blocks the click that
 * opens it, so its answer is armed first and the button pressed after; an empty name cancels. The
 * object returned for a dialog then tells which folder, name and file type it offered. Expected
 * files come from a FontDocument given the same edits and passed to writeFont: 95 bytes, 188 more
 * for each row of height, and the trailer.
 */
#include "TForm1.h"
#include "Texts.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"
#include "FileConditions.h"
#include "FileTree.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

namespace {

using LoadSave = WindowFixture;

// A load has to reach the caption, the log, the glyph list, the focus, the editor's font and the
// matrix together, and also the name and folder that the next save offers.
TEST_F(LoadSave, LoadingNamesTheFileListsTheGlyphsAndShowsTheFirst)
{
    const FontDocument font = sampleFont(8, 20);
    loadFontFile(writeFont(font), QStringLiteral("MYFONT.DAT"));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dravik - Font Editor {MYFONT.DAT}"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("{MYFONT.DAT}"));
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("Загрузка шрифта..."), QStringLiteral("Загрузка шрифта завершена.")}));
    ASSERT_EQ(window->FontMatrixList->count(), GlyphCount);
    // A list row is the character code less 33: row 6 holds code 39, row 32 holds 65, and row 93,
    // the last, holds 126.
    EXPECT_EQ(window->FontMatrixList->item(0)->text(), QStringLiteral("Символ №33 '!'"));
    EXPECT_EQ(window->FontMatrixList->item(6)->text(), QStringLiteral("Символ №39 '''"));
    EXPECT_EQ(window->FontMatrixList->item(32)->text(), QStringLiteral("Символ №65 'A'"));
    EXPECT_EQ(window->FontMatrixList->item(93)->text(), QStringLiteral("Символ №126 '~'"));
    EXPECT_EQ(window->FontMatrixList->currentRow(), 0);
    // Offscreen the window is not made active again after the dialog, so ask the window itself.
    EXPECT_EQ(window->focusWidget(), window->FontMatrixList);

    EXPECT_EQ(window->Editor.font().FontFileName(), "MYFONT.DAT");
    EXPECT_EQ(window->Editor.font().WorkingDir(), QDir(folder.path()).absolutePath().toStdString());
    EXPECT_EQ(window->Editor.font().FontTable()[32].Code, 65);
    EXPECT_EQ(window->Editor.font().TrailerBuffer(), font.TrailerBuffer());
    // Column 0 is the highest of a row's 16 bits, so the mask moves right with the column: 0x8000
    // for column 0, 0x0001 for column 15.
    for (int col = 0; col < 16; ++col)
        EXPECT_EQ(matrixShows(0, col), (font.FontTable()[0].Rows[0] & (0x8000u >> col)) != 0);
    // The empty name cancels this dialog; it is opened only to read what it offers.
    const auto saveDialog = saveFontFile(QString());
    EXPECT_EQ(saveDialog->folder, folder.path());
    EXPECT_EQ(saveDialog->offeredName, QStringLiteral("MYFONT.DAT"));
}

TEST_F(LoadSave, EditsReachTheSavedFileByteForByte)
{
    FontDocument expected = sampleFont(8, 9000);
    // Row 1 starts empty so that the click at column 4 alone decides its value: 0x8000 >> 4 =
    // 0x0800.
    expected.setRow(0, 1, 0);
    loadFontFile(writeFont(expected));

    clickPixel(Qt::LeftButton, 1, 4);
    // End takes the width to the slider's top, 16, and two steps up take the height from 8 to 10.
    // Each slider needs the focus before its key.
    window->iSlider->setFocus();
    QTest::keyClick(window->iSlider, Qt::Key_End);
    window->iSliderY->setFocus();
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    saveFontFile(pathOf(QStringLiteral("EDITED.DAT")));

    expected.setRow(0, 1, 0x0800);
    expected.setWidth(0, 16);
    expected.setHeight(10);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("EDITED.DAT"))), writeFont(expected));
    // 95 + 188 * 10 = 1975 bytes for the height after the edits, then the 9000 bytes of trailer,
    // which the edits leave alone.
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("EDITED.DAT"))).size(), 1975u + 9000u);
    // The first two log lines belong to the load.
    EXPECT_EQ(logLines().mid(2), QStringList({QStringLiteral("Сохранение шрифта..."), QStringLiteral("Сохранение шрифта завершено.")}));
    // The caption keeps the name the load gave it; a save in place now writes the file saved to.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dravik - Font Editor {FONT.DAT}"));
    EXPECT_EQ(window->Editor.fontFile(), QDir::toNativeSeparators(pathOf(QStringLiteral("EDITED.DAT"))));
}

TEST_F(LoadSave, LoadThenSaveWithoutEditsGivesTheSameFile)
{
    // firstWidth is given to glyph 0, the one on show after a load, so a width that the slider
    // cannot reach would be changed here if showing a glyph wrote the slider's value back.
    struct Case {
        const char* name;
        int height;
        std::uint8_t firstWidth;
        std::size_t trailer;
    };
    // The files are 1975, 100, 11296 and 20659 bytes long: the third is 95 + 188 * 16 + 8193. They
    // are loaded into the same window one after the other, so nothing of an earlier font may turn
    // up in a later file.
    for (const Case& c : {Case{"ordinary", 10, 1, 0}, Case{"first width 0, height 0", 0, 0, 5},
                          Case{"wide first glyph, tall font", 16, 255, 8193}, Case{"long trailer", 3, 7, 20000}}) {
        SCOPED_TRACE(c.name);
        FontDocument font = sampleFont(c.height, c.trailer);
        font.setWidth(0, c.firstWidth);
        const std::vector<std::uint8_t> bytes = writeFont(font);
        loadFontFile(bytes);
        saveFontFile(pathOf(QStringLiteral("COPY.DAT")));
        EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("COPY.DAT"))), bytes);
    }
}

// With no file loaded a save still writes a well-formed font: height 0 and 95 zero bytes, with no
// rows and no trailer.
TEST_F(LoadSave, SaveBeforeAnyLoadWritesTheEmptyFont)
{
    saveFontFile(pathOf(QStringLiteral("EMPTY.DAT")));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("EMPTY.DAT"))), std::vector<std::uint8_t>(95, 0));
    window->iSliderY->setFocus();
    // This one key press takes the font's height from 0 to 9, so the slider does not start out at
    // the empty font's height.
    QTest::keyClick(window->iSliderY, Qt::Key_Down);
    saveFontFile(pathOf(QStringLiteral("EMPTY.DAT")));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("EMPTY.DAT"))), [] {
        // At height 9 the 94 glyphs take two bytes a row, 188 * 9 = 1692 bytes, all blank; byte 0
        // holds the height.
        std::vector<std::uint8_t> bytes(95 + 188 * 9, 0);
        bytes[0] = 9;
        return bytes;
    }());
}

// Each glyph keeps 16 rows in memory whatever the font's height, so rows 4 to 15 must be cleared
// when a font of height 4 follows one of height 16, or raising the height would bring old pixels
// back.
TEST_F(LoadSave, ALowerSecondFontKeepsNoRowsOfTheFirst)
{
    loadFontFile(writeFont(sampleFont(16)), QStringLiteral("TALL.DAT"));
    const FontDocument low = sampleFont(4);
    loadFontFile(writeFont(low), QStringLiteral("LOW.DAT"));
    for (const GlyphRecord& glyph : window->Editor.font().FontTable())
        for (int row = 4; row < 16; ++row)
            ASSERT_EQ(glyph.Rows[row], 0u);
    // Moving to the last glyph checks the matrix on a glyph other than the one the load itself
    // shows.
    QTest::keyClick(window->FontMatrixList, Qt::Key_End);
    for (int row = 4; row < 16; ++row)
        EXPECT_FALSE(matrixShows(row, 0) || matrixShows(row, 8));
}

TEST_F(LoadSave, SavingOverTheLoadedFileAndLoadingItAgainShowsTheEdit)
{
    loadFontFile(writeFont(sampleFont(6)));
    clickPixel(Qt::RightButton, 0, 0);
    clickPixel(Qt::LeftButton, 0, 1);
    // Taken from the editor before the save, so the file is compared with the font as edited and
    // not with itself.
    const std::vector<std::uint8_t> edited = writeFont(window->Editor.font());
    saveFontFile(pathOf(QStringLiteral("FONT.DAT")));
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), edited);
    // This load goes through the dialog directly, so that it reads what the save left on disk and
    // not bytes supplied by the test.
    answerNextFileDialog(pathOf(QStringLiteral("FONT.DAT")));
    clickButton(window->Button1);
    EXPECT_FALSE(matrixShows(0, 0));
    EXPECT_TRUE(matrixShows(0, 1));
}

// A load may write to the font file when it puts an interrupted save right. With nothing to repair
// it must get by without write permission.
TEST_F(LoadSave, AReadOnlyFontFileLoads)
{
    const std::vector<std::uint8_t> bytes = writeFont(sampleFont(5));
    writeWholeFile(pathOf(QStringLiteral("RO.DAT")), bytes);
    QFile::setPermissions(pathOf(QStringLiteral("RO.DAT")), QFile::ReadOwner | QFile::ReadGroup);
    answerNextFileDialog(pathOf(QStringLiteral("RO.DAT")));
    clickButton(window->Button1);
    EXPECT_EQ(writeFont(window->Editor.font()), bytes);
    EXPECT_EQ(logLines().last(), QStringLiteral("Загрузка шрифта завершена."));
}

TEST_F(LoadSave, ARefusedLoadChangesNothing)
{
    loadFontFile(writeFont(sampleFont(8)), QStringLiteral("GOOD.DAT"));
    // Moves off the first glyph, since a refused load that reset the selection to row 0 would
    // otherwise go unnoticed.
    QTest::keyClick(window->FontMatrixList, Qt::Key_Down);
    const FontDocument before = window->Editor.font();
    const QString title = window->windowTitle();

    std::vector<std::uint8_t> tall = writeFont(sampleFont(8));
    // Height 17 would need 95 + 188 * 17 = 3291 bytes and the file has 1599, yet the height is
    // what gets reported: it is checked before the length.
    tall[0] = 17;
    std::vector<std::uint8_t> cut = writeFont(sampleFont(8));
    cut.resize(1000);
    // One byte over the limit, with an allowed height of 16, so only the size can be the cause.
    std::vector<std::uint8_t> huge(MaxFontFileSize + 1, 0);
    huge[0] = 16;
    // One refused file and the single log line it must give. Without bytes the loop writes
    // nothing: the name is either absent or was made beforehand as a FIFO or a link.
    struct Case {
        const char* name;
        QString file;
        std::optional<std::vector<std::uint8_t>> bytes;
        QString line;
    };
    const Case cases[] = {
        {"empty", "EMPTY.DAT", std::vector<std::uint8_t>{}, "Ошибка чтения файла шрифта: файл обрезан (0 байт вместо 95)."},
        {"cut in the rows", "CUT.DAT", cut, "Ошибка чтения файла шрифта: файл обрезан (1000 байт вместо 1599)."},
        {"too tall", "TALL.DAT", tall, "Ошибка чтения файла шрифта: высота 17 больше 16."},
        {"too large", "HUGE.DAT", huge, "Ошибка чтения файла шрифта: файл больше 16 МБ."},
        {"missing", "MISSING.DAT", std::nullopt, "Ошибка открытия файла шрифта!"},
        // Neither waits for a writer or reads forever, and the font in the FIFO is not taken.
        {"a FIFO with a writer", "PIPE.DAT", std::nullopt, "Ошибка открытия файла шрифта!"},
        {"a device that never ends", "ZERO.DAT", std::nullopt, "Ошибка открытия файла шрифта!"},
    };
    // Held in a named object so that it lasts through the whole loop.
    const FedFifo fifo(pathOf(QStringLiteral("PIPE.DAT")), writeFont(sampleFont(3)));
    makeLink(pathOf(QStringLiteral("ZERO.DAT")), QStringLiteral("/dev/zero"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            writeWholeFile(pathOf(c.file), *c.bytes);
        // Counting first lets the check below see this case's lines alone: exactly one, with no
        // line for a load begun.
        const int linesBefore = logLines().size();
        answerNextFileDialog(pathOf(c.file));
        clickButton(window->Button1);
        EXPECT_EQ(logLines().mid(linesBefore), QStringList(c.line));
        EXPECT_EQ(window->Editor.font(), before);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("{GOOD.DAT}"));
        EXPECT_EQ(window->FontMatrixList->count(), GlyphCount);
        EXPECT_EQ(window->FontMatrixList->currentRow(), 1);
        EXPECT_EQ(saveFontFile(QString())->offeredName, QStringLiteral("GOOD.DAT"));
    }
}

TEST_F(LoadSave, AFolderNameOpensTheFolderInsteadOfLoading)
{
    // Two answers are armed before one click: the first picks the folder, which the dialog enters
    // without closing, and the second records where it stands and cancels. The log stays empty
    // because no load was tried.
    QDir(folder.path()).mkdir(QStringLiteral("FOLDER.DAT"));
    answerNextFileDialog(pathOf(QStringLiteral("FOLDER.DAT")));
    // The dialog stays up, showing the folder, until the user cancels it.
    const auto inFolder = answerNextFileDialog(QString());
    clickButton(window->Button1);
    EXPECT_EQ(inFolder->folder, pathOf(QStringLiteral("FOLDER.DAT")));
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle);
}

// The names the next file dialog lists once it has been turned to a folder, as the user sees them;
// the dialog is then cancelled.
std::shared_ptr<QStringList> listingOfNextFileDialog(const QString& folder)
{
    // Shared with the timer's function, which fills it after this function has returned; the
    // caller reads it once the click that ran the dialog is over.
    auto listed = std::make_shared<QStringList>();
    // Runs inside the dialog's own event loop, so this must be called before the button is
    // clicked.
    QTimer::singleShot(0, [folder, listed] {
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&dialog] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        auto* files = dialog->findChild<QFileSystemModel*>();
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_TRUE(files && view);
        bool loaded = false;
        // Connected before the folder is changed so that the signal cannot be missed. The model
        // reports other folders too, hence the comparison of paths.
        QObject::connect(files, &QFileSystemModel::directoryLoaded, dialog,
                         [&loaded, folder](const QString& path) { loaded = loaded || path == folder; });
        dialog->setDirectory(folder);
        EXPECT_TRUE(QTest::qWaitFor([&loaded] { return loaded; }));
        QCoreApplication::processEvents();
        // Read through the view's model and root, which gives the rows left after the name filter
        // and not the folder's whole content.
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            *listed << view->model()->index(row, 0, root).data().toString();
        // Sorted so that the result does not depend on the order in the view.
        listed->sort();
        dialog->reject();
    });
    return listed;
}

TEST_F(LoadSave, BothDialogsOfferFontFilesInEitherCase)
{
    QDir(folder.path()).mkdir(QStringLiteral("fonts"));
    const QString fonts = pathOf(QStringLiteral("fonts"));
    // d.txt holds a valid font as well, so only its name can keep it out of the list.
    for (const char* name : {"a.DAT", "b.dat", "c.Dat", "d.txt"})
        writeWholeFile(fonts + QLatin1Char('/') + QLatin1String(name), writeFont(sampleFont(1)));
    const QString fontFiles = QStringLiteral("a.DAT b.dat c.Dat");
    const auto openListing = listingOfNextFileDialog(fonts);
    clickButton(window->Button1);
    EXPECT_EQ(openListing->join(QLatin1Char(' ')), fontFiles);
    const auto saveListing = listingOfNextFileDialog(fonts);
    clickButton(window->Button2);
    EXPECT_EQ(saveListing->join(QLatin1Char(' ')), fontFiles);

    const auto open = answerNextFileDialog(fonts + QStringLiteral("/b.dat"));
    clickButton(window->Button1);
    EXPECT_EQ(open->fileType, QStringLiteral("Dravik font files"));
    EXPECT_EQ(window->Editor.font().FontFileName(), "b.dat");
    EXPECT_EQ(saveFontFile(QString())->fileType, QStringLiteral("Dravik font files"));
}

// Qt treats [*] in a window title as a mark to replace and a doubled one as a literal [*], so a
// file name holding either must be escaped to be shown as it is.
TEST_F(LoadSave, TheCaptionShowsAnyFileNameExactly)
{
    const FontDocument font = sampleFont(4);
    // Qt's title placeholder for a modified mark, alone, doubled, and in part.
    for (const QString& name : {QStringLiteral("a[*]b.DAT"), QStringLiteral("[*][*].DAT"), QStringLiteral("[*]]x[*.DAT")}) {
        SCOPED_TRACE(name.toStdString());
        loadFontFile(writeFont(font), name);
        ASSERT_EQ(window->Editor.font().FontFileName(), name.toStdString());
        // The title the window system gets, after Qt has looked for its placeholder.
        EXPECT_EQ(window->windowHandle()->title().toStdString(),
                  (Texts::AppTitle + QStringLiteral(" {") + name + QLatin1Char('}')).toStdString());
        EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(),
                  (QLatin1Char('{') + name + QLatin1Char('}')).toStdString());
    }
}

// Run on a fresh window, where the title would gain a file name and the log a line if either
// button went on after the cancel.
TEST_F(LoadSave, CancelledDialogsDoNothing)
{
    answerNextFileDialog(QString());
    clickButton(window->Button1);
    answerNextFileDialog(QString());
    clickButton(window->Button2);
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(window->windowTitle(), Texts::AppTitle);
}

TEST_F(LoadSave, NamesWithoutAnExtensionGetDatAndBothDialogsFollowTheLastFolder)
{
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const QString sub = pathOf(QStringLiteral("sub"));
    writeWholeFile(sub + QStringLiteral("/BARE.DAT"), writeFont(sampleFont(2)));
    const auto firstOpen = answerNextFileDialog(sub + QStringLiteral("/BARE"));
    clickButton(window->Button1);
    // Nothing has been loaded or saved yet, so the first dialog opens in the current directory.
    EXPECT_EQ(firstOpen->folder, QDir::currentPath());
    EXPECT_EQ(window->Editor.font().FontFileName(), "BARE.DAT");
    // The save dialog starts in the folder of the load. The save then goes one folder up, and the
    // second round of dialogs must follow it there.
    EXPECT_EQ(saveFontFile(pathOf(QStringLiteral("OUT")))->folder, sub);
    EXPECT_TRUE(QFile::exists(pathOf(QStringLiteral("OUT.DAT"))));

    const auto secondOpen = answerNextFileDialog(QString());
    clickButton(window->Button1);
    EXPECT_EQ(secondOpen->folder, folder.path());
    const auto secondSave = saveFontFile(QString());
    EXPECT_EQ(secondSave->folder, folder.path());
    // The save also changes the name on offer, from BARE.DAT to OUT.DAT.
    EXPECT_EQ(secondSave->offeredName, QStringLiteral("OUT.DAT"));
}

} // namespace
