// The interface's language: chosen in the help menu of the overview and the canvas, remembered,
// applied at the next start to every text of the editor, Qt's own included; Russian, with its
// specified texts, when nothing else was chosen.

#include "EditorCommands.h"
#include "ImportDialogFixture.h"
#include "EditorSettings.h"
#include "FontOverviewWindow.h"
#include "GlyphCanvasWindow.h"
#include "InterfaceLanguage.h"
#include "ShownTitle.h"
#include "TextPreviewWindow.h"
#include "Texts.h"
#include "WindowFixture.h"
#include "FontFormat.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

namespace {


// One letter from the Cyrillic block, U+0400 to U+04FF, is enough. That tells the two languages
// apart, since the editor speaks just Russian and English.
bool hasCyrillic(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

// The entries of a menu, its submenus' too, as a user who opens each of them sees them.
void addMenuTexts(QMenu* menu, QStringList& texts)
{
    // A menu may fill or update its entries at the moment it opens. Sending the signal lets that
    // happen without showing the menu; otherwise old or missing entries would be read.
    emit menu->aboutToShow();
    texts << menu->title();
    for (QAction* action : menu->actions()) {
        texts << action->text() << action->toolTip();
        // A menu that lists its own action would otherwise send this into endless recursion.
        if (action->menu() && action->menu() != menu)
            addMenuTexts(action->menu(), texts);
    }
}

// Every text a window shows or gives a screen reader: its title, its labels, buttons and boxes,
// its lists and log, its fields' hints, its menus and tool bars with their entries.
QStringList textsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    // findChildren goes down through all levels but leaves out the window itself, which is added
    // in front so that its own name, hints and actions are read too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->toolTip();
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (const auto* field = qobject_cast<QLineEdit*>(widget))
            texts << field->placeholderText();
        // The words a spin box shows in place of its lowest value; they are read directly because
        // the box may be showing a number at the moment.
        if (const auto* box = qobject_cast<QAbstractSpinBox*>(widget))
            texts << box->specialValueText();
        // Split into lines, so that a failure names the line at fault and not the whole log.
        if (const auto* log = qobject_cast<QPlainTextEdit*>(widget))
            texts << log->toPlainText().split(QLatin1Char('\n'));
        if (const auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        if (const auto* box = qobject_cast<QComboBox*>(widget))
            for (int row = 0; row < box->count(); ++row)
                texts << box->itemText(row);
        // Every entry of the bar has to open a menu, since addMenuTexts uses the pointer it gets
        // without a check.
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (QAction* menu : bar->actions())
                addMenuTexts(menu->menu(), texts);
        // A menu can be reached here and through its bar as well, so texts may come twice;
        // notEnglish drops the repeats.
        if (auto* menu = qobject_cast<QMenu*>(widget))
            addMenuTexts(menu, texts);
        // Tool bar buttons and actions that exist only for their shortcut are found here, through
        // the widget that holds them.
        for (QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    // Many widgets have no name or hint, and each of those added an empty text.
    texts.removeAll(QString());
    return texts;
}

// The texts that are not English, one a line: each language is named in its own words in every
// language.
std::string notEnglish(const QStringList& texts)
{
    // The result is empty when all is English. The tests compare it with an empty text, so a
    // failure prints exactly the texts that were left untranslated.
    QStringList found;
    for (const QString& text : texts)
        if (hasCyrillic(text) && text != Texts::RussianLanguage && !found.contains(text))
            found << text;
    return found.join(QLatin1Char('\n')).toStdString();
}

// Takes the marks for the Alt keys out, so "&File" compares equal to "File". Every ampersand goes,
// also one meant to be seen.
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The language can be changed in two ways here: chooseInTheHelpMenu goes through the menu as a
// user does and gives back the message shown, while restartIn writes the setting directly and
// starts again, for tests that are not about the choice itself.
class LanguageChoice : public WindowFixture {
protected:
    // The overview, opened with F3 and made the active window.
    FontOverviewWindow* openOverview()
    {
        QTest::keyClick(window->FontMatrixList, Qt::Key_F3);
        FontOverviewWindow* overview = workbench->overview();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the null goes back to the caller, who must check for it.
        EXPECT_NE(overview, nullptr);
        if (!overview)
            return nullptr;
        overview->activateWindow();
        QApplication::setActiveWindow(overview);
        // The window system may make the window active some time after the request, so the helper
        // waits for it before any caller clicks or types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(overview));
        return overview;
    }

    // Справка, Язык интерфейса, and the language, clicked in the overview's menu bar; what the
    // editor said of it.
    std::shared_ptr<ShownMessageBox> chooseInTheHelpMenu(const QString& language)
    {
        FontOverviewWindow* overview = openOverview();
        auto* bar = overview ? overview->findChild<QMenuBar*>() : nullptr;
        if (!bar)
            return nullptr;
        QAction* help = nullptr;
        // The menu is found by its text in the language now running, so this works before and
        // after a restart in the other language.
        for (QAction* menu : bar->actions())
            if (menu->text() == Texts::HelpMenu)
                help = menu;
        EXPECT_NE(help, nullptr);
        if (!help)
            return nullptr;
        // Set up before the click, as the menu's answer is, because the message follows at once
        // when an entry is chosen. The caller gets null if no menu was found and otherwise has to
        // look at seen to know whether a message came.
        auto said = answerNextMessageBox();
        const auto chosen = chooseInNextMenu(QStringList{Texts::LanguageMenu, language});
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help).center());
        // The click only opens the help menu; the entries below it are chosen while this loop
        // runs, for up to three seconds.
        EXPECT_TRUE(QTest::qWaitFor([&chosen] { return *chosen; }, 3000)) << language.toStdString();
        return said;
    }

    // The ticked language in the language menu.
    QString tickedLanguage() const
    {
        // The ticks are brought up to date when the menu is about to open, so the signal is sent
        // before they are read. An empty text comes back when no language is ticked.
        QMenu* menu = workbench->commands().language();
        emit menu->aboutToShow();
        for (const QAction* action : menu->actions())
            if (action->isChecked())
                return action->text();
        return QString();
    }

    void restartIn(InterfaceLanguage language)
    {
        // Saved through the running editor before it is replaced: the language is read at the
        // start, so the other order would show the old one.
        chooseLanguage(workbench->editor().settings(), language);
        startEditor();
    }
};

TEST(SpokenLanguageTest, AsTheSystemsIsTheFirstOfItsLanguagesTheEditorSpeaksElseRussian)
{
    struct Case {
        QStringList system;
        QLocale::Language spoken;
    };
    // The third case shows the rule best: German is passed over because the editor does not speak
    // it, and en-US wins over ru because it comes first. The C locale counts as English; a list
    // with no known language, or an empty one, gives Russian.
    const Case cases[] = {
        {{QStringLiteral("ru-RU"), QStringLiteral("ru")}, QLocale::Russian},
        {{QStringLiteral("en-GB"), QStringLiteral("en")}, QLocale::English},
        {{QStringLiteral("de"), QStringLiteral("en-US"), QStringLiteral("ru")}, QLocale::English},
        {{QStringLiteral("uk-UA"), QStringLiteral("ru-UA")}, QLocale::Russian},
        {{QStringLiteral("C")}, QLocale::English},
        {{QStringLiteral("de-DE"), QStringLiteral("fr")}, QLocale::Russian},
        {{}, QLocale::Russian},
    };
    for (const Case& c : cases) {
        // Names the system's list in a failure, since all cases share the same three checks.
        SCOPED_TRACE(c.system.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(spokenLanguage(InterfaceLanguage::System, c.system), c.spoken);
        // A language chosen outright wins over whatever the system lists.
        EXPECT_EQ(spokenLanguage(InterfaceLanguage::Russian, c.system), QLocale::Russian);
        EXPECT_EQ(spokenLanguage(InterfaceLanguage::English, c.system), QLocale::English);
    }
}

TEST_F(LanguageChoice, TheChoiceInTheHelpMenuIsSaidRememberedAndAppliedAtTheNextStart)
{
    EXPECT_EQ(tickedLanguage(), Texts::RussianLanguage) << "Russian when nothing was chosen";
    const auto said = chooseInTheHelpMenu(Texts::EnglishLanguage);
    ASSERT_TRUE(said && said->seen) << "the editor says when the choice applies";
    // Said in the running language first and then in the other one, so that it can be read
    // whichever of the two the user knows. After the restart in English the order is reversed.
    EXPECT_EQ(said->text, QStringLiteral("Выбранный язык интерфейса будет применён при следующем запуске редактора.\n\n"
                                         "The interface language chosen applies from the next start of the editor."));
    // The tick follows the choice at once, while the texts stay Russian until the next start.
    EXPECT_EQ(tickedLanguage(), Texts::EnglishLanguage);
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Загрузить")) << "applied at the next start, not now";

    startEditor();
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Load"));
    EXPECT_EQ(window->Button2->text(), QStringLiteral("Save"));
    EXPECT_EQ(tickedLanguage(), Texts::EnglishLanguage);

    const auto back = chooseInTheHelpMenu(Texts::RussianLanguage);
    ASSERT_TRUE(back && back->seen);
    EXPECT_EQ(back->text, QStringLiteral("The interface language chosen applies from the next start of the editor.\n\n"
                                         "Выбранный язык интерфейса будет применён при следующем запуске редактора."));
    // A second restart in the same process: the Russian texts must come back in place of the
    // English ones.
    startEditor();
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(window->Button2->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Матрица:"));
}

TEST_F(LanguageChoice, ChoosingTheLanguageAlreadyChosenSaysNothing)
{
    // Set up although no message is expected, so that seen can tell whether one came.
    auto said = answerNextMessageBox();
    const auto chosen = chooseInNextMenu(Texts::RussianLanguage);
    // Opened directly at a point of the screen, without the help menu, because only the choice of
    // an entry matters here.
    workbench->commands().language()->popup(QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&chosen] { return *chosen; }, 3000));
    // A message could come a little after the choice; without this time for it, the check below
    // would prove nothing.
    QTest::qWait(100);
    EXPECT_FALSE(said->seen);
}

TEST_F(LanguageChoice, InEnglishEveryTextOfTheMainWindowTheMenusAndTheOtherWindowsIsEnglish)
{
    restartIn(InterfaceLanguage::English);
    // Gives the list, the log and the window titles texts to check; with no font loaded much of
    // the interface would be empty.
    loadFontFile(writeFont(sampleFont(8)));
    FontOverviewWindow* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    workbench->openCanvas();
    workbench->openTextPreview();

    EXPECT_EQ(notEnglish(textsOf(window)), "");
    // Looked at separately, so that it is covered whether or not it is among the window's
    // children.
    EXPECT_EQ(notEnglish(textsOf(window->GlyphMenu)), "");
    // The type is written out because the windows are of different classes, from which the
    // compiler could deduce no common pointer type.
    for (QWidget* shown : std::initializer_list<QWidget*>{overview, workbench->canvas(), workbench->textPreview()}) {
        SCOPED_TRACE(shown->metaObject()->className());
        EXPECT_EQ(notEnglish(textsOf(shown)), "");
    }
    // Shows that the menus were really gathered: the check for Cyrillic would also pass if their
    // texts had been missed.
    for (QWidget* withMenus : std::initializer_list<QWidget*>{overview, workbench->canvas()})
        EXPECT_TRUE(textsOf(withMenus).contains(QStringLiteral("Interface language")));

    // The words themselves, where the layout is specified and in the menus.
    EXPECT_EQ(window->Button1->text(), QStringLiteral("Load"));
    EXPECT_EQ(window->Button2->text(), QStringLiteral("Save"));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("Matrix:"));
    EXPECT_EQ(window->FontMatrixList->item('A' - FirstCode)->text(), QStringLiteral("Glyph #65 'A'"));
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("Loading the font..."), QStringLiteral("The font is loaded.")}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dravik - Font Editor {FONT.DAT}"));
    // Collected in the bar's order, so the comparison holds the order of the menus as well as
    // their names.
    QStringList menus;
    for (const QAction* menu : overview->findChild<QMenuBar*>()->actions())
        menus << withoutMnemonic(menu->text());
    EXPECT_EQ(menus, QStringList({QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Glyph"),
                                  QStringLiteral("Windows"), QStringLiteral("Help")}));
    EXPECT_EQ(shownTitle(overview), QStringLiteral("Font overview {FONT.DAT}"));
}

