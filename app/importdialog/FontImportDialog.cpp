/*
 * Lets the user choose a font source and settings, computes the import on a worker thread and
 * shows what it would give. A new source or character map leads to refresh(), which resets result_
 * to the start font, reads the source if needed and starts a worker on copies of the inputs.
 * previewRun_ numbers the refreshes, so that a worker overtaken by a later one is ignored.
 * Outcomes that still count go through showOutcome(), which sets the preview, the notes, the
 * problem text and OK together.
 */
#include "FontImportDialog.h"

#include "CharacterMapFile.h"
#include "FileDialogSetUp.h"
#include "ImportPreviewView.h"
#include "Texts.h"
#include "TextForm.h"
#include "SystemPath.h"
#include "FontFormat.h"
#include "FontFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <set>
#include <string_view>

namespace {

const QColor ProblemColour(0xB0, 0x00, 0x00);

// `import --into` the start font with the height asked for or else the source's own, as the
// companion's import into a new font would take it: the source is read once for both.
Result<ImportResult> importWithSourceHeight(const std::vector<std::uint8_t>& bytes, const FontDocument& start,
                                            const SourceOptions& sourceOptions, PlacementOptions placement)
{
    auto source = readImportSource(bytes, sourceOptions);
    if (!source)
        return std::unexpected(source.error());
    // A height asked for wins over the source's own. Without one, a fitting height of 14 sets 14,
    // while 0 leaves the height unset.
    if (!placement.Height) {
        const auto height = source->fittingHeight();
        if (!height)
            return std::unexpected(height.error());
        // A source without rows of its own (a game font of height 0) leaves the start's height.
        if (*height >= 1)
            placement.Height = *height;
    }
    // Set here whatever the caller passed, since this import goes into the start font.
    placement.IntoStart = true;
    return placeGlyphs(*source, start, placement);
}

// On the worker thread: memory running out there comes back as the preview's failure.
Result<ImportResult> computePreview(const std::vector<std::uint8_t>& bytes, const FontDocument& start,
                                    const SourceOptions& sourceOptions, const PlacementOptions& placement)
{
    // An exception that left the thread's function would end the whole program, so it has to
    // become a result here.
    return orOutOfMemory([&] { return importWithSourceHeight(bytes, start, sourceOptions, placement); });
}

} // namespace

FontImportDialog::FontImportDialog(const FontDocument& font, int selectedGlyph, const QString& folder, QWidget* parent)
    : QDialog(parent), start_(font), selectedGlyph_(selectedGlyph), folder_(folder), installed_(listInstalledFonts())
{
    setWindowTitle(Texts::ImportTitle);
    result_.Font = start_;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeSourceGroup());
    layout->addWidget(makeSettings());

    layout->addWidget(controlCaption(Texts::ImportPreviewCaption, this));
    preview_ = new ImportPreviewView(this);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addWidget(controlCaption(Texts::ImportNotesCaption, this));
    notes_ = new QListWidget(this);
    notes_->setSelectionMode(QAbstractItemView::NoSelection);
    // Room for five lines, the frame above and below and 4 pixels more: a font height of 16 and a
    // frame of 1 give 80 + 2 + 4 = 86.
    notes_->setFixedHeight(notes_->fontMetrics().height() * 5 + 2 * notes_->frameWidth() + 4);
    layout->addWidget(notes_);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    QPalette palette = problem_->palette();
    palette.setColor(QPalette::WindowText, ProblemColour);
    problem_->setPalette(palette);
    layout->addWidget(problem_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(Texts::OkAnswer);
    buttons_->button(QDialogButtonBox::Cancel)->setText(Texts::CancelAnswer);
    // accept() is virtual, so this connection still runs the override below with its check of the
    // OK button.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);

    // Has to come last: refresh() uses the widgets made above and gives OK its first state.
    refresh();
}

