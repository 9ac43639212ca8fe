/*
 * Drives a FontEditor without any widget and checks what each edit leaves behind: the font, the
 * steps of the history and their names, the undo and redo actions, the signals and the remembered
 * character maps. The fixture loads one sample font into the editor and keeps an untouched copy,
 * so comparing the two shows whether an undo has taken everything back. Strokes are begun and left
 * open on purpose, so that the call that follows has to close them.
 */
#include "EditorSettings.h"
#include "FontEditor.h"
#include "GlyphClipboard.h"
#include "SampleFonts.h"
#include "Texts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A glyph index is the character's code less FirstCode, so these are places in the font's table
// and not character codes.
constexpr int CapitalA = 'A' - FirstCode;
constexpr int CapitalB = 'B' - FirstCode;
constexpr int CapitalC = 'C' - FirstCode;

// Returns a changed copy and leaves the font as it was. Only the one row is replaced; the width
// and the other rows stay those of the font's glyph.
GlyphRecord glyphWithRow(const FontDocument& font, int glyph, int row, std::uint16_t pixels)
{
    GlyphRecord record = font.glyph(glyph);
    record.Rows[std::size_t(row)] = pixels;
    return record;
}

class Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        font = sampleFont(12);
        editor.loadFont(font);
        editor.setCurrentGlyph(CapitalA);
    }

    // A stroke of one pixel on the current glyph, held: its end is still to come.
    void holdAStroke(int row, int col)
    {
        // The stroke paints the opposite of the pixel it starts on, so the font is sure to differ
        // from the loaded one, whatever the sample holds at that place.
        editor.beginStroke(!editor.font().pixel(editor.currentGlyph(), row, col));
        editor.paintPixel(row, col);
    }

    FontEditor editor;
    // The font as it was loaded. The tests edit only the editor's own font, so this one stays the
    // reference for a full undo.
    FontDocument font;
};

