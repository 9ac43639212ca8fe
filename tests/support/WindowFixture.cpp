/*
 * Drives a whole editor for window tests, acting on it through synthetic mouse events and reading
 * results back from its widgets. Each test gets a new Workbench, and the window pointer borrows
 * the main window from it, so both are set and dropped together. Dialogs and menus are answered by
 * handlers armed before the click that opens them. Once such a popup has closed, the window is
 * made active again so that later input reaches it. Gestures given as glyph rows and columns are
 * turned into matrix coordinates by cellCentre.
 */
#include "WindowFixture.h"

#include "TForm1.h"
#include "Texts.h"
#include "TiLedMatrix.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

void WindowFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    startEditor();
}

void WindowFixture::TearDown()
{
    stopEditor();
}

void WindowFixture::startEditor()
{
    // The assignment below would build the new Workbench before destroying the old one, so without
    // this call two editors would exist at once.
    stopEditor();
    workbench = std::make_unique<Workbench>();
    window = &workbench->mainWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

void WindowFixture::stopEditor()
{
    // The window belongs to the workbench, so the pointer is cleared before its target is
    // destroyed.
    window = nullptr;
    workbench.reset();
}

void WindowFixture::loadFontFile(const std::vector<std::uint8_t>& bytes, const QString& name)
{
    writeWholeFile(pathOf(name), bytes);
    answerNextFileDialog(pathOf(name));
    clickButton(window->Button1);
}

std::shared_ptr<ShownDialog> WindowFixture::saveFontFile(const QString& path)
{
    const QString own = QFileInfo(window->Editor.fontFile()).canonicalFilePath();
    // Canonical paths make a link or another spelling of the font's own file count as the same
    // file. With no font file yet, `own` is empty, so an existing target counts as a replacement.
    const bool replacing = !path.isEmpty() && QFileInfo::exists(path) && QFileInfo(path).canonicalFilePath() != own;
    auto shown = answerNextFileDialog(path, [replacing] {
        if (replacing)
            answerNextMessageBox(QStringLiteral("Да"));
    });
    clickButton(window->Button2);
    return shown;
}

void WindowFixture::clickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    // A click may close or hide the window, and then there is nothing to reactivate.
    if (window->isVisible()) {
        EXPECT_TRUE(reactivateWindow());
    }
}

void WindowFixture::clickGlyph(int glyph)
{
    QListWidget* list = window->FontMatrixList;
    // The click needs the line inside the viewport, so scrolling comes before its rectangle is
    // asked for.
    list->scrollToItem(list->item(glyph));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(glyph)).center());
}

void WindowFixture::chooseFromListMenu(const QString& entry)
{
    QListWidget* list = window->FontMatrixList;
    // Through the window, as the platform sends it: that is where a context menu request comes from.
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(list->currentItem()).center());
    chooseFromMenu([&] { QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at); }, entry);
}

void WindowFixture::chooseFromMatrixMenu(const QString& entry)
{
    chooseFromMenu([&] { clickPixel(Qt::RightButton, 4, 4, Qt::ControlModifier); }, entry);
}

void WindowFixture::chooseFromMenu(const std::function<void()>& open, const QString& entry)
{
    const auto chosen = chooseInNextMenu(entry);
    open();
    // The flag is polled for up to two seconds. A missing entry is reported without leaving the
    // method, so the window is still reactivated.
    EXPECT_TRUE(QTest::qWaitFor([&chosen] { return *chosen; }, 2000)) << "no menu entry " << entry.toStdString();
    EXPECT_TRUE(reactivateWindow());
}

bool WindowFixture::reactivateWindow()
{
    // Offscreen a dialog's own activation can arrive after it has closed and leave it the active
    // window, and a closed popup menu can leave its own window the focused one.
    QCoreApplication::processEvents();
    // Qt's own record of the active window and the platform window's state can differ, so both are
    // checked.
    if (QApplication::activeWindow() != window || !window->windowHandle()->isActive()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

QStringList WindowFixture::logLines() const
{
    const QString text = window->Memo->toPlainText();
    // Splitting an empty text would give one empty line, and a blank log would then count as
    // having one.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void WindowFixture::expectFailedSave(int before, const QString& reason) const
{
    const QStringList lines = logLines().mid(before);
    // An assertion, because lines[2] is read below. With `before` 5, the log must now hold 8
    // lines.
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(0, 2), QStringList({Texts::SaveStarted, Texts::SaveFailed}));
    EXPECT_FALSE(lines[2].isEmpty());
    // An empty `reason` is contained in any string, so the default asks only for a line that is
    // not empty.
    EXPECT_TRUE(lines[2].contains(reason)) << lines[2].toStdString();
}

QPoint WindowFixture::cellCentre(int row, int col) const
{
    return window->iLedMatrix->indicatorRect(row, col).center();
}

void WindowFixture::pressOnMatrix(Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(window->iLedMatrix, button, {}, at);
}

void WindowFixture::moveOnMatrix(QPoint at)
{
    QTest::mouseMove(window->iLedMatrix, at);
}

void WindowFixture::releaseOnMatrix(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(window->iLedMatrix, button, {}, at);
}

void WindowFixture::clickPixel(Qt::MouseButton button, int row, int col, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(window->iLedMatrix, button, modifiers, cellCentre(row, col));
}

void WindowFixture::stroke(Qt::MouseButton button, std::initializer_list<std::pair<int, int>> cells)
{
    // The list must not be empty, since its first and last elements are read unconditionally.
    const auto [firstRow, firstCol] = *cells.begin();
    pressPixel(button, firstRow, firstCol);
    // The first pixel is visited again after the press: {0,0}, {0,3} gives a press at 0,0, moves
    // to 0,0 and 0,3, and a release at 0,3.
    for (const auto& [row, col] : cells)
        moveToPixel(row, col);
    const auto [lastRow, lastCol] = *(cells.end() - 1);
    releasePixel(button, lastRow, lastCol);
}

bool WindowFixture::matrixShows(int row, int col) const
{
    return window->iLedMatrix->GetIndicatorActive(row, col);
}

bool WindowFixture::previewShows(int row, int col) const
{
    const QImage preview = window->imgLetter->pixmap().toImage();
    // A glyph pixel is a 2 by 2 block in the preview, with the column as x: row 3, column 5 starts
    // at x 10, y 6.
    const QRgb colour = preview.pixel(2 * col, 2 * row);
    // All four pixels of the block carry the same colour.
    for (const QPoint p : {QPoint(2 * col + 1, 2 * row), QPoint(2 * col, 2 * row + 1), QPoint(2 * col + 1, 2 * row + 1)})
        EXPECT_EQ(preview.pixel(p), colour) << "block " << col << "," << row;
    EXPECT_TRUE(colour == 0xFFFFFFFF || colour == 0xFF000000);
    return colour == 0xFFFFFFFF;
}
