#pragma once

#include "InstalledFonts.h"
#include "TracingSample.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Образец": the font a canvas traces over, a file of any kind the import reads or an installed
// font, at a pixel size and baseline; or none, with "Без образца".
class TracingSampleDialog : public QDialog {
    Q_OBJECT

public:
    // current: the sample shown now, its settings shown first; folder: where the file dialog opens.
    TracingSampleDialog(const std::optional<TracingSampleChoice>& current, const QString& folder,
                        QWidget* parent = nullptr);

    // After OK the sample chosen, after "Без образца" none.
    std::optional<TracingSampleChoice> choice() const;

    QRadioButton* fileSourceButton() const { return fromFile_; }
    QPushButton* chooseFileButton() const { return chooseFile_; }
    QRadioButton* installedSourceButton() const { return fromInstalled_; }
    QComboBox* installedFontBox() const { return installedBox_; }
    QSpinBox* pixelSizeBox() const { return pixelSize_; }
    QSpinBox* baselineBox() const { return baseline_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* noSampleButton() const { return noSample_; }

private:
    void chooseFile();
    // The file the sample is read from as the settings shown say.
    QString sourceFile() const;
    void showReady();

    std::vector<InstalledFont> installed_;
    QString folder_;
    QString chosenFile_;
    bool none_ = false;
    QRadioButton* fromFile_;
    QLineEdit* fileField_;
    QPushButton* chooseFile_;
    QRadioButton* fromInstalled_;
    QComboBox* installedBox_;
    QSpinBox* pixelSize_;
    QSpinBox* baseline_;
    QPushButton* ok_;
    QPushButton* noSample_;
};
