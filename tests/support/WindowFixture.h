#pragma once

#include "app/TForm1.h"
#include "font/FontDocument.h"
#include "tests/support/DialogDriver.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

// A freshly started editor: the global font document and painting state reset, the window shown,
// and a scratch folder for font files.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString pathOf(const QString& name) const { return folder.filePath(name); }
    // Writes the bytes to a file and loads it through the load button and the open dialog.
    void loadFontFile(const std::vector<std::uint8_t>& bytes, const QString& name = QStringLiteral("FONT.DAT"));
    // Saves through the save button and the save dialog; an empty path cancels the dialog.
    std::shared_ptr<ShownDialog> saveFontFile(const QString& path);
    void clickButton(QWidget* button);
    // Makes the window the active one again after a dialog, as a window manager would, so that its
    // shortcuts work; false when it does not become so.
    bool reactivateWindow();
    QStringList logLines() const;

    // The centre of a matrix cell in matrix coordinates.
    QPoint cellCentre(int row, int col) const;
    // What the matrix and the preview show of one pixel.
    bool matrixShows(int row, int col) const;
    bool previewShows(int row, int col) const;

    QTemporaryDir folder;
    std::unique_ptr<TForm1> window;
};

// A font with recognisable widths and rows: glyph i has width 1 + i % 16 and row r = pattern(i, r).
FontDocument sampleFont(int height, std::size_t trailerSize = 0);
