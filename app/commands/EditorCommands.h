#pragma once

#include <QList>
#include <QObject>

class DocumentCommands;
class FontEditor;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The commands every window of the editor offers, made once and shared: their keys work in
// every window, each with one meaning, and the windows with a menu bar list them in it. Each acts
// for the window it was given in. The windows themselves and the import are opened by the
// program, which knows them all.
class EditorCommands : public QObject {
    Q_OBJECT

public:
    EditorCommands(FontEditor& editor, DocumentCommands& documents, QObject* parent = nullptr);
    ~EditorCommands() override;

    QAction* open() const { return Open_; }
    QAction* save() const { return Save_; }
    QAction* saveAs() const { return SaveAs_; }
    QMenu* recentFonts() const { return RecentFonts_; }
    QAction* import() const { return Import_; }
    QAction* characterMap() const { return CharacterMap_; }
    QAction* quit() const { return Quit_; }
    QAction* showMainWindow() const { return MainWindow_; }
    QAction* showTextPreview() const { return TextPreview_; }
    QAction* showOverview() const { return Overview_; }
    QAction* showCanvas() const { return Canvas_; }
    QAction* showKeys() const { return Keys_; }
    QAction* about() const { return About_; }

    // Makes every shared command's keys work in the window.
    void addTo(QWidget* window) const;
    // A window's menu bar: Файл, Правка (undo and redo, then what the window adds), the window's
    // glyph menu when it has one, Окна and Справка.
    void fillMenuBar(QMenuBar* bar, QWidget* window, const QList<QAction*>& editActions, QMenu* glyphMenu) const;

private:
    QAction* command(const QString& text, const QList<QKeySequence>& keys);
    // The window the user gave the command in: the active one.
    static QWidget* askingWindow();
    void fillRecentFonts();
    void openRecent(const QString& path);
    void showKeysOf(QWidget* window);

    FontEditor& Editor_;
    DocumentCommands& Documents_;
    QAction* Open_;
    QAction* Save_;
    QAction* SaveAs_;
    QMenu* RecentFonts_;
    QAction* Import_;
    QAction* CharacterMap_;
    QAction* Quit_;
    QAction* MainWindow_;
    QAction* TextPreview_;
    QAction* Overview_;
    QAction* Canvas_;
    QAction* Keys_;
    QAction* About_;
};
