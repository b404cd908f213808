#include "platform/desktop/render/atlas.h"

#include "platform/graphics/fonts.h"

namespace zephlin {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
/// A sprite beyond either limit has a page of its own.
constexpr int kLongestSharedSide = kFirstSide / 2;
constexpr long kMostSharedTexels = kFirstSide * kFirstSide / 10;
/// Of a strip beyond this, a set of backdrops say, only the frames that are drawn are kept.
constexpr long kMostTexelsAtOnce = kFirstSide * kFirstSide * 3 / 4;
/// A page that is full again so soon is too small for what is on screen.
constexpr long kCrowdedFrames = 30;
constexpr long kFramesToKeepLarge = 120;

std::uint64_t packed(const GlyphKey& key) {
  return std::uint64_t{key.code} << 32 | key.font << 24 | key.emWidth << 12 | key.emHeight;
}

}  // namespace

Atlas::Atlas(const Assets& assets, Batch& batch) : assets_(&assets), batch_(&batch), shared_(kFirstSide, kFirstSide) {
  for (const SpriteInfo& sprite : assets.sprites()) frames_.emplace_back(sprite.frames);
}

Region Atlas::sprite(int sprite, int frame) {
  if (frames_[sprite][frame].texture == 0) load(sprite, frame);
  const Region region = frames_[sprite][frame];
  for (OwnPage& own : ownPages_)
    if (own.page.holds(region)) own.lastUsed = frame_;
  return region;
}

void Atlas::load(int sprite, int frame) {
  const SpriteInfo& info = assets_->sprites()[sprite];
  const std::string file = assets_->folder() + "/sprites/" + info.name + ".png";
  Image strip = loadPng(file);
  if (strip.width % info.frames != 0) fail(file, ": does not divide into its frames");
  premultiply(strip);
  const int width = strip.width / info.frames;
  const long texels = long{Page::cellSide(width)} * Page::cellSide(strip.height) * info.frames;
  if (texels > kMostTexelsAtOnce)
    giveOwnPage(strip, width, frame, 1, frames_[sprite]);
  else if (texels > kMostSharedTexels || std::max(width, strip.height) > kLongestSharedSide)
    giveOwnPage(strip, width, 0, info.frames, frames_[sprite]);
  else
    frames_[sprite] = share(strip, info.frames);
}

void Atlas::giveOwnPage(const Image& strip, int frameWidth, int first, int count, std::vector<Region>& regions) {
  const int cellWidth = Page::cellSide(frameWidth);
  const int columns = std::clamp(kLargestSide / cellWidth, 1, count);
  const int rows = (count + columns - 1) / columns;
  Page page(columns * cellWidth, rows * Page::cellSide(strip.height));
  for (int frame = first; frame < first + count; ++frame)
    regions[frame] = page.add({strip, frame * frameWidth, frameWidth}).value();
  ownPages_.push_back({std::move(page), frame_});
}

void Atlas::forget(const Page& page) {
  for (std::vector<Region>& frames : frames_)
    std::ranges::replace_if(
        frames, [&page](const Region& region) { return page.holds(region); }, Region{});
}

std::vector<Region> Atlas::share(const Image& strip, int frames) {
  std::vector<Region> regions;
  const int width = strip.width / frames;
  while (std::ssize(regions) < frames) {
    if (const auto region = shared_.add({strip, static_cast<int>(regions.size()) * width, width})) {
      regions.push_back(*region);
    } else {
      makeRoom();
      regions.clear();
    }
  }
  return regions;
}

void Atlas::makeRoom() {
  batch_->flush();
  forget(shared_);
  glyphs_.clear();
  white_.reset();
  shared_.clear();
  if (lastEmptied_ && frame_ - *lastEmptied_ < kCrowdedFrames) shared_ = Page(kLargestSide, kLargestSide);
  lastEmptied_ = frame_;
}

PlacedGlyph Atlas::glyph(const GlyphKey& key) {
  if (const auto found = glyphs_.find(packed(key)); found != glyphs_.end()) return found->second;
  Typeface& own = typeface(assets_->fonts().all()[key.font].file);
  Typeface& face = own.has(key.code) ? own : typeface("fallback.ttf");
  const auto [image, left, top] = face.draw(key.code, key.emWidth, key.emHeight);
  const Rect area = Rect{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)}.moved({left, top});
  const PlacedGlyph placed{share(image, 1).front(), area};
  return glyphs_[packed(key)] = placed;
}

Typeface& Atlas::typeface(const std::string& file) {
  return typefaces_.try_emplace(file, assets_->folder() + "/fonts/" + file).first->second;
}

Region Atlas::white() {
  if (!white_) white_ = share(Image(1, 1, {255, 255, 255, 255}), 1).front();
  return *white_;
}

void Atlas::endFrame() {
  ++frame_;
  std::erase_if(ownPages_, [this](const OwnPage& own) {
    const bool unused = frame_ - own.lastUsed > kFramesToKeepLarge;
    if (unused) forget(own.page);
    return unused;
  });
}

}  // namespace zephlin
