#pragma once

#include "InstalledFonts.h"
#include "CharacterMap.h"
#include "FontImport.h"
#include "FontDocument.h"
#include "Result.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ImportPreviewView;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Asks where to import glyphs from and shows the 94 cells as the import would leave them. It works
// on a copy of the open font: the document changes only when the caller applies result() after OK.
//
// The import is the command-line companion's `import --into` the open font, with the height set
// to the source's own, so that a font imported whole fits as its maker drew it. As there, one
// glyph that does not fit refuses the whole import unless it is cropped: OK waits for that.
class FontImportDialog : public QDialog {
    Q_OBJECT

public:
    // selectedGlyph: 0..93, or -1 when no glyph is selected (only "all glyphs" can then be chosen).
    // folder: where the file dialogs open at first.
    FontImportDialog(const FontDocument& font, int selectedGlyph, const QString& folder, QWidget* parent = nullptr);

    // The font as the import makes it from the settings shown; meant for after OK.
    const ImportResult& result() const { return result_; }
    // The file the import reads, empty while none is chosen.
    QString sourceFile() const { return sourcePath_; }
    // The map the import placed the characters by, and its file; empty while none is chosen.
    QString mapFile() const { return mapFile_; }
    const CharacterMap& map() const { return map_; }
    const std::vector<InstalledFont>& installedFontList() const { return installed_; }

    QRadioButton* fileSourceButton() const { return fromFile_; }
    QPushButton* chooseFileButton() const { return chooseFile_; }
    QRadioButton* installedSourceButton() const { return fromInstalled_; }
    QComboBox* installedFontBox() const { return installedBox_; }
    QSpinBox* pixelSizeBox() const { return pixelSize_; }
    QSpinBox* heightBox() const { return height_; }
    // 0: the font's own baseline; else the row the baseline is put under.
    QSpinBox* baselineBox() const { return baseline_; }
    // "Подобрать размер": the largest size up to the one shown, and the baseline and height, at
    // which the glyphs asked for fit whole; the preview then shows them.
    QPushButton* fitButton() const { return fit_; }
    // The fit is computed off the GUI thread too: true from the click until its outcome shows.
    bool fitPending() const { return fitting_; }
    QPushButton* chooseMapButton() const { return chooseMap_; }
    QPushButton* removeMapButton() const { return removeMap_; }
    QRadioButton* allGlyphsButton() const { return allGlyphs_; }
    QRadioButton* selectedGlyphButton() const { return selectedOnly_; }
    QCheckBox* cropBox() const { return crop_; }
    ImportPreviewView* preview() const { return preview_; }
    QListWidget* notesList() const { return notes_; }
    QLabel* problemLabel() const { return problem_; }
    QPushButton* okButton() const;
    // The preview is computed off the GUI thread: true from a change of the settings until it shows.
    bool previewPending() const { return shownRun_ != previewRun_; }

public slots:
    void accept() override;

signals:
    void previewShown();
    void fitShown();

private:
    static QLabel* controlCaption(const QString& text, QWidget* parent);
    QWidget* makeSourceGroup();
    QWidget* makeSettings();
    // Runs a file dialog like the main window's; empty when cancelled.
    QString chooseFile(const QStringList& filters);
    void chooseSourceFile();
    void chooseMapFile();
    void removeMap();
    // Reads the file again if it changed, and starts the import of the settings shown on a thread
    // of its own; its outcome shows when it is in (showPreview).
    void refresh();
    // Reads the source chosen, or says in the user's words why nothing can be imported now.
    Result<void> readSource();
    void showPreview(const Result<ImportResult>& outcome, const QString& path);
    // What the import reads the source with and places its glyphs by, as the settings show them.
    SourceOptions sourceOptions() const;
    PlacementOptions placementOptions() const;
    void fitSize();
    void showFit(const Result<FittedSize>& outcome);
    void showOutcome(const QString& problem);

    const FontDocument start_;
    const int selectedGlyph_;
    QString folder_;
    std::vector<InstalledFont> installed_;

    QString chosenFile_;
    // The source as last read: its file and its bytes (none when it could not be read).
    QString sourcePath_;
    Result<std::shared_ptr<const std::vector<std::uint8_t>>> sourceBytes_ = failure("no source chosen");
    QString mapFile_;
    CharacterMap map_;
    QString mapProblem_;
    ImportResult result_;
    // Each refresh is a run; a preview computed for an earlier one is not shown.
    int previewRun_ = 0;
    int shownRun_ = 0;
    bool fitting_ = false;

    QRadioButton* fromFile_;
    QLineEdit* fileField_;
    QPushButton* chooseFile_;
    QRadioButton* fromInstalled_;
    QComboBox* installedBox_;
    QLabel* fileInUse_;
    QSpinBox* pixelSize_;
    QSpinBox* height_;
    QSpinBox* baseline_;
    QPushButton* fit_;
    QLineEdit* mapField_;
    QPushButton* chooseMap_;
    QPushButton* removeMap_;
    QRadioButton* allGlyphs_;
    QRadioButton* selectedOnly_;
    QCheckBox* crop_;
    ImportPreviewView* preview_;
    QListWidget* notes_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};
