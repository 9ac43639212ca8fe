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

#include <gtest/gtest.h>

namespace {

// Fails the run when the editor's set-up did not find Qt's translations, before any case reads a
// button: the cases then would only repeat it.
class TranslationsFound : public testing::Environment {
public:
    explicit TranslationsFound(bool found) : found_(found) {}
    void SetUp() override { ASSERT_TRUE(found_) << "Qt's Russian translations were not found"; }

private:
    bool found_;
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

TEST(QtTextsTest, TheEditorsFileDialogsSpeakRussian)
{
    QFileDialog load;
    setUpFileDialog(load, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    load.show();
    const auto* buttons = load.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(shownText(buttons->button(QDialogButtonBox::Open)), QStringLiteral("Открыть"));
    EXPECT_EQ(shownText(buttons->button(QDialogButtonBox::Cancel)), QStringLiteral("Отмена"));
    const auto* lookIn = load.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_FALSE(lookIn->text().contains(QStringLiteral("Look in"))) << lookIn->text().toStdString();

    QFileDialog save;
    setUpFileDialog(save, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    save.show();
    const auto* saveButtons = save.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    testing::AddGlobalTestEnvironment(
        new TranslationsFound(setUpQtForTheInterface(application, QLocale(QLocale::Russian))));
    return RUN_ALL_TESTS();
}
