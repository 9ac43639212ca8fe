/*
 * Opens the faces of a font held in memory, picks the one an import takes, and describes a font's
 * faces as text or JSON. openSourceFace and listSourceFaces both start at firstFace, which opens
 * face 0 and learns the count, and then get faces by index from faceOf, which hands over the open
 * one for 0 and opens the others afresh. The two formatting functions work on plain SourceFace
 * records and need no open face.
 */
#include "SourceFaces.h"

#include "Unicode.h"
#include "Utf8.h"

#include <cstdlib>
#include <optional>

namespace {

// A name as the font gives it, in whatever encoding its maker used: what is not UTF-8 becomes
// U+FFFD, so that a message or JSON can hold it.
std::string fontName(const char* name)
{
    std::string_view text = name ? name : "";
    std::string shown;
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        shown += decoded ? std::string(text.substr(0, decoded->Length)) : encodeUtf8(U'\uFFFD');
        // A byte that does not decode is dropped alone, so reading picks up again at the very next
        // byte: 41 FF 42 gives "A", U+FFFD, "B".
        text.remove_prefix(decoded ? decoded->Length : 1);
    }
    return shown;
}

Result<Face> openFace(const FreeTypeLibrary& library, std::span<const std::uint8_t> bytes, long index)
{
    FT_Face face = nullptr;
    // FreeType keeps a pointer to the bytes instead of copying them, so they must stay in place
    // while the face is open.
    if (const FT_Error error = FT_New_Memory_Face(library.get(), bytes.data(), FT_Long(bytes.size()), FT_Long(index), &face))
        return failure(Reason::words("is not a font FreeType can read: %1", freeTypeReason(error)));
    return Face(face);
}

// The file's first face and how many it holds, within the bound. Opening a face reads the whole
// of a BDF or PCF: each face is opened once.
struct FirstFace {
    Face face;
    long count;
};

Result<FirstFace> firstFace(const FreeTypeLibrary& library, std::span<const std::uint8_t> bytes)
{
    auto first = openFace(library, bytes, 0);
    if (!first)
        return std::unexpected(first.error());
    const long count = (*first)->num_faces;
    if (count > MaxSourceFaces)
        return failure(Reason::words("holds %1 faces, more than the %2 this program reads", count, MaxSourceFaces));
    // A count below 1 is taken as 1, since face 0 has just opened: callers can rely on at least
    // one valid index.
    return FirstFace{std::move(*first), std::max(count, 1L)};
}

// Face index of the file, the first one already open.
Result<Face> faceOf(const FreeTypeLibrary& library, std::span<const std::uint8_t> bytes, FirstFace& first, long index)
{
    // The move leaves first without its face, so index 0 may be asked for only once per FirstFace.
    // Its count stays usable.
    if (index == 0)
        return std::move(first.face);
    return openFace(library, bytes, index);
}

Reason facesRange(long count)
{
    return count == 1 ? Reason::words("its one face is 0") : Reason::words("its faces are 0 to %1", count - 1);
}

} // namespace

Result<Face> openSourceFace(const FreeTypeLibrary& library, std::span<const std::uint8_t> bytes, const SourceOptions& options)
{
    auto first = firstFace(library, bytes);
    if (!first)
        return std::unexpected(first.error());
    if (options.Face) {
        if (*options.Face < 0 || *options.Face >= first->count)
            return failure(Reason::words("has no face %1: %2", *options.Face, facesRange(first->count)));
        return faceOf(library, bytes, *first, *options.Face);
    }
    // The faces of a Windows font are its sizes: the one nearest the size asked for. Any other
    // kind of font is its first face.
    std::optional<Face> nearest;
    long nearestDistance = -1;
    for (long index = 0; index < first->count; ++index) {
        auto face = faceOf(library, bytes, *first, index);
        if (!face)
            return std::unexpected(face.error());
        const auto windows = windowsFaceFacts(face->get());
        // A font of another kind ends the search at index 0, with no further face opened. Should a
        // later face have no Windows facts, the best one so far is returned.
        if (!windows)
            return nearest ? std::move(*nearest) : std::move(*face);
        const long distance = std::labs(long(windows->PixelHeight) - options.PixelSize);
        // Strictly less keeps the earlier of equals: for a PixelSize of 16 and heights 13, 15 and
        // 17 the distances are 3, 1 and 1, and the face of height 15 stays.
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = std::move(*face);
            nearestDistance = distance;
        }
    }
    // Holds a face by now: the count is at least 1, and the first Windows face is taken whatever
    // its distance.
    return std::move(*nearest);
}

