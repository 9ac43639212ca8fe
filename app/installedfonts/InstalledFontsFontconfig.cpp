// The installed fonts as fontconfig lists them; InstalledFontsWindows.cpp lists them on Windows.
#include "InstalledFonts.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

template <typename T, void (*Destroy)(T*)>
struct Deleter {
    void operator()(T* object) const { Destroy(object); }
};
using ConfigPtr = std::unique_ptr<FcConfig, Deleter<FcConfig, FcConfigDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;

// The system's own configuration (its folders, caches and aliases), with bitmap fonts accepted
// even where it rejects them: an accepted pattern wins over a rejected one.
ConfigPtr configurationWithBitmaps()
{
    ConfigPtr config(FcConfigCreate());
    if (!config)
        return nullptr;
    FcChar8* systemFile = FcConfigFilename(nullptr);
    if (!systemFile)
        return nullptr;
    const QByteArray xml = QByteArrayLiteral("<fontconfig><include ignore_missing=\"yes\">")
        + QString::fromUtf8(reinterpret_cast<const char*>(systemFile)).toHtmlEscaped().toUtf8()
        + QByteArrayLiteral("</include><selectfont><acceptfont><pattern><patelt name=\"scalable\"><bool>false</bool>"
                            "</patelt></pattern></acceptfont></selectfont></fontconfig>");
    FcStrFree(systemFile);
    if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse)
        || !FcConfigBuildFonts(config.get()))
        return nullptr;
    return config;
}

QString stringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

int characterCount(FcPattern* pattern)
{
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch)
        return 0;
    return int(FcCharSetCount(characters));
}

// A file found for one family and style at one size (0 for a scalable font).
struct Candidate {
    QString File;
    int Characters = 0;
};

// Of several files with the same name and size (a font in full and cut to one code page), the
// one with the most characters; of equals, the first by name.
bool better(const Candidate& a, const Candidate& b)
{
    return a.Characters != b.Characters ? a.Characters > b.Characters : a.File < b.File;
}

struct Key {
    QString Family, Style;
    bool Scalable;
    bool operator<(const Key& other) const
    {
        return std::tie(Family, Style, Scalable) < std::tie(other.Family, other.Style, other.Scalable);
    }
};

} // namespace

std::vector<InstalledFont> listInstalledFonts()
{
    const ConfigPtr config = configurationWithBitmaps();
    if (!config)
        return {};
    const PatternPtr all(FcPatternCreate());
    const ObjectSetPtr objects(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_SCALABLE, FC_PIXEL_SIZE, FC_CHARSET, nullptr));
    const FontSetPtr found(FcFontList(config.get(), all.get(), objects.get()));
    if (!found)
        return {};

    // For each family and style: the best file at each size.
    std::map<Key, std::map<int, Candidate>> fonts;
    for (int i = 0; i < found->nfont; ++i) {
        FcPattern* font = found->fonts[i];
        int index = 0;
        if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch && index != 0)
            continue;
        FcBool scalable = FcFalse;
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        double pixelSize = 0;
        const bool sized = FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixelSize) == FcResultMatch;
        const Key key{stringOf(font, FC_FAMILY), stringOf(font, FC_STYLE), scalable == FcTrue};
        const Candidate candidate{stringOf(font, FC_FILE), characterCount(font)};
        if (key.Family.isEmpty() || candidate.File.isEmpty())
            continue;
        const int size = key.Scalable || !sized ? 0 : int(pixelSize + 0.5);
        auto& sizes = fonts[key];
        const auto known = sizes.find(size);
        if (known == sizes.end() || better(candidate, known->second))
            sizes[size] = candidate;
    }

    std::vector<InstalledFont> list;
    for (const auto& [key, sizes] : fonts) {
        InstalledFont entry{key.Family, key.Style, key.Scalable, {}, {}};
        for (const auto& [size, candidate] : sizes) {
            if (size == 0)
                entry.File = candidate.File;
            else
                entry.Strikes.push_back({size, candidate.File});
        }
        if (entry.File.isEmpty())
            entry.File = entry.Strikes.front().File;
        list.push_back(std::move(entry));
    }
    sortByLabel(list);
    return list;
}
