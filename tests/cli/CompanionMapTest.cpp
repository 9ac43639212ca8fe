// The companion with the map that comes with it: a Cyrillic font from Terminus, set and compared
// by the letters the map gives its slots.

#include "CompanionFixture.h"
#include "DebianFonts.h"
#include "DecodedText.h"
#include "MappedLine.h"

#include <QImage>

namespace {

// A Russian sentence with the punctuation the layout moves: the comma, the period, the quotes,
// № and the semicolon, the colon and the question mark, and some that stay.
const std::string Sentence = "Привет, мир. Съешь же ещё этих мягких французских булок; \"№ 7\": (100%)?";

// The picture is checked against a line worked out separately by expectedLine from the imported
// font's glyphs, so the test covers the whole path: letters put into slots on import, then found
// again through the same map on render.
TEST_F(CompanionTest, ImportAndRenderWithTheShippedMapSetARussianSentenceFromItsSlots)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const ProgramRun import = run({"import", debianfonts::Terminus16, "--map", "jcuken", "-o", "CYR.DAT"});
    ASSERT_EQ(import.ExitCode, 0) << import.Stderr;
    // The 5 of --space and the 2 of --scale come back below, as the last argument of expectedLine
    // and as the factor on the picture's size; change them together.
    const ProgramRun render = run({"render", "--map", "jcuken", "CYR.DAT", Sentence, "--space", "5", "--scale", "2",
                                   "-o", "sentence.png"});
    ASSERT_EQ(render.ExitCode, 0) << render.Stderr;

    const ExpectedLine expected = expectedLine(readGameFont("CYR.DAT"), decoded(Sentence), shippedJcukenMap(), 5);
    const QImage picture(QString::fromStdString(path("sentence.png")));
    // Asserted, not just expected, because the loop below takes its bounds from the picture and
    // would otherwise compare pixels of differently sized images.
    ASSERT_EQ(picture.size(), QSize(2 * expected.Width, 2 * expected.Height));
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Each dot of the line is a 2 by 2 block in the picture: pixels (4, 6) and (5, 7) both
            // halve to dot (2, 3).
            const bool shouldBeLit = expected.lit(x / 2, y / 2);
            lit += shouldBeLit;
            ASSERT_EQ(qGray(picture.pixel(x, y)), shouldBeLit ? 0 : 255) << "pixel " << x << "," << y;
        }
    // An empty line would match an all-white picture, so at least one dark pixel must have been
    // seen.
    EXPECT_GT(lit, 0);
}

TEST_F(CompanionTest, WithoutAMapRenderRefusesACyrillicText)
{
    write("GAME.DAT", writeFont(gameLikeFont(8, 0)));
    const ProgramRun render = run({"render", "GAME.DAT", Sentence, "-o", "sentence.png"});
    EXPECT_EQ(render.ExitCode, 2);
    // The 27 characters compared stop inside a word, so only the start of the complaint is fixed
    // here.
    EXPECT_EQ(render.Stderr.substr(0, 27), "dravik-font: TEXT: characte");
    EXPECT_FALSE(exists("sentence.png"));
}

TEST_F(CompanionTest, DiffWithTheShippedMapNamesAGlyphByItsLetterToo)
{
    const FontDocument font = gameLikeFont(8, 0);
    FontDocument changed = font;
    // Glyphs are indexed from FirstCode, hence the subtraction. Only the width differs between the
    // fonts, by one, and so the header expected below speaks of the width alone.
    changed.setWidth(',' - FirstCode, font.glyph(',' - FirstCode).Width + 1);
    write("A.DAT", writeFont(font));
    write("B.DAT", writeFont(changed));
    const ProgramRun diff = run({"diff", "--map", "jcuken", "A.DAT", "B.DAT"});
    EXPECT_EQ(diff.ExitCode, 1) << diff.Stderr;
    // The glyph is named by its character code, 44 for the comma, not by its index, and then by
    // the map's letter. The line breaks at both ends make this match a whole line.
    EXPECT_NE(diff.Stdout.find("\n@@ glyph 44 ',' (\u0431): width @@\n"), std::string::npos) << diff.Stdout;
}

TEST_F(CompanionTest, AMapFoundNowhereIsNamedAsNoSuchFile)
{
    write("GAME.DAT", writeFont(gameLikeFont(8, 0)));
    for (const char* command : {"info", "diff", "render"}) {
        Args args{command, "--map", "jcukenn", "GAME.DAT"};
        // diff takes two fonts. Giving the same one twice leaves no difference to report, which
        // matters because diff exits with 1 for differing fonts too.
        if (std::string(command) == "diff")
            args.push_back("GAME.DAT");
        if (std::string(command) == "render")
            args.insert(args.end(), {"A", "-o", "a.png"});
        const ProgramRun refused = run(args);
        EXPECT_EQ(refused.ExitCode, 1) << command;
        expectOneLineAbout(refused, "jcukenn", "no such file");
    }
}

} // namespace
