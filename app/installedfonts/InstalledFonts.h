#pragma once

#include <QString>

#include <optional>
#include <vector>

// A font installed on the system, as fontconfig lists it: one entry for each family and style.
struct InstalledFont {
    // One strike of a bitmap font: its size and the file that holds it.
    struct Strike {
        int PixelSize = 0;
        QString File;
    };

    QString Family;
    QString Style;
    bool Scalable = false;
    // A scalable font's file.
    QString File;
    // A bitmap font's strikes, smallest first; each size once.
    std::vector<Strike> Strikes;

    // "Fixed Regular (13, 15 px)", "DejaVu Sans Bold".
    QString label() const;
    // The file to import at a pixel size: a bitmap font's strike nearest to it (the smaller of two
    // as near), a scalable font's one file.
    QString fileFor(int pixelSize) const;
};

// Every font that the import can read, sorted by family and style. Bitmap fonts are listed too,
// although the desktop's configuration usually hides them from applications: importing them is
// what they are wanted for here. Faces after the first of a collection are left out, since the
// import reads the first face of a file.
std::vector<InstalledFont> listInstalledFonts();

// In the order the lists show: by label, numbers by their value, case ignored.
void sortByLabel(std::vector<InstalledFont>& fonts);

// A Windows font file (.fon) as the import reads it: its first face's family and style, and a
// strike for each face's height, all in the one file, of which the import takes the face nearest
// the size. Nothing for a file it cannot read.
std::optional<InstalledFont> windowsFontFile(const QString& file);
