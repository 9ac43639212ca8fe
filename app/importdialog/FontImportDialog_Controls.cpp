// The dialog's controls: where the source comes from, how it is read and placed, and the fit of
// a scalable font's size to the cell.

#include "FontImportDialog.h"

#include "Texts.h"
#include "FontFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>

#include <exception>
#include <memory>
#include <set>

QLabel* FontImportDialog::controlCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Builds the source choice. installed_ must already be filled, since the box takes its items from
// it here, in the same order.
QWidget* FontImportDialog::makeSourceGroup()
{
    auto* group = new QGroupBox(Texts::ImportSourceCaption, this);
    auto* grid = new QGridLayout(group);
    fromFile_ = new QRadioButton(Texts::ImportFromFile, group);
    fileField_ = new QLineEdit(group);
    fileField_->setReadOnly(true);
    fileField_->setPlaceholderText(Texts::ImportNoFile);
    chooseFile_ = new QPushButton(Texts::ImportChoose, group);
    fromInstalled_ = new QRadioButton(Texts::ImportFromInstalled, group);
    installedBox_ = new QComboBox(group);
    installedBox_->setPlaceholderText(Texts::ImportChooseInstalled);
    installedBox_->setMaxVisibleItems(20);
    for (const InstalledFont& installed : installed_)
        installedBox_->addItem(installed.label());
    // No installed font is chosen at first: index -1 is what lets the box show its placeholder.
    installedBox_->setCurrentIndex(-1);
    fileInUse_ = new QLabel(group);
    fileInUse_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grid->addWidget(fromFile_, 0, 0);
    grid->addWidget(fileField_, 0, 1);
    grid->addWidget(chooseFile_, 0, 2);
    grid->addWidget(fromInstalled_, 1, 0);
    grid->addWidget(installedBox_, 1, 1, 1, 2);
    grid->addWidget(fileInUse_, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    fromFile_->setChecked(true);

    // Connected only after the setup above, so that filling the box and checking the first button
    // start no refresh.
    connect(chooseFile_, &QPushButton::clicked, this, &FontImportDialog::chooseSourceFile);
    // One button's toggle is enough: the two radio buttons share a parent and exclude each other,
    // so a switch either way toggles this one once. Connecting both would refresh twice for one
    // switch.
    connect(fromFile_, &QRadioButton::toggled, this, &FontImportDialog::refresh);
    // Picking a font also makes the installed fonts the source. Either branch leads to one
    // refresh: directly when that source is already chosen, otherwise through fromFile_ losing its
    // check.
    connect(installedBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (fromInstalled_->isChecked())
            refresh();
        else
            fromInstalled_->setChecked(true);  // its toggle refreshes
    });
    return group;
}

QWidget* FontImportDialog::makeSettings()
{
    auto* settings = new QWidget(this);
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);

    pixelSize_ = new QSpinBox(settings);
    pixelSize_->setRange(1, 64);
    // The box starts at the reader's own default size, so the two cannot drift apart.
    pixelSize_->setValue(SourceOptions{}.PixelSize);
    fit_ = new QPushButton(Texts::ImportFitSize, settings);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(pixelSize_);
    sizeRow->addWidget(fit_);
    sizeRow->addStretch(1);
    grid->addWidget(controlCaption(Texts::ImportPixelSize, settings), 0, 0);
    grid->addLayout(sizeRow, 0, 1);

    // 0 stands for the source's own height, shown as words rather than a number.
    height_ = new QSpinBox(settings);
    height_->setRange(0, MaxFontHeight);
    height_->setSpecialValueText(Texts::ImportSourceHeight);
    height_->setValue(0);
    grid->addWidget(controlCaption(Texts::ImportHeight, settings), 1, 0);
    // The baseline beside the height: both say where the glyphs' rows go.
    baseline_ = new QSpinBox(settings);
    // The special text shows at the minimum only, so 0 has to stay the lower end of the range;
    // sourceOptions() then leaves the baseline unset.
    baseline_->setRange(0, MaxFontHeight);
    baseline_->setSpecialValueText(Texts::ImportSourceHeight);
    baseline_->setValue(0);
    auto* rowsRow = new QHBoxLayout;
    rowsRow->addWidget(height_);
    rowsRow->addSpacing(12);
    rowsRow->addWidget(controlCaption(Texts::ImportBaseline, settings));
    rowsRow->addWidget(baseline_);
    rowsRow->addStretch(1);
    grid->addLayout(rowsRow, 1, 1);

    mapField_ = new QLineEdit(settings);
    mapField_->setReadOnly(true);
    mapField_->setPlaceholderText(Texts::ImportNoMap);
    chooseMap_ = new QPushButton(Texts::ImportChoose, settings);
    removeMap_ = new QPushButton(Texts::ImportRemoveMap, settings);
    removeMap_->setEnabled(false);
    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(mapField_, 1);
    mapRow->addWidget(chooseMap_);
    mapRow->addWidget(removeMap_);
    grid->addWidget(controlCaption(Texts::ImportMap, settings), 2, 0);
    grid->addLayout(mapRow, 2, 1);

    allGlyphs_ = new QRadioButton(Texts::ImportAllGlyphs, settings);
    // The glyph's index becomes its character code by adding FirstCode. With -1 the sum would name
    // a code before the first glyph, so the line stays empty and the button is disabled below.
    const QString selectedLine = selectedGlyph_ >= 0 ? Texts::glyphLine(FirstCode + selectedGlyph_) : QString();
    selectedOnly_ = new QRadioButton(Texts::ImportSelectedGlyph.arg(selectedLine), settings);
    selectedOnly_->setEnabled(selectedGlyph_ >= 0);
    allGlyphs_->setChecked(true);
    auto* glyphRow = new QHBoxLayout;
    glyphRow->addWidget(allGlyphs_);
    glyphRow->addWidget(selectedOnly_);
    glyphRow->addStretch(1);
    grid->addWidget(controlCaption(Texts::ImportGlyphs, settings), 3, 0);
    grid->addLayout(glyphRow, 3, 1);

    crop_ = new QCheckBox(Texts::ImportCrop, settings);
    grid->addWidget(crop_, 4, 1);
    grid->setColumnStretch(1, 1);

    // The boxes have their starting values by now, so only later changes refresh the preview. The
    // fit button does not refresh at once: showFit() does when the outcome is in.
    connect(pixelSize_, &QSpinBox::valueChanged, this, &FontImportDialog::refresh);
    connect(height_, &QSpinBox::valueChanged, this, &FontImportDialog::refresh);
    connect(baseline_, &QSpinBox::valueChanged, this, &FontImportDialog::refresh);
    connect(fit_, &QPushButton::clicked, this, &FontImportDialog::fitSize);
    connect(chooseMap_, &QPushButton::clicked, this, &FontImportDialog::chooseMapFile);
    connect(removeMap_, &QPushButton::clicked, this, &FontImportDialog::removeMap);
    // As with the source buttons, the toggle of one of the pair reports a switch in both
    // directions.
    connect(allGlyphs_, &QRadioButton::toggled, this, &FontImportDialog::refresh);
    connect(crop_, &QCheckBox::toggled, this, &FontImportDialog::refresh);
    return settings;
}

