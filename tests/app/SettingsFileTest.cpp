// The settings file as the editor meets it: kept in memory and written seldom, read and written
// only as a regular file, never waiting long for another program's lock, and taking nothing out of
// range from it.

#include "EditorSettings.h"
#include "TextPreviewWindow.h"
#include "Workbench.h"
#include "Texts.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QLineEdit>
#include <QLockFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString file() const { return folder.filePath(QStringLiteral("font-editor.ini")); }

    QTemporaryDir folder;
};

TEST_F(SettingsFile, KeepsTheKeysOfEarlierRunsAndWritesThemBack)
{
    writeText(file(), "[Preview]\nText=Ab!\nScale=5\n\n[CharacterMaps]\n1\\Font=/fonts/A.DAT\n1\\Map=/maps/jcuken.map\n"
                      "2\\Font=/fonts/B.DAT\n2\\Map=/maps/other.map\nsize=2\n");
    {
        EditorSettings settings(file());
        EXPECT_EQ(settings.text(QStringLiteral("Preview/Text")), QStringLiteral("Ab!"));
        EXPECT_EQ(settings.number(QStringLiteral("Preview/Scale"), 1, 1, 16), 5);
        EXPECT_EQ(settings.characterMapOf(QStringLiteral("/fonts/B.DAT")), QStringLiteral("/maps/other.map"));
        settings.setCharacterMapOf(QStringLiteral("/fonts/A.DAT"), QString());
        settings.setNumber(QStringLiteral("Preview/Scale"), 7);
    }
    const EditorSettings again(file());
    EXPECT_EQ(again.characterMapOf(QStringLiteral("/fonts/A.DAT")), QString());
    EXPECT_EQ(again.characterMapOf(QStringLiteral("/fonts/B.DAT")), QStringLiteral("/maps/other.map"));
    EXPECT_EQ(again.number(QStringLiteral("Preview/Scale"), 1, 1, 16), 7);
    EXPECT_EQ(again.text(QStringLiteral("Preview/Text")), QStringLiteral("Ab!"));
}

// A count of two thousand million entries is not looped over, and a value beyond its range is none.
TEST_F(SettingsFile, ACountOrAValueOutOfRangeIsTakenAsAbsent)
{
    writeText(file(), "[CharacterMaps]\n1\\Font=/fonts/A.DAT\n1\\Map=/maps/jcuken.map\nsize=2000000000\n\n"
                      "[Preview]\nScale=999\nSpace=-4\n\n[canvas]\ncellSize=x\n");
    const EditorSettings settings(file());
    EXPECT_EQ(settings.characterMapOf(QStringLiteral("/fonts/A.DAT")), QString());
    EXPECT_EQ(settings.number(QStringLiteral("Preview/Scale"), 1, 1, 16), 1);
    EXPECT_EQ(settings.number(QStringLiteral("Preview/Space"), 4, 0, 255), 4);
    EXPECT_EQ(settings.number(QStringLiteral("canvas/cellSize"), 24, 8, 48), 24);
}

struct SpecialFileCase {
    const char* name;
    std::function<bool(const QString& path)> make;  // false: this machine cannot make it
};

