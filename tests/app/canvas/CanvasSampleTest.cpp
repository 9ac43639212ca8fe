// The canvas's "Образец…" through the real windows: Terminus traced under the slot of Ж with the
// Russian map, as lighter cells that are never the glyph's pixels, following the glyph, the map,
// the zoom and the height; "Перенести образец" as one step; off by default, remembered per font.

#include "CanvasInWindowFixture.h"
#include "TracingSample.h"
#include "TracingSampleDialog.h"
#include "DebianFonts.h"
#include "DialogDriver.h"
#include "FileBytes.h"
#include "MappedLine.h"
#include "ProgramRun.h"

#include <QPushButton>
#include <QSpinBox>

namespace {

const std::string Terminus = debianfonts::Terminus16;

// Adds to the shared window fixture the three things the tests compare: a sample chosen through
// the dialogs, the same slot as the command-line import fills it, and the cells on screen. The
// import serves as the independent reference for what the canvas lays under a glyph.
class CanvasWithSample : public CanvasInWindow {
protected:
    // "Образец…" from the canvas's glyph menu, answered with a font file at a size.
    void chooseSample(const std::string& file, int size)
    {
        // Both answers are set up before the dialog they are for opens: this one before the action
        // is triggered below, the file dialog's before the button that opens it is clicked.
        answerNextModalDialog([](QDialog* dialog) { return qobject_cast<TracingSampleDialog*>(dialog) != nullptr; },
                              [file, size](QDialog* opened) {
                                  auto* dialog = static_cast<TracingSampleDialog*>(opened);
                                  answerNextFileDialog(QString::fromStdString(file));
                                  QTest::mouseClick(dialog->chooseFileButton(), Qt::LeftButton);
                                  dialog->pixelSizeBox()->setFocus();
                                  // Selects the size already in the box, so the typed digits
                                  // replace it instead of being added to it.
                                  QTest::keyClick(dialog->pixelSizeBox(), Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClicks(dialog->pixelSizeBox(), QString::number(size));
                                  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                              });
        workbench->canvas()->sampleAction()->trigger();
    }

    // How the companion's import places the character of a slot, of the Russian map or its own, in 16 rows.
    GlyphRecord importedFromTerminus(int code, bool russianMap = true)
    {
        // A relative output name, because the program is run in the test's own folder, where the
        // result is read back.
        std::vector<std::string> args{"import", Terminus, "--only", std::to_string(code), "--height", "16", "-o", "SLOT.DAT",
                                      "--force"};
        // Without a map the slot gets the character of its own code, so 'F' gives a Latin F; with
        // jcuken it gives the letter of that key, А.
        if (russianMap)
            args.insert(args.end(), {"--map", "jcuken"});
        const ProgramRun run = runProgram(DRAVIK_FONT, args, folder.path().toStdString());
        EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
        const auto imported = readFont(readWholeFile(pathOf(QStringLiteral("SLOT.DAT"))));
        EXPECT_TRUE(imported) << imported.error().message;
        // Glyphs are counted from FirstCode, not from zero. A failed import has already been
        // reported above, and the blank record only lets the test go on to its other checks.
        return imported ? imported->glyph(code - FirstCode) : GlyphRecord{};
    }

    // Every cell of the rows the font keeps shows the glyph lit, else the sample lighter, else unlit.
    void expectShown(const GlyphRecord& sample)
    {
        const QImage shot = canvasOnScreen();
        const GlyphRecord& current = window->Editor.font().glyph(window->Editor.currentGlyph());
        for (int row = 0; row < window->Editor.font().FontHeight(); ++row)
            for (int col = 0; col < GlyphColumns; ++col) {
                // The order of the cases is the rule under test: a cell that is lit in both the
                // glyph and the sample must show as the glyph's.
                const QColor expected = current.pixel(row, col)  ? Lit
                                        : sample.pixel(row, col) ? GlyphCanvas::underlayColour()
                                                                 : Unlit;
                // Stops at the first wrong cell, so a shifted sample gives one message rather than
                // hundreds. It leaves only this helper; the calling test goes on.
                ASSERT_EQ(colourIn(shot, row, col), expected) << row << "," << col;
            }
    }

    void useRussianMap()
    {
        window->Editor.setCharacterMap(shippedJcukenMap(), std::string(DRAVIK_SOURCE_MAPS "/jcuken.map"));
    }
};

TEST_F(CanvasWithSample, IsOffByDefaultAndShowsNothingToTransfer)
{
    EXPECT_EQ(canvas()->sample(), nullptr);
    EXPECT_FALSE(canvas()->underlay());
    EXPECT_FALSE(workbench->canvas()->transferSampleAction()->isEnabled());
    // With a blank record as the sample, any cell in the underlay's colour fails here.
    expectShown(GlyphRecord{});
}

TEST_F(CanvasWithSample, TerminusUnderTheSlotOfZheShowsItsZheAsLighterCellsNeverAsTheGlyphsPixels)
{
    SKIP_WITHOUT_FONT(Terminus);
    useRussianMap();
    clickGlyph(':' - FirstCode);
    QApplication::setActiveWindow(workbench->canvas());

    chooseSample(Terminus, 16);

    ASSERT_NE(canvas()->sample(), nullptr);
    const GlyphRecord zhe = importedFromTerminus(':');
    ASSERT_TRUE(canvas()->underlay());
    EXPECT_EQ(canvas()->underlay()->Rows, zhe.Rows);
    // Two blank records would also have passed the comparison above, so the import must have drawn
    // something.
    EXPECT_NE(zhe.Rows, GlyphRecord{}.Rows);
    EXPECT_EQ(window->Editor.font().glyph(':' - FirstCode).Rows, GlyphRecord{}.Rows) << "the glyph itself is untouched";
    expectShown(zhe);
    // A pixel painted over the sample shows as the glyph's.
    drag(Qt::LeftButton, {{2, 2}});
    // The glyph is read again inside the helper, so the painted cell is now expected lit, whether
    // or not the sample covers it.
    expectShown(zhe);
}

TEST_F(CanvasWithSample, FollowsTheGlyphTheMapTheZoomAndTheHeight)
{
    SKIP_WITHOUT_FONT(Terminus);
    useRussianMap();
    chooseSample(Terminus, 16);
    ASSERT_NE(canvas()->sample(), nullptr);

    clickGlyph('F' - FirstCode);  // А
    EXPECT_EQ(canvas()->underlay()->Rows, importedFromTerminus('F').Rows);
    expectShown(*canvas()->underlay());

    // An empty map puts the slot back to its own character; the underlay must change without the
    // sample being chosen again.
    window->Editor.setCharacterMap(CharacterMap{}, std::nullopt);
    EXPECT_EQ(canvas()->underlay()->Rows, importedFromTerminus('F', false).Rows);
    expectShown(*canvas()->underlay());

    canvas()->setCellSize(32);
    expectShown(*canvas()->underlay());
    // The helper compares as many rows as the font keeps, so from here all 16 are checked.
    window->Editor.setHeight(16);
    expectShown(*canvas()->underlay());
}

TEST_F(CanvasWithSample, TransferringTheSampleIsOneStepThatUndoTakesBack)
{
    SKIP_WITHOUT_FONT(Terminus);
    useRussianMap();
    clickGlyph(':' - FirstCode);
    chooseSample(Terminus, 16);
    // Kept whole, width included, for the comparison after the undo.
    const GlyphRecord before = window->Editor.font().glyph(':' - FirstCode);
    const int steps = window->Editor.stepCount();

    workbench->canvas()->transferSampleAction()->trigger();

    EXPECT_EQ(window->Editor.stepCount(), steps + 1);
    // Steps are counted from zero, so the old count is the index of the new step.
    EXPECT_EQ(window->Editor.stepName(steps), QStringLiteral("Перенести образец"));
    const GlyphRecord traced = window->Editor.font().glyph(':' - FirstCode);
    const GlyphRecord zhe = importedFromTerminus(':');
    // The reference was imported in 16 rows, but the transfer may fill only those the font keeps;
    // the row slots from FontHeight on must stay zero.
    for (int row = 0; row < GlyphRowSlots; ++row)
        EXPECT_EQ(traced.Rows[std::size_t(row)], row < FontHeight ? zhe.Rows[std::size_t(row)] : 0u) << row;
    // Tracing takes the pixels only: the advance width set for the glyph is not replaced by the
    // sample's.
    EXPECT_EQ(traced.Width, before.Width);
    window->Editor.undo();
    EXPECT_EQ(window->Editor.font().glyph(':' - FirstCode), before);
}

TEST_F(CanvasWithSample, IsRememberedForTheFontsFileAndNotForAnother)
{
    SKIP_WITHOUT_FONT(Terminus);
    chooseSample(Terminus, 16);
    ASSERT_NE(canvas()->sample(), nullptr);
    // The same bytes are loaded under both names, so only the file's name can decide whether the
    // sample comes back.
    const Bytes font = readWholeFile(pathOf(QStringLiteral("FONT.DAT")));

    ASSERT_TRUE(reactivateWindow());
    loadFontFile(font, QStringLiteral("OTHER.DAT"));
    EXPECT_EQ(canvas()->sample(), nullptr);
    ASSERT_TRUE(reactivateWindow());
    loadFontFile(font, QStringLiteral("FONT.DAT"));
    // The sample returns without any dialog being answered, with both its file and its size.
    ASSERT_NE(canvas()->sample(), nullptr);
    EXPECT_EQ(canvas()->sample()->choice().File, QString::fromStdString(Terminus));
    EXPECT_EQ(canvas()->sample()->choice().PixelSize, 16);
}

} // namespace
