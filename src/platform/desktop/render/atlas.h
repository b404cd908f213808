#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/desktop/render/batch.h"
#include "platform/desktop/render/page.h"
#include "platform/desktop/render/typeface.h"

namespace zephlin {

/// A character of a font, at so many texels to the em.
struct GlyphKey {
  int font;
  char32_t code;
  int emWidth;
  int emHeight;
};

struct PlacedGlyph {
  Region region;
  Rect area;  ///< In texels, from the middle of the character's advance on the baseline.
};

/// Every texture, loaded on first use. Glyphs, shapes and all but the largest sprites share one page, so they batch
/// in any order. A full page is emptied and refills with what is still in use, so what is returned is for use at once.
class Atlas {
 public:
  Atlas(const Assets& assets, Batch& batch);

  Region sprite(int sprite, int frame);
  PlacedGlyph glyph(const GlyphKey& key);
  /// Plain white, for shapes.
  Region white();

  void endFrame();

 private:
  /// Holds a large sprite until it has not been drawn for a while.
  struct OwnPage {
    Page page;
    long lastUsed;
  };

  void load(int sprite, int frame);
  std::vector<Region> giveOwnPage(const Strip& strip, int levels);
  void dropOwnPagesUnusedSince(long frame);
  void forget(const Page& page);
  Region share(const Strip& picture);
  void beginScene();
  void emptyShared();
  void replaceShared(std::pair<int, int> size);
  void makeRoom();
  Typeface& typeface(const std::string& file);

  const Assets* assets_;
  Batch* batch_;
  std::optional<Page> shared_;
  std::vector<std::vector<Region>> frames_;  ///< By sprite; without a texture while not loaded.
  std::vector<OwnPage> ownPages_;
  std::unordered_map<std::uint64_t, PlacedGlyph> glyphs_;
  std::optional<Region> white_;
  std::map<std::string, Typeface> typefaces_;
  long frame_ = 0;
  std::optional<long> lastEmptied_;
};

}  // namespace zephlin