void PrintTo(const SpecialFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsSpecialFile : public SettingsFile, public ::testing::WithParamInterface<SpecialFileCase> {};

// Neither read (a FIFO would block the start for good) nor replaced by a regular file (as root
// a device node would be), and said once however often the editor tries.
TEST_P(SettingsSpecialFile, IsNeitherReadNorReplaced)
{
    const QString special = folder.filePath(QStringLiteral("special"));
    if (!GetParam().make(special))
        GTEST_SKIP() << "this machine cannot make one";
    ASSERT_EQ(::symlink("special", QFile::encodeName(file()).constData()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(special).constData(), &before), 0);

    EditorSettings settings(file());
    QSignalSpy refusals(&settings, &EditorSettings::notWritten);
    settings.setText(QStringLiteral("Preview/Text"), QStringLiteral("one"));
    settings.writeNow();
    settings.setText(QStringLiteral("Preview/Text"), QStringLiteral("two"));
    settings.writeNow();

    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals.at(0).at(0).value<EditorSettings::Problem>(), EditorSettings::Problem::NotARegularFile);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(special).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsSpecialFile,
    ::testing::Values(
        SpecialFileCase {"Fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        SpecialFileCase {"CharacterDevice",
                         [](const QString& path) {
                             return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                         }},
        SpecialFileCase {"Folder", [](const QString& path) { return QDir().mkdir(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, ThroughALinkTheFileItLeadsToIsWritten)
{
    writeText(folder.filePath(QStringLiteral("real.ini")), "[Preview]\nScale=3\n");
    ASSERT_EQ(::symlink("real.ini", QFile::encodeName(file()).constData()), 0);
    {
        EditorSettings settings(file());
        EXPECT_EQ(settings.number(QStringLiteral("Preview/Scale"), 1, 1, 16), 3);
        settings.setNumber(QStringLiteral("Preview/Scale"), 6);
    }
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(contentOf(folder.filePath(QStringLiteral("real.ini"))).contains("Scale=6"));
}

// Another run of the editor holding Qt's lock of the file: the write gives up within a second,
// leaves the file as it was, and says so once.
TEST_F(SettingsFile, ALockHeldByAnotherProgramLeavesTheSettingsUnwritten)
{
    writeText(file(), "[Preview]\nScale=3\n");
    QLockFile other(file() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock());

    EditorSettings settings(file());
    QSignalSpy refusals(&settings, &EditorSettings::notWritten);
    settings.setNumber(QStringLiteral("Preview/Scale"), 9);
    settings.writeNow();
    settings.writeNow();

    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals.at(0).at(0).value<EditorSettings::Problem>(), EditorSettings::Problem::InUse);
    EXPECT_EQ(contentOf(file()), QByteArray("[Preview]\nScale=3\n"));
    other.unlock();
    settings.writeNow();
    EXPECT_TRUE(contentOf(file()).contains("Scale=9"));
}

class SettingsInTheEditor : public WindowFixture {
protected:
    QString file() const { return EditorSettings::standardFile(); }
    TextPreviewWindow* openPreview()
    {
        workbench->openTextPreview();
        return workbench->textPreview();
    }
};

// Typing in the preview changes the settings in memory only; the file is written once the
// preview closes, and a value changed just before the editor quits is kept too.
TEST_F(SettingsInTheEditor, WhatIsTypedKeyByKeyIsWrittenOnceWhenTheWindowCloses)
{
    TextPreviewWindow* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->textField()->clear();
    QTest::keyClicks(preview->textField(), QStringLiteral("typed key by key"));
    EXPECT_FALSE(QFileInfo::exists(file())) << "the file was written while the user typed";

    preview->close();
    // Qt's QTRY macros only return when they fail, which GoogleTest does not see.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(file()); }));
    EXPECT_TRUE(contentOf(file()).contains("typed key by key"));

    preview->spaceBox()->setValue(11);
    stopEditor();
    EXPECT_TRUE(contentOf(file()).contains("Space=11"));
}

// A pause in the user's changes is enough: the file follows without a window closing.
TEST_F(SettingsInTheEditor, ChangesAreWrittenAfterAPause)
{
    TextPreviewWindow* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->scaleBox()->setValue(4);
    EXPECT_TRUE(QTest::qWaitFor([this] { return contentOf(file()).contains("Scale=4"); }, 10000));
}

TEST_F(SettingsInTheEditor, ASettingsFileThatIsNoRegularFileIsSaidOnceInTheLog)
{
    stopEditor();
    QFile::remove(file());
    QDir().mkpath(QFileInfo(file()).absolutePath());
    const QString fifo = file() + QStringLiteral(".fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(file()).constData()), 0);
    startEditor();

    TextPreviewWindow* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->scaleBox()->setValue(4);
    preview->close();
    const QString notRegular = Texts::SettingsNotARegularFile.arg(QDir::toNativeSeparators(file()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return logLines().count(notRegular) == 1; }));
    openPreview();
    preview->scaleBox()->setValue(5);
    preview->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(logLines().count(Texts::SettingsNotARegularFile.arg(QDir::toNativeSeparators(file()))), 1);
    QFile::remove(file());
    QFile::remove(fifo);
}

} // namespace
