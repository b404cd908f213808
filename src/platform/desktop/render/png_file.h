#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/desktop/render/image.h"

struct png_struct_def;
struct png_info_def;

namespace zephlin {

/// Reads a picture row by row, so that a large one need never be in memory whole. Whatever is missing or damaged is an
/// `Error` that names the file.
class PngFile {
 public:
  explicit PngFile(std::filesystem::path path);

  int width() const;
  int height() const;
  /// `row` is as long as the picture is wide.
  void readRow(std::span<Pixel> row);

 private:
  struct Decoder {
    Decoder();
    Decoder(Decoder&&) = delete;
    ~Decoder();

    png_struct_def* png;
    png_info_def* info;
  };

  template <class Calls>
  void guarded(Calls calls);

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  Decoder decoder_;
};

Image loadPng(const std::filesystem::path& file);

}  // namespace zephlin