// Another edit while a stroke is held ends the stroke first: the stroke is a step of its own,
// and undoing the other edit leaves what the stroke painted.
TEST_F(Model, AnyOtherEditDuringAHeldStrokeEndsTheStrokeFirst)
{
    struct Case {
        const char* name;
        std::function<void(FontEditor&)> edit;
        QString stepName;
    };
    // The width is one more than the font holds and the height goes from 12 to 3, so both differ
    // from the loaded font.
    const Case cases[] = {
        {"a glyph operation", [](FontEditor& e) { e.editGlyphs(Texts::ClearGlyph, {CapitalB}, [](FontDocument& f, int g) { return f.clearGlyph(g); }); },
         Texts::ClearGlyph},
        {"a tool's glyph", [](FontEditor& e) { e.changeGlyph(Texts::LineTool, CapitalB, glyphWithRow(e.font(), CapitalB, 0, 0xFFFF)); },
         Texts::LineTool},
        {"a copy", [](FontEditor& e) { e.copyGlyph(CapitalC, CapitalB); }, Texts::DragCopyStep},
        {"a swap", [](FontEditor& e) { e.swapGlyphs(CapitalC, CapitalB); }, Texts::DragSwapStep},
        {"a width", [](FontEditor& e) { e.setWidth(CapitalB, e.font().glyph(CapitalB).Width + 1); }, Texts::WidthStep},
        {"a height", [](FontEditor& e) { e.setHeight(3); }, Texts::HeightStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A load starts the history anew, so the count of two steps below belongs to this case
        // alone.
        editor.loadFont(font);
        editor.setCurrentGlyph(CapitalA);
        holdAStroke(2, 2);
        // Taken while the stroke is still held and before the other edit: this is the state the
        // first undo has to come back to.
        const FontDocument painted = editor.font();
        c.edit(editor);
        EXPECT_FALSE(editor.strokeInProgress());
        // An ASSERT, because the step names at 0 and 1 can be asked for only if both steps are
        // there.
        ASSERT_EQ(editor.stepCount(), 2);
        EXPECT_EQ(editor.stepName(0), Texts::PaintingStep);
        EXPECT_EQ(editor.stepName(1), c.stepName);
        editor.undo();
        EXPECT_EQ(editor.font(), painted);
        editor.undo();
        EXPECT_EQ(editor.font(), font);
    }
}

TEST_F(Model, AnUndoDuringAHeldStrokeTakesTheStrokeBack)
{
    holdAStroke(4, 4);
    ASSERT_NE(editor.font(), font);
    // No endStroke comes before this, so the one call has to end the stroke as a step and take
    // that step back.
    editor.undo();
    EXPECT_FALSE(editor.strokeInProgress());
    EXPECT_EQ(editor.font(), font);
    // The count takes in undone steps as well: the stroke is off the font but stays in the history
    // for the redo.
    EXPECT_EQ(editor.stepCount(), 1);
    editor.redo();
    EXPECT_NE(editor.font(), font);
}

TEST_F(Model, TheUndoAndRedoActionsNameTheirStepAndAreEnabledOnlyWithOne)
{
    // The two actions are fetched once and read throughout, so their texts and enabled states have
    // to follow the editor by themselves.
    QAction* undo = editor.undoAction();
    QAction* redo = editor.redoAction();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), Texts::UndoAction);

    holdAStroke(1, 1);
    EXPECT_TRUE(undo->isEnabled()) << "the stroke under way is the step an undo takes";
    EXPECT_EQ(undo->text(), QStringLiteral("Отменить: Рисование"));
    editor.endStroke();
    editor.setHeight(5);
    EXPECT_EQ(undo->text(), QStringLiteral("Отменить: Высота"));

    // The history holds the painting and then the height. After this undo the painting is next to
    // undo and the height next to redo, so each action names a different step.
    undo->trigger();
    EXPECT_EQ(undo->text(), QStringLiteral("Отменить: Рисование"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("Повторить: Высота"));
    undo->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), Texts::UndoAction);
    EXPECT_EQ(editor.font(), font);

    // A load starts a history of its own.
    redo->trigger();
    // One redo out of two leaves the painting to undo and the height to redo. Both actions are
    // therefore enabled when the load comes, and it has to switch off both.
    editor.loadFont(font);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(redo->text(), Texts::RedoAction);
}

TEST_F(Model, APasteOfSeveralGlyphsIsOneStepOrARefusalInTheLog)
{
    const GlyphRecord first = glyphWithRow(font, CapitalA, 0, 0x8001);
    const GlyphRecord second = glyphWithRow(font, CapitalB, 1, 0x4002);
    const std::vector<GlyphRecord> copied{first, second};
    // The test owns the clipboard data and lends the editor a pointer, so the refused paste and
    // the accepted one read the same object.
    std::unique_ptr<QMimeData> clipboard(glyphsMimeData(copied, font.FontHeight()));
    QSignalSpy reported(&editor, &FontEditor::reported);

    // Two glyphs were copied and three places are given. The message names the copied count first,
    // 2, then the places, 3, and the history stays empty.
    EXPECT_FALSE(editor.pasteGlyphs({CapitalA, CapitalB, CapitalC}, clipboard.get()));
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toString(), Texts::PasteCountMismatch.arg(2).arg(3));
    EXPECT_EQ(editor.stepCount(), 0);

    // Glyphs are placed by their order and not by their own codes: the copy of A lands on B, and
    // the copy of B on C.
    EXPECT_TRUE(editor.pasteGlyphs({CapitalB, CapitalC}, clipboard.get()));
    EXPECT_EQ(editor.font().glyph(CapitalB).Rows, first.Rows);
    EXPECT_EQ(editor.font().glyph(CapitalC).Rows, second.Rows);
    ASSERT_EQ(editor.stepCount(), 1);
    EXPECT_EQ(editor.stepName(0), Texts::PasteStep);
    editor.undo();
    EXPECT_EQ(editor.font(), font);
}

