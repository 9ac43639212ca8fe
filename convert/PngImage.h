#pragma once

#include "Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// An 8-bit grey image, row by row: 0 is black, 255 white.
struct GrayImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    std::uint8_t at(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    void set(int x, int y, std::uint8_t value) { Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)] = value; }
};

GrayImage whiteImage(int width, int height);

// Each pixel a square of scale x scale; at scale 1 the image itself, not a copy.
GrayImage scaledImage(GrayImage image, int scale);

// The most pixels a picture may have, read or made: a bound on memory whatever the input asks.
inline constexpr std::int64_t MaxPicturePixels = 64 * 1024 * 1024;

// Why a picture of this size cannot be made: a side longer than libpng writes or reads, or more
// pixels than MaxPicturePixels. Fine when it can. Asked before anything is allocated.
Result<void> pictureSizeProblem(std::int64_t width, std::int64_t height);

// Both through libpng. Encoding gives an error string only when libpng itself fails.
Result<std::vector<std::uint8_t>> encodePng(const GrayImage& image);

// Any PNG, turned to grey over a white background (so that transparent means off). checkSize
// sees the width and height before any pixel is decoded and may refuse them with a reason.
using PngSizeCheck = std::function<Result<void>(int width, int height)>;
Result<GrayImage> decodePng(std::span<const std::uint8_t> bytes, const PngSizeCheck& checkSize);
