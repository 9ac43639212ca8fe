#include "Workbench.h"

#include "DocumentCommands.h"
#include "DocumentFiles.h"
#include "DocumentRecovery.h"
#include "EditorCommands.h"
#include "EditorSettings.h"
#include "EndingSignals.h"
#include "FontEditor.h"
#include "FontImportDialog.h"
#include "FontOverviewWindow.h"
#include "GlyphCanvasWindow.h"
#include "InterfaceLanguage.h"
#include "InterfaceTranslations.h"
#include "RecentFonts.h"
#include "RecoveryCommands.h"
#include "ShowInFront.h"
#include "StateFolder.h"
#include "TForm1.h"
#include "TextPreviewWindow.h"
#include "Texts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QSessionManager>

namespace {

const QString LastFolderKey = QStringLiteral("Dialogs/LastFolder");

// The log's line for settings left unwritten.
QString settingsProblemLine(EditorSettings::Problem problem, const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (problem) {
    case EditorSettings::Problem::NotARegularFile:
        return Texts::SettingsNotARegularFile.arg(shown);
    case EditorSettings::Problem::InUse:
        return Texts::SettingsInUse.arg(shown);
    case EditorSettings::Problem::NotWritable:
        break;
    }
    return Texts::SettingsNotWritable.arg(shown);
}

} // namespace

Workbench::Workbench() : Workbench(std::make_unique<EditorSettings>()) {}

Workbench::Workbench(std::unique_ptr<EditorSettings> stored)
    : Language_(std::make_unique<InterfaceTranslations>(spokenLanguage(chosenLanguage(*stored)))),
      Editor_(std::make_unique<FontEditor>(std::move(stored))), Files_(std::make_unique<DocumentFiles>(*Editor_)),
      Recovery_(std::make_unique<DocumentRecovery>(*Editor_, *Files_, editorStateFolder())),
      Documents_(std::make_unique<DocumentCommands>(*Editor_, *Files_)),
      RecoveryCommands_(std::make_unique<RecoveryCommands>(*Editor_, *Recovery_, *Documents_)),
      Commands_(std::make_unique<EditorCommands>(*Editor_, *Documents_)),
      MainWindow_(std::make_unique<TForm1>(*Editor_, *Commands_, *Documents_))
{
    EditorSettings& settings = Editor_->settings();
    connect(Files_.get(), &DocumentFiles::fileUsed, this, [&settings](const QString& font) { RecentFonts::add(settings, font); });
    connect(&settings, &EditorSettings::notWritten, this, [this](EditorSettings::Problem problem, const QString& file) {
        Editor_->report(settingsProblemLine(problem, file));
    });
    connect(Documents_.get(), &DocumentCommands::changesDiscarded, Recovery_.get(), &DocumentRecovery::discardChanges);
    connect(Commands_->showMainWindow(), &QAction::triggered, this, &Workbench::showMainWindow);
    connect(Commands_->showTextPreview(), &QAction::triggered, this, &Workbench::openTextPreview);
    connect(Commands_->showOverview(), &QAction::triggered, this, &Workbench::openOverview);
    connect(Commands_->showCanvas(), &QAction::triggered, this, &Workbench::openCanvas);
    connect(Commands_->import(), &QAction::triggered, this, [this] { importFromFont(QApplication::activeWindow()); });
    // Closing the main window asks about unsaved changes and ends the program.
    connect(Commands_->quit(), &QAction::triggered, MainWindow_.get(), &QWidget::close);
}

Workbench::~Workbench()
{
    // The windows go before the model they show.
    MainWindow_.reset();
}

void Workbench::start(const QStringList& arguments)
{
    MainWindow_->show();
    RecoveryCommands_->offerLeftCopies(MainWindow_.get());
    MainWindow_->loadFileArgument(arguments);
}

void Workbench::endOnSystemSignals()
{
    EndingSignals_ = std::make_unique<EndingSignals>();
    connect(EndingSignals_.get(), &EndingSignals::received, this, &Workbench::endWithoutAsking);
#if QT_CONFIG(sessionmanager)
    // The session may end the editor any moment after this, without asking it again.
    connect(qApp, &QGuiApplication::commitDataRequest, Recovery_.get(), &DocumentRecovery::keepForNextStart);
#endif
}

void Workbench::endWithoutAsking()
{
    Editor_->endStroke();
    Recovery_->keepForNextStart();
    // exit, not quit: quit would close the windows, and closing asks about unsaved changes. Every
    // event loop running ends, a dialog's among them; the call queued ends the application's own
    // loop should it not have started yet (a signal during the questions at start).
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void Workbench::showMainWindow()
{
    showInFront(*MainWindow_, *MainWindow_->FontMatrixList);
}

void Workbench::openTextPreview()
{
    if (!TextPreview_) {
        TextPreview_ = new TextPreviewWindow(*Editor_, *Commands_, MainWindow_.get());
        Editor_->settings().writeWhenClosed(TextPreview_);
    }
    TextPreview_->showAndRaise();
}

void Workbench::openOverview()
{
    if (!Overview_) {
        Overview_ = new FontOverviewWindow(*Editor_, *Commands_, MainWindow_.get());
        Editor_->settings().writeWhenClosed(Overview_);
    }
    Overview_->showAndRaise();
}

void Workbench::openCanvas()
{
    if (!Canvas_) {
        Canvas_ = new GlyphCanvasWindow(*Editor_, *Commands_, MainWindow_.get());
        Editor_->settings().writeWhenClosed(Canvas_);
    }
    Canvas_->showAndRaise();
}

void Workbench::importFromFont(QWidget* window)
{
    FontEditor& editor = *Editor_;
    editor.endStroke();
    if (!window)
        window = MainWindow_.get();
    // Its file choices open where the last import's did, in this run or an earlier one.
    FontImportDialog dialog(editor.font(), editor.currentGlyph(), editor.settings().text(LastFolderKey, QFileInfo(editor.fontFile()).absolutePath()),
                            window);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (window->isVisible())
        window->activateWindow();
    if (dialog.fileSourceButton()->isChecked() && !dialog.sourceFile().isEmpty())
        editor.settings().setText(LastFolderKey, QFileInfo(dialog.sourceFile()).absolutePath());
    if (!accepted)
        return;
    // The dialog accepts only an import that can be applied whole, and it imported from the bytes
    // it had read, so what is applied is what its preview showed.
    editor.report(Texts::ImportStarted);
    std::optional<std::pair<CharacterMap, std::string>> map;
    if (!dialog.mapFile().isEmpty())
        map.emplace(dialog.map(), QFileInfo(dialog.mapFile()).absoluteFilePath().toStdString());
    editor.importFont(dialog.result().Font, std::move(map));
    editor.report(Texts::ImportFinished);
}