TEST_F(Model, AnImportIsOneStepThatMakesTheFontEditableAndItsMapTheFonts)
{
    // An editor of its own, since the fixture's already has a font and could not show that an
    // import alone is enough to get one.
    FontEditor fresh;
    ASSERT_FALSE(fresh.hasFont());
    FontDocument imported = sampleFont(9);
    CharacterMap map;
    map.assign('q', U'й');
    fresh.importFont(imported, std::pair{map, std::string("/maps/mine.map")});
    EXPECT_TRUE(fresh.hasFont());
    EXPECT_EQ(fresh.currentGlyph(), 0);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        EXPECT_EQ(fresh.font().glyph(glyph).Rows, imported.glyph(glyph).Rows) << glyph;
        EXPECT_EQ(fresh.font().glyph(glyph).Width, imported.glyph(glyph).Width) << glyph;
    }
    EXPECT_EQ(fresh.font().FontHeight(), 9);
    EXPECT_EQ(fresh.stepCount(), 1);
    EXPECT_EQ(fresh.stepName(0), Texts::ImportStep);
    EXPECT_EQ(fresh.characterMap().character('q'), U'й');
    EXPECT_EQ(fresh.characterMapFile(), std::optional<std::string>("/maps/mine.map"));
    // A font without a file has no file to remember a map for, and a save in place asks for one.
    EXPECT_TRUE(fresh.fontFile().isEmpty());
}

TEST_F(Model, TheMapIsRememberedForTheFontsFileAndASaveTakesItAlong)
{
    QTemporaryDir folder;
    const QString loaded = folder.filePath(QStringLiteral("LOADED.DAT"));
    const QString saved = folder.filePath(QStringLiteral("SAVED.DAT"));
    // Both files must exist, though empty: the maps are looked up by canonicalFilePath, which
    // gives an empty string for a file that is not there.
    for (const QString& path : {loaded, saved}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FontDocument named = font;
    named.setFileName(QDir::toNativeSeparators(folder.path()).toStdString(), "LOADED.DAT");
    editor.loadFont(named);
    EXPECT_EQ(editor.fontFile(), QDir::toNativeSeparators(loaded));

    editor.setCharacterMap(CharacterMap{}, std::string("/maps/one.map"));
    EXPECT_EQ(editor.settings().characterMapOf(QFileInfo(loaded).canonicalFilePath()), QStringLiteral("/maps/one.map"));

    QSignalSpy renamed(&editor, &FontEditor::fontFileChanged);
    // The editor takes the saved path as its font's file. The map is then remembered for both
    // paths, as the entry of LOADED.DAT stays.
    editor.markSaved(saved);
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(editor.fontFile(), QDir::toNativeSeparators(saved));
    EXPECT_EQ(editor.settings().characterMapOf(QFileInfo(saved).canonicalFilePath()), QStringLiteral("/maps/one.map"));

    // Taking a map without a file clears the entry of the font's present file, SAVED.DAT, and
    // leaves the one of LOADED.DAT alone.
    editor.setCharacterMap(CharacterMap{}, std::nullopt);
    EXPECT_TRUE(editor.settings().characterMapOf(QFileInfo(saved).canonicalFilePath()).isEmpty());
    EXPECT_EQ(editor.settings().characterMapOf(QFileInfo(loaded).canonicalFilePath()), QStringLiteral("/maps/one.map"));
}

TEST_F(Model, ARestoredFontIsUnsavedUntilASave)
{
    QSignalSpy modified(&editor, &FontEditor::modifiedChanged);
    FontDocument kept = sampleFont(5);
    editor.restoreFont(kept);
    EXPECT_TRUE(editor.isModified());
    EXPECT_EQ(editor.stepCount(), 0);
    ASSERT_FALSE(modified.isEmpty());
    EXPECT_TRUE(modified.last().at(0).toBool());
    // No step of the history leads back to a clean state.
    editor.setHeight(6);
    // This brings the history back to its start, which for a loaded font would be the unmodified
    // state. A restored font's start was never saved, so it still counts as modified.
    editor.undo();
    EXPECT_TRUE(editor.isModified());
    editor.markSaved(QStringLiteral("KEPT.DAT"));
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(modified.last().at(0).toBool());
}

} // namespace
