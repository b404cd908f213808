#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zephlin {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Image {
  Image() = default;
  Image(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::span<Pixel> row(int y) { return {&at(0, y), static_cast<std::size_t>(width)}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

std::string encodePng(const Image& image);
/// Makes the file's folder as needed.
void savePng(const Image& image, const std::filesystem::path& file);

void premultiply(std::span<Pixel> pixels);
/// Half the width and height, each pixel the mean of four.
Image halved(const Image& image);

}  // namespace zephlin