TEST_F(LanguageChoice, InEnglishQtsOwnDialogsSpeakEnglishAndInRussianRussian)
{
    // The list is filled while the click runs the dialog, which is then rejected so that nothing
    // is loaded. If no file dialog came, the list stays empty and the comparison fails.
    const auto buttonsOfTheLoadDialog = [this] {
        QStringList texts;
        answerNextModalDialog([](QDialog* dialog) { return qobject_cast<QFileDialog*>(dialog) != nullptr; },
                              [&texts](QDialog* dialog) {
                                  // Works because the dialog is Qt's own widget with a button box
                                  // inside; a native file dialog would have none to find.
                                  for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                                      texts << withoutMnemonic(button->text());
                                  dialog->reject();
                              });
        clickButton(window->Button1);
        return texts;
    };
    EXPECT_EQ(buttonsOfTheLoadDialog(), QStringList({QStringLiteral("Открыть"), QStringLiteral("Отмена")}));
    restartIn(InterfaceLanguage::English);
    EXPECT_EQ(buttonsOfTheLoadDialog(), QStringList({QStringLiteral("Open"), QStringLiteral("Cancel")}));
    // Back to Russian in the same process, so Qt's own texts must follow in both directions and
    // not stay at the last language loaded.
    restartIn(InterfaceLanguage::Russian);
    EXPECT_EQ(buttonsOfTheLoadDialog(), QStringList({QStringLiteral("Открыть"), QStringLiteral("Отмена")}));
}

