/*
 * Checks that the buttons and labels Qt itself supplies to file dialogs and message boxes come out
 * in Russian. main registers an environment that makes the application and sets up the
 * translations before the first case; the cases then show a dialog, find its button box among its
 * children and read the texts.
 */
#include "FileDialogSetUp.h"
#include "QtForTheInterface.h"
#include "TApplication.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The application object as the editor sets it up, made only once cases run (listing them, as
// the test discovery does, starts nothing of the GUI); the run fails before any case reads a
// button when Qt's translations were not found, since every case would only repeat that.
class EditorApplication : public testing::Environment {
public:
    // Qt needs argc and argv to stay valid as long as the application lives, so main's own argc is
    // held by reference, not copied.
    EditorApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void SetUp() override
    {
        application_ = std::make_unique<TApplication>(argc_, argv_);
        ASSERT_TRUE(setUpQtForTheInterface(*application_, QLocale(QLocale::Russian)))
            << "Qt's Russian translations were not found";
    }
    // GoogleTest deletes its environments only at program exit, so the application is destroyed
    // here, while main's argc still exists.
    void TearDown() override { application_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<TApplication> application_;
};

// What a button shows, without the '&' that marks its shortcut key.
QString shownText(const QAbstractButton* button)
{
    return QString(button->text()).remove(QLatin1Char('&'));
}

QStringList shownTexts(const QDialogButtonBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts << shownText(button);
    return texts;
}

// The buttons of an editor's file dialog, shown.
const QDialogButtonBox* shownButtons(QFileDialog& dialog, QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode)
{
    setUpFileDialog(dialog, acceptMode, fileMode);
    dialog.show();
    // This is the object name inside Qt's own file dialog. A native dialog has no such child, and
    // the null that then comes back is for the caller to check.
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
}

TEST(QtTextsTest, TheEditorsFileDialogsSpeakRussian)
{
    QFileDialog load;
    const QDialogButtonBox* buttons = shownButtons(load, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(shownText(buttons->button(QDialogButtonBox::Open)), QStringLiteral("Открыть"));
    EXPECT_EQ(shownText(buttons->button(QDialogButtonBox::Cancel)), QStringLiteral("Отмена"));
    const auto* lookIn = load.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    // Only the absence of the English label is checked, so the wording of the translation may
    // change.
    EXPECT_FALSE(lookIn->text().contains(QStringLiteral("Look in"))) << lookIn->text().toStdString();

    QFileDialog save;
    const QDialogButtonBox* saveButtons = shownButtons(save, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    ASSERT_NE(saveButtons, nullptr);
    EXPECT_EQ(shownText(saveButtons->button(QDialogButtonBox::Save)), QStringLiteral("Сохранить"));
}

TEST(QtTextsTest, AMessageBoxsStandardButtonsSpeakRussian)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Dravik - Font Editor"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    EXPECT_EQ(shownText(box.button(QMessageBox::Yes)), QStringLiteral("Да"));
    EXPECT_EQ(shownText(box.button(QMessageBox::No)), QStringLiteral("Нет"));
    EXPECT_EQ(shownText(box.button(QMessageBox::Cancel)), QStringLiteral("Отмена"));
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // Catches any button left in English, whatever its role: a single Latin letter is enough to
    // fail.
    for (const QString& text : shownTexts(buttons))
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
}

#ifdef Q_OS_WIN
TEST(QtTextsTest, TheWindowsStyleIsTheOneInUse)
{
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windowsvista"));
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable when the application is made, so it is set before that; a platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes GoogleTest's own flags out of argv, so that the application is given only the rest.
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the environment, so it is never deleted here.
    testing::AddGlobalTestEnvironment(new EditorApplication(argc, argv));
    return RUN_ALL_TESTS();
}
