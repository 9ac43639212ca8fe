/*
 * Makes the actions and submenus that the editor's windows share, and attaches the same objects to
 * one window after another. Handlers look up the active window when an action is triggered and
 * hand it on, so dialogs and questions open over the window in use. The import, quit and window
 * actions get no handler here. The recent fonts and the language ticks are taken from the settings
 * each time their menu is about to show, so neither has to be kept up to date in between.
 */
#include "EditorCommands.h"

#include "DocumentCommands.h"
#include "EditorTranslator.h"
#include "FontEditor.h"
#include "RecentFonts.h"
#include "Texts.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The keys of every action of the window that has any, as its shortcuts, tool bars and menus give them.
QString keysTable(const QWidget* window)
{
    QList<QAction*> actions = window->actions();
    for (const QToolBar* tools : window->findChildren<QToolBar*>())
        actions += tools->actions();
    if (const auto* bar = window->findChild<QMenuBar*>()) {
        // Only the entries directly in the bar's menus are gathered; those of submenus are not.
        for (QAction* menu : bar->actions())
            if (menu->menu())
                actions += menu->menu()->actions();
    }
    QString rows;
    QStringList seen;
    for (const QAction* action : actions) {
        // One action can sit in the window, a tool bar and a menu at once, so rows are told apart
        // by their text. Of two actions with the same text only the first found is listed.
        if (action->shortcuts().isEmpty() || seen.contains(action->text()))
            continue;
        seen << action->text();
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
        QString name = action->text();
        // The '&' marks the mnemonic letter and is not part of the name. It must go before the
        // escaping: taken out afterwards, it would turn "&lt;" into "lt;".
        name.remove(QLatin1Char('&'));
        // The two-argument arg fills both places in one pass, so a "%2" within the keys would not
        // be filled in.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(keys.join(QStringLiteral(", ")), name.toHtmlEscaped());
    }
    return QStringLiteral("<table cellspacing=\"4\">") + rows + QStringLiteral("</table>");
}

} // namespace

EditorCommands::EditorCommands(FontEditor& editor, DocumentCommands& documents, QObject* parent)
    : QObject(parent), Editor_(editor), Documents_(documents)
{
    // The history's own actions take the keys every window gives them.
    editor.undoAction()->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    editor.redoAction()->setShortcuts(redoKeys());
    for (QAction* step : {editor.undoAction(), editor.redoAction()})
        step->setShortcutContext(Qt::WindowShortcut);

    Open_ = command(Texts::OpenAction, QKeySequence::keyBindings(QKeySequence::Open));
    Save_ = command(Texts::SaveAction, QKeySequence::keyBindings(QKeySequence::Save));
    SaveAs_ = command(Texts::SaveAsAction, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    connect(Open_, &QAction::triggered, this, [this] { Documents_.open(askingWindow()); });
    connect(Save_, &QAction::triggered, this, [this] { Documents_.save(askingWindow()); });
    connect(SaveAs_, &QAction::triggered, this, [this] { Documents_.saveAs(askingWindow()); });

    RecentFonts_ = new QMenu(Texts::RecentFontsMenu);
    connect(RecentFonts_, &QMenu::aboutToShow, this, &EditorCommands::fillRecentFonts);

    Import_ = command(Texts::ImportAction, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)});
    CharacterMap_ = command(Texts::CharacterMapAction, {QKeySequence(Qt::CTRL | Qt::Key_M)});
    connect(CharacterMap_, &QAction::triggered, this, [this] { Documents_.chooseCharacterMap(askingWindow()); });
    Quit_ = command(Texts::QuitAction, QKeySequence::keyBindings(QKeySequence::Quit));
    // A platform may have no standard key for quitting, as Windows has none; the list is then
    // empty and Ctrl+Q takes its place.
    if (Quit_->shortcuts().isEmpty())
        Quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    MainWindow_ = command(Texts::MainWindowAction, {});
    TextPreview_ = command(Texts::PreviewTitle, {QKeySequence(Qt::Key_F2)});
    Overview_ = command(Texts::OverviewTitle, {QKeySequence(Qt::Key_F3)});
    Canvas_ = command(Texts::CanvasTitle, {QKeySequence(Qt::Key_F4)});

    Keys_ = command(Texts::KeysAction, {});
    connect(Keys_, &QAction::triggered, this, [this] { showKeysOf(askingWindow()); });
    About_ = command(Texts::AboutAction, {});
    connect(About_, &QAction::triggered, this, [] {
        QMessageBox::about(askingWindow(), Texts::AboutAction, Texts::AboutText.arg(QApplication::applicationVersion()));
    });

    Language_ = new QMenu(Texts::LanguageMenu);
    auto* languages = new QActionGroup(Language_);
    const std::array<std::pair<InterfaceLanguage, QString>, 3> choices{{
        {InterfaceLanguage::Russian, Texts::RussianLanguage},
        {InterfaceLanguage::English, Texts::EnglishLanguage},
        {InterfaceLanguage::System, Texts::SystemLanguage},
    }};
    for (const auto& [language, name] : choices) {
        QAction* choice = Language_->addAction(name);
        choice->setCheckable(true);
        // The language travels with its action as a number, to be compared with the stored one
        // when the menu opens.
        choice->setData(int(language));
        languages->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language] { chooseInterfaceLanguage(language); });
    }
    // The tick shows the choice stored, which is the one the next start applies.
    connect(Language_, &QMenu::aboutToShow, this, [this, languages] {
        const int stored = int(chosenLanguage(Editor_.settings()));
        // setChecked does not emit triggered, so moving the tick here does not choose a language
        // again.
        for (QAction* choice : languages->actions())
            choice->setChecked(choice->data().toInt() == stored);
    });
}

