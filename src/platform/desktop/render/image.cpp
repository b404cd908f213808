/*
 * Encodes pictures as PNG through libpng's simplified interface, and prepares pixels for drawing.
 * Premultiplying comes before halving where both are used, so that transparent texels add no
 * colour to the mean.
 */
#include "platform/desktop/render/image.h"

#include <png.h>

#include <fstream>

#include "platform/error.h"

namespace zephlin {
namespace {

// Rounds to the nearest: 200 at alpha 128 is 25727 / 255, which gives 100.
std::uint8_t scaled(int channel, int alpha) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); }

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto of = [&](std::uint8_t Pixel::*channel) {
    return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
  };
  return {of(&Pixel::red), of(&Pixel::green), of(&Pixel::blue), of(&Pixel::alpha)};
}

}  // namespace

std::string encodePng(const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the encoded size; writing replaces it with the real one, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
    fail("cannot encode a picture: ", png.message);
  bytes.resize(size);
  return bytes;
}

void savePng(const Image& image, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // Flushed before the check, so that an error in writing the last buffered bytes is noticed too.
  if (!(std::ofstream(file, std::ios::binary) << encodePng(image)).flush()) fail(file.string(), ": cannot be written");
}

void premultiply(std::span<Pixel> pixels) {
  for (Pixel& p : pixels)
    if (p.alpha != 255) p = {scaled(p.red, p.alpha), scaled(p.green, p.alpha), scaled(p.blue, p.alpha), p.alpha};
}

Image halved(const Image& image) {
  // An odd side loses its last column or row: 5 becomes 2.
  Image half(image.width / 2, image.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &image.at(0, 2 * y);
    const Pixel* lower = &image.at(0, 2 * y + 1);
    for (int x = 0; x < half.width; ++x)
      half.at(x, y) = mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
  }
  return half;
}

}  // namespace zephlin
