#include "platform/desktop/render/atlas.h"

#include "platform/graphics/fonts.h"

namespace zephlin {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
/// Sprites beyond either limit have a page for each frame.
constexpr int kLongestSharedSide = kFirstSide / 2;
constexpr long kMostSharedTexels = kFirstSide * kFirstSide / 10;
/// A page that is full again so soon is too small for what is on screen.
constexpr long kCrowdedFrames = 30;
constexpr long kFramesToKeepLarge = 120;

bool isLarge(const Image& strip, int frames) {
  const long width = Page::cellSide(strip.width / frames);
  const long height = Page::cellSide(strip.height);
  return std::max(width, height) > kLongestSharedSide || width * height * frames > kMostSharedTexels;
}

ImageSlice frameOf(const Image& strip, int frames, int frame) {
  const int width = strip.width / frames;
  return {strip, frame * width, width};
}

std::uint64_t packed(const GlyphKey& key) {
  return std::uint64_t{key.code} << 32 | key.font << 24 | key.emWidth << 12 | key.emHeight;
}

}  // namespace

Atlas::Atlas(const Assets& assets, Batch& batch)
    : assets_(&assets), batch_(&batch), shared_(kFirstSide, kFirstSide), frames_(assets.sprites().size()) {}

Region Atlas::sprite(int sprite, int frame) {
  if (frames_[sprite].empty()) load(sprite);
  const Region region = frames_[sprite][frame];
  if (!shared_.holds(region)) large_.at(sprite).lastUsed = frame_;
  return region;
}

void Atlas::load(int sprite) {
  const SpriteInfo& info = assets_->sprites()[sprite];
  const std::string file = assets_->folder() + "/sprites/" + info.name + ".png";
  Image strip = loadPng(file);
  if (strip.width % info.frames != 0) fail(file, ": does not divide into its frames");
  premultiply(strip);
  if (isLarge(strip, info.frames))
    loadLarge(sprite, strip, info.frames);
  else
    frames_[sprite] = share(strip, info.frames);
}

void Atlas::loadLarge(int sprite, const Image& strip, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    const ImageSlice slice = frameOf(strip, frames, frame);
    Page& page = large_[sprite].pages.emplace_back(Page::cellSide(slice.width), Page::cellSide(strip.height));
    frames_[sprite].push_back(page.add(slice).value());
  }
}

std::vector<Region> Atlas::share(const Image& strip, int frames) {
  std::vector<Region> regions;
  while (std::ssize(regions) < frames) {
    if (const auto region = shared_.add(frameOf(strip, frames, static_cast<int>(regions.size())))) {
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
  for (std::vector<Region>& frames : frames_)
    if (!frames.empty() && shared_.holds(frames.front())) frames.clear();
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
  std::erase_if(large_, [this](const auto& entry) {
    const bool unused = frame_ - entry.second.lastUsed > kFramesToKeepLarge;
    if (unused) frames_[entry.first].clear();
    return unused;
  });
}

}  // namespace zephlin