void FontImportDialog::accept()
{
    // Also for Return and for a caller: nothing is accepted that OK would not accept.
    if (okButton()->isEnabled())
        QDialog::accept();
}

QPushButton* FontImportDialog::okButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

// Gives an empty string when the user cancels. The folder of the chosen file is kept for the next
// dialog, and since fonts and maps share folder_, each opens where the last choice of either was
// made.
QString FontImportDialog::chooseFile(const QStringList& filters)
{
    QFileDialog dialog(this);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(folder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

void FontImportDialog::chooseSourceFile()
{
    const QString path = chooseFile({Texts::ImportFontFilter, Texts::AllFilesFilter});
    if (path.isEmpty())
        return;
    chosenFile_ = path;
    // Chosen again, a file is read again: it may have changed since.
    sourcePath_.clear();
    fileField_->setText(QDir::toNativeSeparators(path));
    // If the button is checked already, checking it again signals nothing, so the refresh has to
    // be called directly.
    if (fromFile_->isChecked())
        refresh();
    else
        fromFile_->setChecked(true);
}

void FontImportDialog::chooseMapFile()
{
    const QString path = chooseFile({Texts::ImportMapFilter, Texts::AllFilesFilter});
    if (path.isEmpty())
        return;
    mapFile_ = path;
    mapField_->setText(QDir::toNativeSeparators(path));
    removeMap_->setEnabled(true);
    const auto read = readCharacterMapFile(path);
    // A map that cannot be read leaves an empty map and a message in mapProblem_, and refresh()
    // then stops at that message instead of starting a preview. The file stays named in its field,
    // and the user can remove it.
    map_ = read.value_or(CharacterMap{});
    mapProblem_ = read ? QString() : QString::fromStdString(read.error().message);
    refresh();
}

void FontImportDialog::removeMap()
{
    mapFile_.clear();
    mapField_->clear();
    removeMap_->setEnabled(false);
    map_ = CharacterMap{};
    // The problem has to go along with the map, or refresh() would go on stopping at it.
    mapProblem_.clear();
    refresh();
}

// Finds the path of the chosen source and makes sure sourceBytes_ belongs to it. The bytes, or the
// error of reading them, are kept under sourcePath_, so a change of settings does not read the
// file again. A failed read is kept too, until the path changes or sourcePath_ is cleared.
Result<void> FontImportDialog::readSource()
{
    QString path;
    // With no installed font selected the index is -1 and the path stays empty, which is reported
    // below as no source. The file of an installed font depends on the pixel size, so a new size
    // can mean another file.
    if (fromFile_->isChecked())
        path = chosenFile_;
    else if (const int index = installedBox_->currentIndex(); index >= 0)
        path = installed_[std::size_t(index)].fileFor(pixelSize_->value());
    fileInUse_->setText(fromInstalled_->isChecked() && !path.isEmpty()
                            ? Texts::ImportFileInUse.arg(QDir::toNativeSeparators(path))
                            : QString());
    if (path.isEmpty()) {
        sourcePath_.clear();
        sourceBytes_ = failure("no source chosen");
        return failure(Texts::ImportNoSource.toStdString());
    }
    if (path != sourcePath_) {
        sourcePath_ = path;
        auto bytes = readNamedFile(path, MaxTextFormSize);
        // Shared with the thread that computes the preview, which may outlive a change of source.
        if (bytes)
            sourceBytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes->bytes));
        else
            sourceBytes_ = std::unexpected(bytes.error());
    }
    if (!sourceBytes_) {
        // The limit is shown in whole mebibytes: 8388608 bytes would read as 8.
        if (sourceBytes_.error().kind == ErrorKind::TooLarge)
            return failure(Texts::ImportTooLarge.arg(MaxTextFormSize / (1024 * 1024)).arg(QDir::toNativeSeparators(path)).toStdString());
        return failure(Texts::ImportUnreadable.arg(QDir::toNativeSeparators(path)).toStdString());
    }
    return {};
}

