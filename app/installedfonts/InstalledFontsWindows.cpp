// The installed fonts on Windows, which has no fontconfig: the font files of the system's and the
// user's font folders, each named as Qt's font database reads it, and Windows's own bitmap fonts
// (.fon) as the import reads them, each with a strike for each of its faces' sizes.
#include "InstalledFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <set>

namespace {

QStringList fontFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    // Fonts installed for one user only (Windows 10 and later).
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!local.isEmpty())
        folders << local + QStringLiteral("/Microsoft/Windows/Fonts");
    folders.removeDuplicates();
    return folders;
}

// Family and style of the file's first face, as Qt's font database reads them; nothing for a
// file it cannot read.
std::optional<InstalledFont> fontOf(const QString& file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty() || families.front().isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    // The file's own style where Qt reads it; else the family's style, when it has only one.
    const QRawFont raw(file, 16);
    QString style = raw.isValid() ? raw.styleName() : QString();
    if (style.isEmpty()) {
        const QStringList styles = QFontDatabase::styles(families.front());
        if (styles.size() == 1)
            style = styles.front();
    }
    QFontDatabase::removeApplicationFont(id);
    return InstalledFont {families.front(), style, true, file, {}};
}

} // namespace

std::vector<InstalledFont> listInstalledFonts()
{
    const QStringList kinds {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc"),
                             QStringLiteral("*.otc"), QStringLiteral("*.fon")};
    std::vector<InstalledFont> list;
    std::set<std::pair<QString, QString>> seen;
    for (const QString& folder : fontFolders()) {
        const QFileInfoList files = QDir(folder).entryInfoList(kinds, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            const bool windowsBitmaps = file.suffix().compare(QStringLiteral("fon"), Qt::CaseInsensitive) == 0;
            auto font = windowsBitmaps ? windowsFontFile(file.absoluteFilePath()) : fontOf(file.absoluteFilePath());
            // The first of two files with one family and style: the system's before the user's.
            if (font && seen.insert({font->Family, font->Style}).second)
                list.push_back(std::move(*font));
        }
    }
    sortByLabel(list);
    return list;
}
