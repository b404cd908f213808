/*
 * Decodes a PNG file with libpng, one row at a time from the top. The constructor reads the header
 * and sets up conversions, so that each row arrives as four bytes a pixel, the layout of `Pixel`.
 * Colours are not premultiplied here.
 */
#include "platform/desktop/render/png_file.h"

#include <png.h>

#include "platform/error.h"

namespace zephlin {

PngFile::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
      info(png_create_info_struct(png)) {}

PngFile::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

/// The library reports an error by jumping out of `calls`, which therefore may hold nothing that has a destructor.
template <class Calls>
void PngFile::guarded(Calls calls) {
  // Set anew for every call, because a jump is valid only while the function that called `setjmp`
  // is still running.
  if (setjmp(png_jmpbuf(decoder_.png))) fail(path_.string(), ": damaged, or not a picture");
  calls(decoder_.png);
}

PngFile::PngFile(std::filesystem::path path)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "rb"), std::fclose) {
  if (!file_) fail(path_.string(), ": cannot be read");
  guarded([this](png_struct* png) {
    png_init_io(png, file_.get());
    png_read_info(png, decoder_.info);
    // Interlaced rows would take several passes, but each row is read once. The error jumps back
    // into `guarded`.
    if (png_get_interlace_type(png, decoder_.info) != PNG_INTERLACE_NONE) png_error(png, "interlaced");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Pictures without alpha become opaque.
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  });
}

int PngFile::width() const { return static_cast<int>(png_get_image_width(decoder_.png, decoder_.info)); }

int PngFile::height() const { return static_cast<int>(png_get_image_height(decoder_.png, decoder_.info)); }

void PngFile::readRow(std::span<Pixel> row) {
  guarded([row](png_struct* png) { png_read_row(png, reinterpret_cast<png_byte*>(row.data()), nullptr); });
}

Image loadPng(const std::filesystem::path& file) {
  PngFile png(file);
  Image image(png.width(), png.height());
  for (int y = 0; y < image.height; ++y) png.readRow(image.row(y));
  return image;
}

}  // namespace zephlin