Result<std::vector<SourceFace>> listSourceFaces(std::span<const std::uint8_t> bytes)
{
    // Declared before the faces and so destroyed after them: a face must not outlive its FreeType
    // library.
    auto library = FreeTypeLibrary::start();
    if (!library)
        return std::unexpected(library.error());
    auto first = firstFace(*library, bytes);
    if (!first)
        return std::unexpected(first.error());
    std::vector<SourceFace> faces;
    for (long index = 0; index < first->count; ++index) {
        // The face lives for one turn of the loop, so the names and sizes are copied out of it.
        // One face that fails to open fails the whole list.
        auto face = faceOf(*library, bytes, *first, index);
        if (!face)
            return std::unexpected(face.error());
        const FT_Face opened = face->get();
        SourceFace listed;
        listed.Index = int(index);
        listed.Family = fontName(opened->family_name);
        listed.Style = fontName(opened->style_name);
        listed.Scalable = FT_IS_SCALABLE(opened);
        listed.Windows = windowsFaceFacts(opened);
        if (!listed.Windows) {
            // y_ppem is in 64ths of a pixel, and adding 32 before the shift rounds to the nearest
            // whole one: 800 is 12.5 pixels, and (800 + 32) >> 6 is 13.
            for (int strike = 0; strike < opened->num_fixed_sizes; ++strike)
                listed.PixelSizes.push_back(int((opened->available_sizes[strike].y_ppem + 32) >> 6));
        }
        faces.push_back(std::move(listed));
    }
    return faces;
}

std::string formatSourceFaces(const std::string& fileName, const std::string& kind, const std::vector<SourceFace>& faces)
{
    std::string text = fileName + ": " + kind + ", " + std::to_string(faces.size()) + (faces.size() == 1 ? " face\n" : " faces\n");
    for (const SourceFace& face : faces) {
        text += "face " + std::to_string(face.Index) + ": " + face.Family + (face.Style.empty() ? "" : " " + face.Style);
        if (face.Windows) {
            const WindowsFaceFacts& windows = *face.Windows;
            const auto codePage = charsetCodePage(windows.Charset);
            text += ", " + std::to_string(windows.PixelHeight) + " pixels high (ascent " + std::to_string(windows.Ascent)
                + "), " + std::to_string(windows.Points) + " points, " + describeCharset(windows.Charset)
                + (codePage ? ": code page " + std::to_string(*codePage) : ": no known code page") + ", codes "
                + std::to_string(windows.FirstCode) + "-" + std::to_string(windows.LastCode);
        }
        if (face.Scalable)
            text += ", scalable";
        // Sizes of 12 and 14 give ", bitmaps of 12 pixels, 14 pixels"; an empty list adds nothing.
        for (std::size_t i = 0; i < face.PixelSizes.size(); ++i)
            text += (i == 0 ? ", bitmaps of " : ", ") + std::to_string(face.PixelSizes[i]) + " pixels";
        text += '\n';
    }
    return text;
}

nlohmann::json sourceFacesJson(const std::string& fileName, const std::string& kind, const std::vector<SourceFace>& faces)
{
    nlohmann::json list = nlohmann::json::array();
    for (const SourceFace& face : faces) {
        // Stays null for a face without Windows facts, so that a script finds the key in either
        // case.
        nlohmann::json windows = nullptr;
        if (face.Windows) {
            const auto codePage = charsetCodePage(face.Windows->Charset);
            windows = {{"charset", face.Windows->Charset},
                       {"code_page", codePage ? nlohmann::json(*codePage) : nlohmann::json(nullptr)},
                       {"pixel_height", face.Windows->PixelHeight},
                       {"ascent", face.Windows->Ascent},
                       {"points", face.Windows->Points},
                       {"first_code", face.Windows->FirstCode},
                       {"last_code", face.Windows->LastCode}};
        }
        list.push_back({{"face", face.Index}, {"family", face.Family}, {"style", face.Style}, {"scalable", face.Scalable},
                        {"pixel_sizes", face.PixelSizes}, {"windows", windows}});
    }
    return {{"file", fileName}, {"kind", kind}, {"faces", list}};
}
