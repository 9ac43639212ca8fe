// The import dialog's installed fonts on Windows, where fontconfig is not: a font put into the
// user's own font folder is listed with the family Qt's font database reads in it. (Its style
// comes from Qt's reading of the file, which Wine does not give: it is not checked here.)
#include "InstalledFonts.h"
#include "Bytes.h"
#include "WindowsFontFiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(InstalledFontsTest, AFontInTheUsersFontFolderIsListedWithItsFamily)
{
    const QString source = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!QFile::exists(source))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Microsoft/Windows/Fonts");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/dravik-test-font.ttf");
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(source, file));

    const std::vector<InstalledFont> fonts = listInstalledFonts();
    QFile::remove(file);

    const auto found = std::find_if(fonts.begin(), fonts.end(), [&file](const InstalledFont& font) {
        return QDir::cleanPath(font.File) == QDir::cleanPath(file);
    });
    ASSERT_NE(found, fonts.end()) << fonts.size() << " fonts listed, none of them the one put in " << folder.toStdString();
    EXPECT_EQ(found->Family.toStdString(), "DejaVu Sans");
    EXPECT_TRUE(found->Scalable);
    EXPECT_EQ(found->fileFor(9), file);
}

TEST(InstalledFontsTest, AWindowsFontFileInTheUsersFontFolderIsListedWithAStrikeForEachFace)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Microsoft/Windows/Fonts");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/dravik-test-font.fon");
    writeFileBytes(file.toStdString(), cyrillicFon());

    const std::vector<InstalledFont> fonts = listInstalledFonts();
    QFile::remove(file);

    const auto found = std::find_if(fonts.begin(), fonts.end(), [&file](const InstalledFont& font) {
        return QDir::cleanPath(font.File) == QDir::cleanPath(file);
    });
    ASSERT_NE(found, fonts.end()) << fonts.size() << " fonts listed, none of them the one put in " << folder.toStdString();
    EXPECT_EQ(found->label(), QStringLiteral("Cyrillic Regular (12, 16 px)"));
    EXPECT_FALSE(found->Scalable);
    EXPECT_EQ(found->fileFor(16), file);
}

} // namespace

int main(int argc, char** argv)
{
    // Windows's own font database, as the editor has it, not the offscreen platform's.
    qputenv("QT_QPA_PLATFORM", "windows");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
