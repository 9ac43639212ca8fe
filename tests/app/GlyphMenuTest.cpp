/*
 * Drives the glyph operations and the clipboard through the real window, by list menu, matrix menu
 * and keys. The fixture loads a font, selects 'A' and keeps the editor's font as the baseline in
 * loaded. Tests then compare the editor's whole font or one glyph record with a copy changed
 * directly, so the user's path and the document's own operations must agree. Step counts tell
 * whether the editor recorded an edit.
 */
#include "GlyphClipboard.h"
#include "TForm1.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A glyph's index is its code minus FirstCode, and the same number is its row in the glyph list.
constexpr int CapitalA = 'A' - FirstCode;
constexpr int CapitalB = 'B' - FirstCode;

class GlyphMenu : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        FontDocument font = sampleFont(10);
        font.setWidth(CapitalA, 11);  // wide enough that every flip changes it
        loadFontFile(writeFont(font));
        clickGlyph(CapitalA);
        // Taken back from the editor after the load, so later comparisons start from what the
        // editor really holds.
        loaded = window->Editor.font();
    }

    FontDocument loaded;
};

// One menu entry with the document call that must have the same effect as choosing it.
struct OperationCase {
    const char* entry;
    // Empty for the two flips, which have no key; the test then leaves out the keyboard way.
    QKeySequence key;
    std::function<bool(FontDocument&, int)> operation;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<OperationCase>& operationCases()
{
    static const std::vector<OperationCase> cases = {
        {"Очистить", QKeySequence(Qt::Key_Delete), [](FontDocument& f, int g) { return f.clearGlyph(g); }},
        {"Инвертировать", QKeySequence(Qt::CTRL | Qt::Key_I), [](FontDocument& f, int g) { return f.invertGlyph(g); }},
        {"Сдвинуть вверх", QKeySequence(Qt::ALT | Qt::Key_Up),
         [](FontDocument& f, int g) { return f.shiftGlyph(g, ShiftDirection::Up); }},
        {"Сдвинуть вниз", QKeySequence(Qt::ALT | Qt::Key_Down),
         [](FontDocument& f, int g) { return f.shiftGlyph(g, ShiftDirection::Down); }},
        {"Сдвинуть влево", QKeySequence(Qt::ALT | Qt::Key_Left),
         [](FontDocument& f, int g) { return f.shiftGlyph(g, ShiftDirection::Left); }},
        {"Сдвинуть вправо", QKeySequence(Qt::ALT | Qt::Key_Right),
         [](FontDocument& f, int g) { return f.shiftGlyph(g, ShiftDirection::Right); }},
        {"Отразить по горизонтали", QKeySequence(), [](FontDocument& f, int g) { return f.flipGlyphHorizontally(g); }},
        {"Отразить по вертикали", QKeySequence(), [](FontDocument& f, int g) { return f.flipGlyphVertically(g); }},
    };
    return cases;
}

TEST_F(GlyphMenu, EachOperationFromBothMenusAndItsKeyIsOneStepOnTheSelectedGlyph)
{
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.entry);
        // A fresh copy for each operation, so that the effects of earlier entries do not add up in
        // it.
        FontDocument expected = loaded;
        ASSERT_TRUE(c.operation(expected, CapitalA));
        const QString entry = QString::fromUtf8(c.entry);

        // The lambdas hold entry and c by reference, so they must not outlive this round of the
        // outer loop.
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"list menu", [&] { chooseFromListMenu(entry); }},
            {"matrix menu", [&] { chooseFromMatrixMenu(entry); }},
            {"key on the list", [&] {
                 if (!c.key.isEmpty())
                     QTest::keySequence(window->FontMatrixList, c.key);
             }},
        };
        for (const auto& [way, run] : ways) {
            // Without a key nothing would run, and the unchanged font would fail the comparison
            // with expected.
            if (std::string(way) == "key on the list" && c.key.isEmpty())
                continue;
            SCOPED_TRACE(way);
            window->FontMatrixList->setFocus();
            run();
            EXPECT_EQ(window->Editor.font(), expected);
            EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
            for (int row = 0; row < 16; ++row)
                for (int col = 0; col < 16; ++col)
                    ASSERT_EQ(matrixShows(row, col), expected.pixel(CapitalA, row, col)) << row << "," << col;
            // Stays 1 in every round, because the undo below takes back the step of the round
            // before.
            EXPECT_EQ(window->Editor.stepCount(), 1);
            // Also resets the font for the next way: a second shift up on top of the first would
            // no longer match expected.
            QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(window->Editor.font(), loaded);
        }
    }
}

TEST_F(GlyphMenu, CtrlRightClickOnTheMatrixOpensTheMenuWithoutPainting)
{
    // Copying leaves the font alone, so a difference here could only come from the click that
    // opened the menu.
    chooseFromMatrixMenu(QStringLiteral("Копировать"));
    EXPECT_EQ(window->Editor.font(), loaded);
    EXPECT_FALSE(window->Editor.strokeInProgress());
    EXPECT_EQ(window->Editor.stepCount(), 0);
}

