// Saves the editor refuses before writing anything: a font that no load could read back, and a
// name the system would take as another file's. The old file stays whole, the log says so.

#include "TForm1.h"
#include "Texts.h"
#include "TiSlider.h"
#include "FontFormat.h"
#include "FileBytes.h"
#include "WindowFixture.h"

#include <QTest>

#include <filesystem>
#include <memory>
#include <set>

namespace {

using RefusedSave = WindowFixture;

// The folder's names as the system has them, bytes and all.
std::set<std::string> namesIn(const QString& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString()))
        names.insert(entry.path().filename().native());
    return names;
}

TEST_F(RefusedSave, AFontLargerThanALoadReadsIsNotSaved)
{
    // The largest font a load reads; one row more makes it larger.
    const std::vector<std::uint8_t> largest = writeFont(sampleFont(8, MaxFontFileSize - fontSizeWithoutTrailer(8)));
    ASSERT_EQ(largest.size(), MaxFontFileSize);
    loadFontFile(largest);
    QTest::keyClick(window->iSliderY, Qt::Key_Up);
    ASSERT_EQ(window->Editor.font().FontHeight(), 9);
    const std::set<std::string> before = namesIn(folder.path());
    const int linesBefore = logLines().size();

    saveFontFile(pathOf(QStringLiteral("FONT.DAT")));

    expectFailedSave(linesBefore);
    EXPECT_TRUE(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))) == largest);
    EXPECT_EQ(namesIn(folder.path()), before);
}

// The file dialog shows a name whose bytes are no UTF-8 with a replacement character; encoded
// back, that would be the UTF-8 of the replacement character, another file's name.
TEST_F(RefusedSave, ANameTheSystemWouldTakeForAnotherIsNotSaved)
{
    loadFontFile(writeFont(sampleFont(8)));
    const std::vector<std::uint8_t> old = writeFont(sampleFont(3));
    const std::string byteName = folder.path().toStdString() + "/y\xff.DAT";
    // Qt cannot name this file to delete it with its folder.
    const std::shared_ptr<void> removeAtEnd(nullptr, [&byteName](void*) { std::filesystem::remove(byteName); });
    writeFileBytes(byteName, old);
    ASSERT_TRUE(std::filesystem::exists(byteName));
    const std::set<std::string> before = namesIn(folder.path());
    const int linesBefore = logLines().size();

    saveFontFile(pathOf(QStringLiteral("y\uFFFD.DAT")));

    expectFailedSave(linesBefore);
    EXPECT_EQ(namesIn(folder.path()), before);
    EXPECT_TRUE(fileBytes(byteName) == old);
}

} // namespace
