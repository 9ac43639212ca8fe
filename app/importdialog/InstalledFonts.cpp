/*
 * Builds the text a font entry shows in a list, picks the file that serves a pixel size, and sorts
 * entries by that same text, so the order follows what the user reads.
 */
#include "InstalledFonts.h"

#include "Texts.h"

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
    return Texts::InstalledFontSizes.arg(text, sizes.join(QStringLiteral(", ")));
}

QString InstalledFont::fileFor(int pixelSize) const
{
    if (Scalable || Strikes.empty())
        return File;
    // min_element keeps the first of equals and strikes run smallest first: with 13 and 15, a
    // request for 14 gives 13.
    const auto nearest = std::min_element(Strikes.begin(), Strikes.end(), [pixelSize](const Strike& a, const Strike& b) {
        return std::abs(a.PixelSize - pixelSize) < std::abs(b.PixelSize - pixelSize);
    });
    return nearest->File;
}

void sortByLabel(std::vector<InstalledFont>& fonts)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(fonts.begin(), fonts.end(), [&collator](const InstalledFont& a, const InstalledFont& b) {
        return collator.compare(a.label(), b.label()) < 0;
    });
}