TEST_F(GlyphMenu, CopyThenPasteOntoAnotherGlyphGivesItsRowsAndWidth)
{
    QTest::keyClick(window->FontMatrixList, Qt::Key_C, Qt::ControlModifier);
    // The clipboard owns this object, so everything is read from it before the clipboard changes
    // again.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(GlyphMimeType));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // All 16 columns are copied although the glyph is 11 wide; the height is the font's 10.
    ASSERT_EQ(image.size(), QSize(16, 10));
    // Skipping empty parts keeps a newline at the end of the text from counting as an eleventh
    // line.
    QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 16; ++col) {
            const bool lit = loaded.pixel(CapitalA, row, col);
            // QImage::pixel takes x first, so the column goes before the row here.
            ASSERT_EQ(image.pixel(col, row), lit ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << row << "," << col;
            ASSERT_EQ(lines[row][col], lit ? QLatin1Char('#') : QLatin1Char('.'));
        }

    clickGlyph(CapitalB);
    QTest::keyClick(window->FontMatrixList, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font().glyph(CapitalB).Rows, loaded.glyph(CapitalA).Rows);
    EXPECT_EQ(window->Editor.font().glyph(CapitalB).Width, loaded.glyph(CapitalA).Width);
    // Only the rows and the width travel; the target keeps its own character code.
    EXPECT_EQ(window->Editor.font().glyph(CapitalB).Code, 'B');
    EXPECT_EQ(window->Editor.stepCount(), 1);
}

TEST_F(GlyphMenu, AnImageFromAnotherProgramPastesAsItsPixelsCroppedToTheGlyph)
{
    // 20x14 is larger than the 16x10 glyph both ways, so cropping is tested across and down.
    QImage image(20, 14, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));        // black: lit
    image.setPixel(15, 9, qRgba(100, 100, 100, 255));  // darker than mid-grey: lit
    image.setPixel(3, 2, qRgba(200, 200, 200, 255));   // lighter: off
    image.setPixel(4, 2, qRgba(0, 0, 0, 0));           // transparent black: off
    image.setPixel(16, 0, qRgba(0, 0, 0, 255));        // beyond column 15: cropped
    image.setPixel(0, 10, qRgba(0, 0, 0, 255));        // beyond the height: cropped
    QGuiApplication::clipboard()->setImage(image);

    QTest::keyClick(window->FontMatrixList, Qt::Key_V, Qt::ControlModifier);
    // Starting from the loaded record demands that the paste leave the code and the width of 11 as
    // they were.
    GlyphRecord expected = loaded.glyph(CapitalA);
    expected.Rows = {};
    // Column 0 is the highest bit and column 15 the lowest: the pixel at x 0, y 0 gives 0x8000,
    // the one at x 15, y 9 gives 0x0001 in row 9.
    expected.Rows[0] = 0x8000;
    expected.Rows[9] = 0x0001;
    EXPECT_EQ(window->Editor.font().glyph(CapitalA), expected);
}

TEST_F(GlyphMenu, TextPastesHashesAsLitPixels)
{
    // Row 0 lights columns 0 and 3, which is 0x8000 + 0x1000 = 0x9000. In row 1 the x stays off
    // and the hash in column 2 gives 0x2000. What follows the sixteenth hash of the last line is
    // cropped.
    QGuiApplication::clipboard()->setText(QStringLiteral("#..#\n.x#\n\n################X#"));
    QTest::keyClick(window->FontMatrixList, Qt::Key_V, Qt::ControlModifier);
    GlyphRecord expected = loaded.glyph(CapitalA);
    expected.Rows = {};
    expected.Rows[0] = 0x9000;
    expected.Rows[1] = 0x2000;
    // The empty line still takes up row 2, so the last line lands in row 3.
    expected.Rows[3] = 0xFFFF;
    EXPECT_EQ(window->Editor.font().glyph(CapitalA), expected);
}

TEST_F(GlyphMenu, AClipboardWithNothingUsableChangesNothing)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
    // The clipboard takes ownership of data, which is why it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    // Read before the paste, so that even a single new log line would show as a difference.
    const QStringList log = logLines();
    QTest::keyClick(window->FontMatrixList, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Editor.font(), loaded);
    EXPECT_EQ(logLines(), log);
    EXPECT_EQ(window->Editor.stepCount(), 0);
}

TEST_F(GlyphMenu, AltArrowsOnTheListShiftTheGlyphInsteadOfMovingTheSelection)
{
    QTest::keyClick(window->FontMatrixList, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalA);
    // Without Alt the same key moves one row, from 'A' to 'B', so the list does receive the keys
    // sent to it.
    QTest::keyClick(window->FontMatrixList, Qt::Key_Down);
    EXPECT_EQ(window->FontMatrixList->currentRow(), CapitalB);
}

} // namespace