EditorCommands::~EditorCommands()
{
    // Both menus were made without a parent, since a QMenu's parent must be a widget and this
    // object is none. Adding them to other menus does not pass on ownership, so they are deleted
    // here. The action group goes with Language_, its parent.
    delete RecentFonts_;
    delete Language_;
}

QAction* EditorCommands::command(const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    // Each window that has the command takes its keys while it is the active one.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QWidget* EditorCommands::askingWindow()
{
    // Null while no window of the program is active; callers pass it on as it is, so whatever
    // takes the window has to allow for null.
    return QApplication::activeWindow();
}

void EditorCommands::addTo(QWidget* window) const
{
    // A window shortcut works only where a widget of that window holds the action, so the actions
    // are added to the window itself, menu bar or not. The order here is also the order of their
    // rows in keysTable.
    window->addActions({Open_, Save_, SaveAs_, Import_, CharacterMap_, Quit_, Editor_.undoAction(), Editor_.redoAction(),
                        MainWindow_, TextPreview_, Overview_, Canvas_});
}

void EditorCommands::fillMenuBar(QMenuBar* bar, QWidget* window, const QList<QAction*>& editActions, QMenu* glyphMenu) const
{
    addTo(window);
    QMenu* file = bar->addMenu(Texts::FileMenu);
    file->addActions({Open_, Save_, SaveAs_});
    file->addMenu(RecentFonts_);
    file->addSeparator();
    file->addActions({Import_, CharacterMap_});
    file->addSeparator();
    // Unlike the shared actions this one is made anew for each window, because it closes that
    // window alone. The menu owns it.
    QAction* close = file->addAction(Texts::CloseWindowAction, window, &QWidget::close);
    close->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close));
    close->setShortcutContext(Qt::WindowShortcut);
    window->addAction(close);
    file->addAction(Quit_);

    QMenu* edit = bar->addMenu(Texts::EditMenu);
    edit->addActions({Editor_.undoAction(), Editor_.redoAction()});
    if (!editActions.isEmpty()) {
        edit->addSeparator();
        edit->addActions(editActions);
    }
    if (glyphMenu)
        bar->addMenu(glyphMenu);

    QMenu* windows = bar->addMenu(Texts::WindowsMenu);
    windows->addActions({MainWindow_, TextPreview_, Overview_, Canvas_});
    QMenu* help = bar->addMenu(Texts::HelpMenu);
    help->addAction(Keys_);
    help->addMenu(Language_);
    help->addSeparator();
    help->addAction(About_);
}

void EditorCommands::fillRecentFonts()
{
    // Clearing deletes the actions made for the last showing, which the menu owns, and their
    // connections with them.
    RecentFonts_->clear();
    const QStringList fonts = RecentFonts::list(Editor_.settings());
    int number = 0;
    for (const QString& font : fonts) {
        ++number;
        // A font that is gone stays listed, marked: choosing it says why it cannot be loaded.
        const QString& entry = QFileInfo::exists(font) ? Texts::RecentFont : Texts::RecentFontGone;
        // The number goes in first and the path last, so a "%1" in a folder's name is not taken
        // for a place to fill.
        QAction* action = RecentFonts_->addAction(entry.arg(number).arg(QDir::toNativeSeparators(font)));
        // The path is captured by value, as the list it comes from is gone by the time an entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, font] { openRecent(font); });
    }
    if (fonts.isEmpty())
        RecentFonts_->addAction(Texts::NoRecentFonts)->setEnabled(false);
    RecentFonts_->addSeparator();
    QAction* clear = RecentFonts_->addAction(Texts::ClearRecentFonts, [this] { RecentFonts::clear(Editor_.settings()); });
    clear->setEnabled(!fonts.isEmpty());
}

void EditorCommands::openRecent(const QString& path)
{
    QWidget* window = askingWindow();
    if (!Documents_.confirmUnsavedChanges(window))
        return;
    // A font that is gone is refused as any load refuses it, and leaves the list.
    if (!Documents_.load(path) && !QFileInfo::exists(path))
        RecentFonts::forget(Editor_.settings(), path);
}

void EditorCommands::chooseInterfaceLanguage(InterfaceLanguage language)
{
    // Picking the language already stored writes nothing and shows no message.
    if (language == chosenLanguage(Editor_.settings()))
        return;
    chooseLanguage(Editor_.settings(), language);
    // Said in the interface's language and, when that is another, in the one chosen too.
    QString text = Texts::LanguageChosen;
    // With a Russian interface, choosing English shows the Russian text and then the English one.
    // The system choice is first resolved to an actual language; if that gives the same text, it
    // is shown once.
    const QString chosen = textIn(spokenLanguage(language), Texts::LanguageChosen);
    if (chosen != text)
        text += QStringLiteral("\n\n") + chosen;
    QMessageBox::information(askingWindow(), QString(Texts::LanguageMenu), text);
}

void EditorCommands::showKeysOf(QWidget* window)
{
    // Without a window there are no actions to list, and the box opens with no table.
    QMessageBox box(QMessageBox::NoIcon, Texts::KeysTitle, window ? keysTable(window) : QString(), QMessageBox::Ok, window);
    // Set outright, so that the table is laid out as HTML and not left to Qt's guess from the
    // text.
    box.setTextFormat(Qt::RichText);
    box.exec();
}
