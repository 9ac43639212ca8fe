#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class DocumentCommands;
class DocumentFiles;
class DocumentRecovery;
class EditorCommands;
class EditorSettings;
class EndingSignals;
class FontEditor;
class FontOverviewWindow;
class GlyphCanvasWindow;
class InterfaceTranslations;
class RecoveryCommands;
class TForm1;
class TextPreviewWindow;
class QWidget;

// The running editor: the interface's language, the model, the commands every window shares, the
// main window, and the other windows, each made the first time it is asked for. The one place that
// knows every window. The language is the one chosen in the settings, said from the first word on.
class Workbench : public QObject {
    Q_OBJECT

public:
    Workbench();
    ~Workbench() override;

    FontEditor& editor() const { return *Editor_; }
    DocumentRecovery& recovery() const { return *Recovery_; }
    EditorCommands& commands() const { return *Commands_; }
    TForm1& mainWindow() const { return *MainWindow_; }
    // Null until first opened.
    TextPreviewWindow* textPreview() const { return TextPreview_; }
    FontOverviewWindow* overview() const { return Overview_; }
    GlyphCanvasWindow* canvas() const { return Canvas_; }

    // Shows the main window, offers what editors that no longer run left unsaved, and loads the
    // font the command line names, if any.
    void start(const QStringList& arguments);
    // From now on the signals that ask the program to end (EndingSignals) and the end of the
    // session end it as endWithoutAsking does.
    void endOnSystemSignals();
    // Ends the editor as closing it would, but without the question about unsaved changes: they
    // are written to the recovery copy at once and stay there for the next start. A dialog that is
    // open is abandoned; a save under way was finished first, since it runs on this thread.
    void endWithoutAsking();

    void showMainWindow();
    void openTextPreview();
    void openOverview();
    void openCanvas();
    // The import dialog over the window that asked; once accepted, its import is one step.
    void importFromFont(QWidget* window);

private:
    explicit Workbench(std::unique_ptr<EditorSettings> stored);

    std::unique_ptr<InterfaceTranslations> Language_;
    std::unique_ptr<FontEditor> Editor_;
    std::unique_ptr<DocumentFiles> Files_;
    std::unique_ptr<DocumentRecovery> Recovery_;
    std::unique_ptr<DocumentCommands> Documents_;
    std::unique_ptr<RecoveryCommands> RecoveryCommands_;
    std::unique_ptr<EditorCommands> Commands_;
    std::unique_ptr<TForm1> MainWindow_;
    // Windows of the main window, which deletes them.
    TextPreviewWindow* TextPreview_ = nullptr;
    FontOverviewWindow* Overview_ = nullptr;
    GlyphCanvasWindow* Canvas_ = nullptr;
    std::unique_ptr<EndingSignals> EndingSignals_;
};
