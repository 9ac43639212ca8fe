#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class DocumentCommands;
class DocumentFiles;
class EditorCommands;
class FontEditor;
class FontOverviewWindow;
class GlyphCanvasWindow;
class TForm1;
class TextPreviewWindow;
class QWidget;

// The running editor: the model, the commands every window shares, the main window, and the
// other windows, each made the first time it is asked for. The one place that knows every window.
class Workbench : public QObject {
    Q_OBJECT

public:
    Workbench();
    ~Workbench() override;

    FontEditor& editor() const { return *Editor_; }
    EditorCommands& commands() const { return *Commands_; }
    TForm1& mainWindow() const { return *MainWindow_; }
    // Null until first opened.
    TextPreviewWindow* textPreview() const { return TextPreview_; }
    FontOverviewWindow* overview() const { return Overview_; }
    GlyphCanvasWindow* canvas() const { return Canvas_; }

    // Shows the main window and loads the font the command line names, if any.
    void start(const QStringList& arguments);

    void showMainWindow();
    void openTextPreview();
    void openOverview();
    void openCanvas();
    // The import dialog over the window that asked; once accepted, its import is one step.
    void importFromFont(QWidget* window);

private:
    std::unique_ptr<FontEditor> Editor_;
    std::unique_ptr<DocumentFiles> Files_;
    std::unique_ptr<DocumentCommands> Documents_;
    std::unique_ptr<EditorCommands> Commands_;
    std::unique_ptr<TForm1> MainWindow_;
    // Windows of the main window, which deletes them.
    TextPreviewWindow* TextPreview_ = nullptr;
    FontOverviewWindow* Overview_ = nullptr;
    GlyphCanvasWindow* Canvas_ = nullptr;
};
