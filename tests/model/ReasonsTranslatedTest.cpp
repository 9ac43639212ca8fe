// Every reason the import gives, for the import fuzzer's sources and past findings, for Debian's
// fonts at sizes they do not fit and for broken maps and text forms, is said in Russian by the
// reasons' translation, every part of it: no template of the import's English reaches a Russian
// sentence untranslated.

#include "CharacterMap.h"
#include "DebianFonts.h"
#include "EditorTranslator.h"
#include "Bytes.h"
#include "FontImport.h"
#include "TextForm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTranslator>

#include <set>
#include <string>
#include <string_view>

namespace {

// The templates of a reason and of every reason within it that the translation does not know.
void addUntranslated(const Reason& reason, const QTranslator& russian, std::set<std::string>& untranslated)
{
    // A literal is shown as it stands, so neither it nor its values are looked up.
    if (reason.Literal)
        return;
    // QTranslator gives an empty string for a text it does not know, which is how a missing
    // translation is told. A reason with an empty template has nothing to look up itself, but its
    // values are still followed.
    if (!reason.Template.empty() && russian.translate("Reason", reason.Template.c_str()).isEmpty())
        untranslated.insert(reason.Template);
    for (const Reason& value : reason.Values)
        addUntranslated(value, russian, untranslated);
}

class ReasonsTranslatedTest : public testing::Test {
protected:
    void SetUp() override
    {
        russian = reasonsTranslator(QLocale::Russian);
        // A fatal failure in SetUp keeps the test's body from running, so the later uses of
        // *russian can rely on a translator being there.
        ASSERT_NE(russian, nullptr) << "the reasons' Russian translation is not among the resources";
    }

    // What the import, its fit and its placements say of a source.
    void importAndNote(const Bytes& bytes, int pixelSize, const CharacterMap& map = {})
    {
        SourceOptions options;
        options.PixelSize = pixelSize;
        options.Map = map;
        // The fit is tried on each source, of whatever kind, and its failure does not end the
        // function: the import below may give a reason of its own.
        if (const auto fitted = fitScalableSource(bytes, options, FontDocument{}, PlacementOptions{}); !fitted)
            addUntranslated(fitted.error().reason, *russian, untranslated);
        auto source = readImportSource(bytes, options);
        if (!source) {
            addUntranslated(source.error().reason, *russian, untranslated);
            return;
        }
        // Four placements for each source: with and without cropping, each at the default height
        // and at 6. One that fails is noted and the others are still tried.
        for (const bool crop : {false, true})
            for (const int height : {0, 6}) {
                PlacementOptions placement;
                placement.Crop = crop;
                // A height of 0 stands for no choice here, and leaves Height as PlacementOptions
                // sets it.
                if (height > 0)
                    placement.Height = height;
                const auto placed = placeGlyphs(*source, FontDocument{}, placement);
                if (!placed) {
                    addUntranslated(placed.error().reason, *russian, untranslated);
                    continue;
                }
                // A placement that succeeds can still have remarks on single glyphs, and these are
                // shown as reasons too.
                for (const GlyphNote& note : placed->Notes)
                    addUntranslated(noteReason(note), *russian, untranslated);
            }
    }

    std::unique_ptr<QTranslator> russian;
    // A set, so a template met in many sources is named once. The tests compare it with an empty
    // set at their end, and a failure lists all the missing templates together.
    std::set<std::string> untranslated;
};

TEST_F(ReasonsTranslatedTest, ForTheImportFuzzersSourcesAndFindings)
{
    int sources = 0;
    for (const char* folder : {DRAVIK_IMPORT_CORPUS, DRAVIK_IMPORT_REGRESSIONS}) {
        const QDir seeds(QString::fromUtf8(folder));
        for (const QString& name : seeds.entryList(QDir::Files)) {
            importAndNote(fileBytes(seeds.filePath(name).toStdString()), 12);
            ++sources;
        }
    }
    // A folder that is not there gives an empty list and no error, and the test would pass without
    // reading anything. The two folders together must hold at least 20 files.
    EXPECT_GE(sources, 20) << "the corpus is missing";
    EXPECT_EQ(untranslated, std::set<std::string>());
}

TEST_F(ReasonsTranslatedTest, ForDebianFontsThatDoNotFit)
{
    for (const std::string& font : {debianfonts::Fixed9x15, debianfonts::Terminus16, debianfonts::DejaVuSans}) {
        // A font that is not installed is passed over, so the test does not fail for want of a
        // package.
        if (!QFile::exists(QString::fromStdString(font)))
            continue;
        // The map asks for a Cyrillic letter and for U+4E00, a CJK ideograph, so characters beyond
        // Latin are looked for in each font too.
        for (const int size : {8, 16, 40})
            importAndNote(fileBytes(font), size, parseCharacterMap("65 Ж\n66 U+4E00\n").value_or(CharacterMap{}));
    }
    EXPECT_EQ(untranslated, std::set<std::string>());
}

TEST_F(ReasonsTranslatedTest, ForBrokenMapsAndTextForms)
{
    // Among the faults are a code without a character, two characters for one code, U+ without
    // digits, the surrogate U+D800, the code 65 given twice, and the byte FF, which UTF-8 does not
    // use.
    const std::string_view maps[] = {"65", "10 A", "65 AB", "65 U+", "65 U+D800", "65 A\n65 B", "65 \xFF",
                                     "# Pangram: \xFF\n"};
    for (const std::string_view map : maps)
        if (const auto parsed = parseCharacterMap(map); !parsed)
            addUntranslated(parsed.error().reason, *russian, untranslated);
    const std::string form = std::string(TextFormSignature) + "\nheight 2\n";
    // The fourth form, for instance, declares height 2 and width 3 but brings a single row of four
    // signs. A text that parses after all adds nothing to the set.
    const std::string forms[] = {"", form, form + "glyph 33 ! width 300\n", form + "glyph 33 ! width 3\n####\n",
                                 form + "glyph 20 x width 3\n", form + "trailer 2\nzz\n"};
    for (const std::string& text : forms)
        if (const auto parsed = parseTextForm(text); !parsed)
            addUntranslated(parsed.error().reason, *russian, untranslated);
    EXPECT_EQ(untranslated, std::set<std::string>());
}

} // namespace
