/*
 * Lets the user pick a sample from a file or from the installed fonts, with a pixel size and a
 * baseline. The widgets hold the state: sourceFile works out the path from the ticked source, and
 * both choice and showReady ask it, so they agree on what counts as chosen. OK and the no-sample
 * button both accept the dialog, and none_ tells them apart. After a cancel choice still answers
 * from the fields, so the dialog's result has to be checked first.
 */
#include "TracingSampleDialog.h"

#include "FileDialogSetUp.h"
#include "Texts.h"
#include "FontFormat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TracingSampleDialog::TracingSampleDialog(const std::optional<TracingSampleChoice>& current, const QString& folder,
                                         QWidget* parent)
    : QDialog(parent), installed_(listInstalledFonts()), folder_(folder)
{
    setWindowTitle(Texts::TracingSampleTitle);
    auto* grid = new QGridLayout;
    fromFile_ = new QRadioButton(Texts::ImportFromFile, this);
    fileField_ = new QLineEdit(this);
    fileField_->setReadOnly(true);
    fileField_->setPlaceholderText(Texts::ImportNoFile);
    chooseFile_ = new QPushButton(Texts::ImportChoose, this);
    fromInstalled_ = new QRadioButton(Texts::ImportFromInstalled, this);
    installedBox_ = new QComboBox(this);
    installedBox_->setPlaceholderText(Texts::ImportChooseInstalled);
    installedBox_->setMaxVisibleItems(20);
    for (const InstalledFont& font : installed_)
        installedBox_->addItem(font.label());
    // With index -1 the installed source has no file yet. It is set before the signal is connected
    // below, so it does not tick the installed button.
    installedBox_->setCurrentIndex(-1);
    pixelSize_ = new QSpinBox(this);
    pixelSize_->setRange(1, 64);
    pixelSize_->setValue(current ? current->PixelSize : 16);
    baseline_ = new QSpinBox(this);
    baseline_->setRange(0, MaxFontHeight);
    // The special text is shown in place of the minimum, 0, which TracingSample::read takes as no
    // baseline given.
    baseline_->setSpecialValueText(Texts::ImportSourceHeight);
    baseline_->setValue(current ? current->Baseline : 0);
    grid->addWidget(fromFile_, 0, 0);
    grid->addWidget(fileField_, 0, 1);
    grid->addWidget(chooseFile_, 0, 2);
    grid->addWidget(fromInstalled_, 1, 0);
    grid->addWidget(installedBox_, 1, 1, 1, 2);
    grid->addWidget(new QLabel(Texts::ImportPixelSize, this), 2, 0);
    grid->addWidget(pixelSize_, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(Texts::ImportBaseline, this), 3, 0);
    grid->addWidget(baseline_, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    fromFile_->setChecked(true);
    // A choice keeps only a path, so a sample that was picked as an installed font comes back here
    // as a file.
    if (current) {
        chosenFile_ = current->File;
        fileField_->setText(QDir::toNativeSeparators(chosenFile_));
    }

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(Texts::OkAnswer, QDialogButtonBox::AcceptRole);
    noSample_ = buttons->addButton(Texts::NoTracingSample, QDialogButtonBox::ResetRole);
    buttons->addButton(Texts::CancelAnswer, QDialogButtonBox::RejectRole);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(noSample_, &QPushButton::clicked, this, [this] {
        // Set before accept, so that choice already answers none to whoever hears the dialog
        // finish.
        none_ = true;
        QDialog::accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(chooseFile_, &QPushButton::clicked, this, &TracingSampleDialog::chooseFile);
    // Watching one radio button is enough: the two share a parent and exclude each other, so a
    // switch either way toggles this one.
    connect(fromFile_, &QRadioButton::toggled, this, &TracingSampleDialog::showReady);
    connect(installedBox_, &QComboBox::currentIndexChanged, this, [this] {
        fromInstalled_->setChecked(true);
        showReady();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    showReady();
}

std::optional<TracingSampleChoice> TracingSampleDialog::choice() const
{
    if (none_ || sourceFile().isEmpty())
        return std::nullopt;
    return TracingSampleChoice{sourceFile(), pixelSize_->value(), baseline_->value()};
}

void TracingSampleDialog::chooseFile()
{
    QFileDialog dialog(this);
    setUpFileDialog(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog.setNameFilters({Texts::ImportFontFilter, Texts::AllFilesFilter});
    dialog.setDirectory(chosenFile_.isEmpty() ? folder_ : QFileInfo(chosenFile_).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    chosenFile_ = dialog.selectedFiles().constFirst();
    fileField_->setText(QDir::toNativeSeparators(chosenFile_));
    fromFile_->setChecked(true);
    // Called outright because toggled is not emitted when the file button was ticked already.
    showReady();
}

QString TracingSampleDialog::sourceFile() const
{
    if (fromFile_->isChecked())
        return chosenFile_;
    const int index = installedBox_->currentIndex();
    // The rows were added in the order of installed_, so one index serves both. The pixel size is
    // passed along because the font picks its file by it.
    return index >= 0 ? installed_[std::size_t(index)].fileFor(pixelSize_->value()) : QString();
}

void TracingSampleDialog::showReady()
{
    ok_->setEnabled(!sourceFile().isEmpty());
}