// FreeType's and the system's reasons in the interface's language: wholly Russian in Russian, the
// companion's own English in English.
class ReasonsInTheLanguage : public ImportDialogTest {
protected:
    // What the import dialog says of the file, with DejaVu Sans at the dialog's size (16) as the
    // source and a TrueType font cut short as the other.
    QStringList problemsShown()
    {
        const QString cut = pathOf(QStringLiteral("CUT.TTF"));
        // The first 5000 bytes of a real font: the file begins as a TrueType font does but lacks
        // its later parts.
        writeWholeFile(cut, firstBytes(fileBytes(debianfonts::DejaVuSans), 5000));
        QStringList shown;
        EXPECT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
            chooseSourceFile(dialog, debianfonts::DejaVuSans);
            // Read before the second file is chosen, as the label then shows that file's problem.
            // The order, the tall font first and the cut one second, is what the expected lists
            // rely on.
            shown << dialog.problemLabel()->text();
            chooseSourceFile(dialog, cut.toStdString());
            shown << dialog.problemLabel()->text();
        }));
        return shown;
    }
    // The log's reason line for a save into a folder that is not there.
    QString reasonOfASaveIntoAMissingFolder()
    {
        const int before = logLines().size();
        saveFontFile(pathOf(QStringLiteral("absent/NEW.DAT")));
        // The reason is the third line the save adds: with 2 lines in the log before, it is the
        // one at index 4. value gives an empty text if the line is missing, so the comparison
        // fails instead of the test crashing.
        return logLines().value(before + 2);
    }
};