// Starts the preview afresh from the current settings. It returns before the result is there,
// which arrives later through showPreview().
void FontImportDialog::refresh()
{
    // Whatever is still being computed is of settings no longer shown.
    ++previewRun_;
    // Reset before anything can fail, so that no result of earlier settings remains beside a
    // problem text.
    result_ = ImportResult{};
    result_.Font = start_;
    if (const auto read = readSource(); !read) {
        showOutcome(QString::fromStdString(read.error().message));
        return;
    }
    // Checked after the source, so when both are at fault the source's problem is the one shown.
    if (!mapProblem_.isEmpty()) {
        showOutcome(mapProblem_);
        return;
    }
    const SourceOptions sourceOptions = this->sourceOptions();
    const PlacementOptions placement = placementOptions();

    // Off the GUI thread, so that no source, however it is made, holds the window still.
    okButton()->setEnabled(false);
    problem_->setText(Texts::ImportComputing);
    const int run = previewRun_;
    // Shared by the worker, which writes it, and the finished handler, which reads it only after
    // the thread's work is done; no lock is needed. The empty failure is just a starting value.
    auto outcome = std::make_shared<Result<ImportResult>>(failure(std::string()));
    // The worker gets copies and shared data, never the dialog's members, because these may change
    // or vanish while it runs.
    QThread* worker = QThread::create([bytes = *sourceBytes_, start = start_, sourceOptions, placement, outcome] {
        *outcome = computePreview(*bytes, start, sourceOptions, placement);
    });
    // The worker has no parent and deletes itself. As a child of the dialog it would be destroyed
    // with it, and destroying a running QThread ends the program.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With the dialog as context the handler runs on the GUI thread, and not at all once the
    // dialog is gone. If run 3 finishes after another refresh made previewRun_ 4, its outcome is
    // dropped.
    connect(worker, &QThread::finished, this, [this, run, outcome, path = sourcePath_] {
        if (run == previewRun_)
            showPreview(*outcome, path);
    });
    worker->start();
}

void FontImportDialog::showPreview(const Result<ImportResult>& outcome, const QString& path)
{
    if (!outcome) {
        showOutcome(Texts::ImportBrokenSource.arg(QDir::toNativeSeparators(path), QString::fromStdString(outcome.error().message)));
        return;
    }
    // Kept even when glyphs were refused, so that the preview can mark them; the problem text then
    // keeps OK disabled.
    result_ = *outcome;
    const long refused = refusedCount(result_);
    showOutcome(refused > 0 ? Texts::ImportRefused.arg(refused) : QString());
}

// Shows result_ as it stands together with the problem. On a failure that is the start font
// without notes, as refresh() left it.
void FontImportDialog::showOutcome(const QString& problem)
{
    shownRun_ = previewRun_;
    std::array<bool, GlyphCount> refused{};
    notes_->clear();
    for (const GlyphNote& note : result_.Notes) {
        auto* item = new QListWidgetItem(QString::fromStdString(describeNote(note)), notes_);
        if (note.Kind == GlyphNoteKind::Refused) {
            // Notes carry character codes and the array counts from 0: a note with code FirstCode
            // + 3 marks entry 3.
            refused[std::size_t(note.Code - FirstCode)] = true;
            item->setForeground(ProblemColour);
        }
    }
    preview_->showGlyphs(result_.Font.FontTable(), result_.Font.FontHeight(), refused);
    // A source that cannot be used is said in the notes too, where the glyphs' notes would be;
    // the prompt to choose one is not a note.
    if (!problem.isEmpty() && result_.Notes.empty() && problem != Texts::ImportNoSource) {
        auto* item = new QListWidgetItem(problem, notes_);
        item->setForeground(ProblemColour);
    }
    // The problem text alone decides about OK: an empty one enables it, and so lets accept()
    // through.
    problem_->setText(problem);
    okButton()->setEnabled(problem.isEmpty());
    emit previewShown();
}