SourceOptions FontImportDialog::sourceOptions() const
{
    SourceOptions options;
    options.PixelSize = pixelSize_->value();
    options.Map = map_;
    // Only a row from 1 up is passed on; at 0 the option keeps its default, which stands for the
    // font's own baseline.
    if (baseline_->value() > 0)
        options.Baseline = baseline_->value();
    return options;
}

// Options left at their defaults mean the source's own height and all glyphs. With glyph 5
// selected and asked for, Codes holds the single code FirstCode + 5.
PlacementOptions FontImportDialog::placementOptions() const
{
    PlacementOptions placement;
    if (height_->value() > 0)
        placement.Height = height_->value();
    placement.Crop = crop_->isChecked();
    if (selectedOnly_->isChecked() && selectedGlyph_ >= 0)
        placement.Codes = std::set<int>{FirstCode + selectedGlyph_};
    return placement;
}

void FontImportDialog::fitSize()
{
    // A fit under way is not started again; the flag falls in showFit().
    if (fitting_)
        return;
    // Must come before the worker is made: sourceBytes_ is dereferenced there and holds bytes only
    // after a successful read. A failure returns before the flag is set, so the button stays
    // usable.
    if (const auto read = readSource(); !read) {
        showOutcome(QString::fromStdString(read.error().message));
        return;
    }
    fitting_ = true;
    fit_->setEnabled(false);
    problem_->setText(Texts::ImportFitting);
    // Shared by the worker, which writes it, and the finished handler, which reads it, so it lives
    // until both are done with it.
    auto outcome = std::make_shared<Result<FittedSize>>(failure(std::string()));
    // The height shown, or at most 16 rows: the open font's own height does not bind the import.
    QThread* worker = QThread::create([bytes = *sourceBytes_, start = start_, options = sourceOptions(),
                                       placement = placementOptions(), outcome] {
        // The worker uses only its captured copies and no widget. Its share of the bytes keeps
        // them alive if another source is read meanwhile. An exception leaving the thread's
        // function would end the program, so it becomes a failed outcome.
        try {
            *outcome = fitScalableSource(*bytes, options, start, placement);
        } catch (const std::exception& error) {
            *outcome = failure(error.what());
        }
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // With the dialog as context the handler runs on the GUI thread, after the worker has written
    // the outcome, and is dropped if the dialog is destroyed first. Both connections precede
    // start() so that a quick finish is not missed.
    connect(worker, &QThread::finished, this, [this, outcome] { showFit(*outcome); });
    worker->start();
}

void FontImportDialog::showFit(const Result<FittedSize>& outcome)
{
    // The pending state ends on success and failure alike, and fitShown follows in both cases. A
    // failed fit leaves the boxes as they were.
    fitting_ = false;
    fit_->setEnabled(true);
    if (!outcome) {
        problem_->setText(Texts::ImportFitFailed.arg(QString::fromStdString(outcome.error().message)));
        emit fitShown();
        return;
    }
    // The three at once, then one preview of them.
    for (auto [box, value] : {std::pair{pixelSize_, outcome->PixelSize}, std::pair{baseline_, outcome->Baseline},
                              std::pair{height_, outcome->Height}}) {
        // Unblocked, each setValue could start a refresh of its own, the first ones with a new
        // size beside an old baseline or height.
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    // Needed because the blocked boxes reported nothing.
    refresh();
    emit fitShown();
}
