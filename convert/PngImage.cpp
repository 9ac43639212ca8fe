#include "convert/PngImage.h"

#include <png.h>

#include <cstring>
#include <limits>

namespace {

// Bounds what a decoded picture may cost in memory, whatever its header claims.
constexpr std::size_t MaxPixels = 64u * 1024u * 1024u;

std::string readFailure(const png_image& image)
{
    return std::string("cannot be read as a PNG image: ") + image.message;
}

std::string writeFailure(const png_image& image)
{
    return std::string("libpng cannot write the image: ") + image.message;
}

} // namespace

GrayImage whiteImage(int width, int height)
{
    GrayImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(std::size_t(width) * std::size_t(height), 255);
    return image;
}

std::variant<std::vector<std::uint8_t>, std::string> encodePng(const GrayImage& source)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(source.Width);
    image.height = png_uint_32(source.Height);
    image.format = PNG_FORMAT_GRAY;

    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, source.Pixels.data(), 0, nullptr))
        return writeFailure(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.Pixels.data(), 0, nullptr))
        return writeFailure(image);
    bytes.resize(size);
    return bytes;
}

std::variant<GrayImage, std::string> decodePng(std::span<const std::uint8_t> bytes, const PngSizeCheck& checkSize)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return readFailure(image);

    const auto refuse = [&image](std::string reason) {
        png_image_free(&image);
        return reason;
    };
    if (image.width > std::size_t(std::numeric_limits<int>::max()) || image.height > std::size_t(std::numeric_limits<int>::max())
        || std::size_t(image.width) * image.height > MaxPixels)
        return refuse("is " + std::to_string(image.width) + " x " + std::to_string(image.height)
                      + " pixels, too large a picture");
    if (auto reason = checkSize(int(image.width), int(image.height)))
        return refuse(*reason);

    image.format = PNG_FORMAT_GRAY;
    GrayImage gray = whiteImage(int(image.width), int(image.height));
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, gray.Pixels.data(), 0, nullptr))
        return readFailure(image);
    return gray;
}
