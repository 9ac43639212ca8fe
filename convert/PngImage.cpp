/*
 * Makes, enlarges, writes and reads 8-bit grey pictures in memory, using libpng's simplified
 * png_image interface for the PNG side. Reading goes in two steps, header then pixels, and the
 * size checks sit between them, so a refused picture never gets a pixel buffer. Failures come back
 * as Results carrying libpng's own message.
 */
#include "PngImage.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

std::unexpected<Error> readFailure(const png_image& image)
{
    return failure(Reason::words("cannot be read as a PNG image: %1", std::string(image.message)));
}

std::unexpected<Error> writeFailure(const png_image& image)
{
    return failure(Reason::words("libpng cannot write the image: %1", std::string(image.message)));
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

GrayImage scaledImage(GrayImage image, int scale)
{
    if (scale == 1)
        return image;
    // The products are plain ints, so the caller must keep the enlarged sides within range.
    GrayImage scaled = whiteImage(image.Width * scale, image.Height * scale);
    const auto rowLength = std::ptrdiff_t(scaled.Width);
    auto out = scaled.Pixels.begin();
    for (int y = 0; y < image.Height; ++y) {
        // Each source row is widened once and then copied whole below itself: at scale 3, the
        // pixels A B become AAABBB, followed by two copies of that row.
        const auto row = out;
        for (int x = 0; x < image.Width; ++x)
            out = std::fill_n(out, scale, image.at(x, y));
        for (int copy = 1; copy < scale; ++copy)
            out = std::copy(row, row + rowLength, out);
    }
    return scaled;
}

Result<void> pictureSizeProblem(std::int64_t width, std::int64_t height)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    // The sides are checked first, which also keeps the product below from overflowing. 8192 x
    // 8192 is exactly the limit and passes; 8193 x 8192 does not.
    if (width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX)
        return failure(Reason::words("a picture of %1 is larger than PNG allows (%2 x %3 at most)",
                                     size, PNG_USER_WIDTH_MAX, PNG_USER_HEIGHT_MAX));
    if (width * height > MaxPicturePixels)
        return failure(Reason::words("a picture of %1 has more than the %2 pixels (64 Mi) that a picture may take in "
                                     "memory", size, MaxPicturePixels));
    return {};
}

Result<std::vector<std::uint8_t>> encodePng(const GrayImage& source)
{
    png_image image;
    // libpng needs the structure zeroed, its opaque pointer above all, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(source.Width);
    image.height = png_uint_32(source.Height);
    image.format = PNG_FORMAT_GRAY;

    // Compressed once into room for the worst case; the room is left uninitialised, so only the
    // pages the PNG fills are ever touched.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto room = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    // Going in, size is the room there is; coming out, it is the bytes written, and only those are
    // copied below. The row stride of 0 means rows packed without gaps, as Pixels holds them.
    if (!png_image_write_to_memory(&image, room.get(), &size, 0, source.Pixels.data(), 0, nullptr))
        return writeFailure(image);
    return std::vector<std::uint8_t>(room.get(), room.get() + size);
}

Result<GrayImage> decodePng(std::span<const std::uint8_t> bytes, const PngSizeCheck& checkSize)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return readFailure(image);

    // Between the two reading steps libpng holds state that must be freed when the reading is
    // given up. A failed begin, and the finishing call whether it succeeds or not, free it
    // themselves.
    const auto refuse = [&image](std::string reason) {
        png_image_free(&image);
        return failure(std::move(reason));
    };
    // Comes before the casts to int below, which rely on the sides being bounded.
    if (!pictureSizeProblem(image.width, image.height))
        return refuse("is " + std::to_string(image.width) + " x " + std::to_string(image.height)
                      + " pixels, too large a picture");
    if (auto fits = checkSize(int(image.width), int(image.height)); !fits)
        return refuse(fits.error().message);

    // The first step filled in the file's own format; replacing it here asks for conversion to one
    // grey byte per pixel, the layout gray.Pixels is sized for.
    image.format = PNG_FORMAT_GRAY;
    GrayImage gray = whiteImage(int(image.width), int(image.height));
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, gray.Pixels.data(), 0, nullptr))
        return readFailure(image);
    return gray;
}