TEST_F(ReasonsInTheLanguage, AreWhollyRussianInRussianAndTheCompanionsEnglishInEnglish)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    const QString dejaVu = QDir::toNativeSeparators(QString::fromStdString(debianfonts::DejaVuSans));
    const QString cut = QDir::toNativeSeparators(pathOf(QStringLiteral("CUT.TTF")));
    const QString absent = QDir::toNativeSeparators(pathOf(QStringLiteral("absent")));
    // Both texts are compared whole, so any English left inside the Russian sentence fails. The
    // numbers agree with each other: 15 above the baseline and 4 below make 19 rows, more than the
    // 16 allowed.
    EXPECT_EQ(problemsShown(),
              QStringList({QStringLiteral("Шрифт не импортируется: %1: высота 19 пикселей (подъём 15 + спуск 4), больше 16 "
                                          "строк символа: выберите размер поменьше или высоту")
                               .arg(dejaVu),
                           QStringLiteral("Шрифт не импортируется: %1: это не шрифт, который может прочитать FreeType: "
                                          "неизвестный формат файла")
                               .arg(cut)}));
    // The folder is named and not the file, since it is the folder that is missing.
    EXPECT_EQ(reasonOfASaveIntoAMissingFolder(), QStringLiteral("папки %1 нет").arg(absent));

    chooseLanguage(workbench->editor().settings(), InterfaceLanguage::English);
    startEditor();
    // The new start has no font open, so the fixture's font is loaded again under the same name
    // before the import dialog is used.
    loadFontFile(writeFont(loaded), QStringLiteral("OPEN.DAT"));
    EXPECT_EQ(problemsShown(),
              QStringList({QStringLiteral("The font cannot be imported: %1: is 19 pixels high (ascent 15 + descent 4), more "
                                          "than the 16 rows a glyph holds: choose a smaller size or a height")
                               .arg(dejaVu),
                           QStringLiteral("The font cannot be imported: %1: is not a font FreeType can read: unknown file "
                                          "format")
                               .arg(cut)}));
    EXPECT_EQ(reasonOfASaveIntoAMissingFolder(), QStringLiteral("folder %1 does not exist").arg(absent));
}

} // namespace
