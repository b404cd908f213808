#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/render/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zephlin {

/// A character in premultiplied white, inside a clear margin. Distances are in texels.
struct GlyphImage {
  Image image;
  /// The image's top left corner from the middle of the character's advance, on the baseline.
  float left = 0;
  float top = 0;
};

/// A font file, from which characters are drawn at any size.
class Typeface {
 public:
  /// Throws, naming the file, when it is missing or damaged.
  explicit Typeface(const std::filesystem::path& file);

  bool has(char32_t code) const;
  /// `emWidth` and `emHeight` are the texels to the em along each axis.
  GlyphImage draw(char32_t code, int emWidth, int emHeight);

 private:
  struct Close {
    void operator()(FT_LibraryRec_* library) const;
  };

  std::unique_ptr<FT_LibraryRec_, Close> library_;
  /// Ends with the library.
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace zephlin
