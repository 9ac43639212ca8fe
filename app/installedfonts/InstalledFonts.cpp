/*
 * Gives a font entry its label and its file for a pixel size, and puts lists in label order. It
 * also turns a Windows font file into such an entry, gathering its faces' heights as strikes that
 * all name the one file. The label and the choice by size then read those strikes.
 */
#include "InstalledFonts.h"

#include "SourceFaces.h"
#include "SystemPath.h"
#include "TextForm.h"
#include "FontFile.h"

#include <QCollator>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

QString InstalledFont::label() const
{
    QString text = Style.isEmpty() ? Family : Family + QLatin1Char(' ') + Style;
    if (Scalable || Strikes.empty())
        return text;
    QStringList sizes;
    for (const Strike& strike : Strikes)
        sizes << QString::number(strike.PixelSize);
    return text + QStringLiteral(" (") + sizes.join(QStringLiteral(", ")) + QStringLiteral(" px)");
}

QString InstalledFont::fileFor(int pixelSize) const
{
    if (Scalable || Strikes.empty())
        return File;
    const auto nearest = std::min_element(Strikes.begin(), Strikes.end(), [pixelSize](const Strike& a, const Strike& b) {
        return std::abs(a.PixelSize - pixelSize) < std::abs(b.PixelSize - pixelSize);
    });
    return nearest->File;
}

std::optional<InstalledFont> windowsFontFile(const QString& file)
{
    const auto bytes = readNamedFile(file, MaxTextFormSize);
    if (!bytes)
        return std::nullopt;
    const auto faces = listSourceFaces(bytes->bytes);
    if (!faces || faces->empty())
        return std::nullopt;
    InstalledFont font{QString::fromStdString(faces->front().Family), QString::fromStdString(faces->front().Style), false,
                       file, {}};
    // A face without Windows data counts as height 0 and is passed over, and a repeated height
    // adds nothing: 16, 13, 16 and 0 leave 16 and 13.
    for (const SourceFace& face : *faces) {
        const int height = face.Windows ? face.Windows->PixelHeight : 0;
        const bool known = std::any_of(font.Strikes.begin(), font.Strikes.end(),
                                       [height](const InstalledFont::Strike& strike) { return strike.PixelSize == height; });
        if (height > 0 && !known)
            font.Strikes.push_back({height, file});
    }
    if (font.Strikes.empty())
        return std::nullopt;
    // Faces may come in any order, while fileFor() needs smallest first to settle ties on the
    // smaller size.
    std::sort(font.Strikes.begin(), font.Strikes.end(),
              [](const InstalledFont::Strike& a, const InstalledFont::Strike& b) { return a.PixelSize < b.PixelSize; });
    return font;
}

void sortByLabel(std::vector<InstalledFont>& fonts)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so entries whose labels compare equal, such as those differing only in case, keep
    // their order.
    std::stable_sort(fonts.begin(), fonts.end(), [&collator](const InstalledFont& a, const InstalledFont& b) {
        return collator.compare(a.label(), b.label()) < 0;
    });
}
