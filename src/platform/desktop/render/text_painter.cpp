/*
 * Text is laid out in lines, and each character is fetched from the atlas at a texel size chosen
 * for how large it appears in pixels. The constructor makes that choice once for the whole text;
 * `paint` then walks a pen along each line, and `add` turns a glyph into a tinted quad in the
 * batch. Small upright text is fitted to the rows of pixels, while other text is drawn with more
 * texels than it needs and scaled down.
 */
#include "platform/desktop/render/text_painter.h"

#include "platform/graphics/text_layout.h"
#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

/// In pixels to the em. Upright text of these sizes sits on the rows of pixels.
constexpr double kSmallestFitted = 7;
constexpr double kLargestFitted = 32;
constexpr double kLargestTexels = 256;

/// Between 1.4 and 2 texels to a pixel, in few enough steps that a text which grows does not flood the atlas.
int oversampled(double pixels) {
  // Sizes go up by half powers of two. For 20 pixels, 2 * log2(20) is 8.64, which rounds up to 9
  // and becomes 10, so the em gets 2^5 = 32 texels, or 1.6 to a pixel. Below 2 pixels the size
  // stays at 2 texels, and very large text is magnified from `kLargestTexels`.
  const double step = std::ceil(2 * std::log2(std::max(pixels, 2.0))) + 1;
  return static_cast<int>(std::min(std::exp2(step / 2), kLargestTexels));
}

class TextPainter {
 public:
  TextPainter(const DrawnText& text, const FontInfo& font, const Transform& place)
      : text_(text), font_(font), layout_(font, text.text, text.style), place_(place) {
    // The lengths of the two mapped unit steps are the scales in pixels, so this holds for turned
    // and mirrored text too.
    const Vec2 em{std::hypot(place.across.x, place.across.y) * font.size,
                  std::hypot(place.down.x, place.down.y) * font.size};
    fitted_ = text.style.angle == 0 && em.y >= kSmallestFitted && std::max(em.x, em.y) <= kLargestFitted;
    // Fitted text has two texels across each pixel, which keeps its spacing even.
    emWidth_ = fitted_ ? std::max(2 * static_cast<int>(roundHalfUp(em.x)), 2) : oversampled(em.x);
    // Fitted text has one texel to each row of pixels. An em of 13.4 pixels each way becomes 26
    // texels wide and 13 high.
    emHeight_ = fitted_ ? static_cast<int>(roundHalfUp(em.y)) : oversampled(em.y);
  }

  void paint(Atlas& atlas, Batch& batch) const {
    for (std::size_t line = 0; line < layout_.lines().size(); ++line) {
      Vec2 pen = layout_.lineCorner(line, text_.halign, text_.valign) + Vec2{0, font_.baseline};
      for (std::string_view rest = layout_.lines()[line].text; !rest.empty();) {
        const auto [code, advance] = font_.glyph(takeCharacter(rest));
        // A glyph is placed by the middle of its advance, the point from which its image is
        // measured. A space only moves the pen.
        if (code != U' ') add(atlas.glyph({text_.font, code, emWidth_, emHeight_}), pen + Vec2{advance / 2, 0}, batch);
        pen.x += advance;
      }
    }
  }

 private:
  void add(const PlacedGlyph& glyph, Vec2 middle, Batch& batch) const {
    const Transform texelsToText = Transform::placing(middle, {font_.size / emWidth_, font_.size / emHeight_}, 0);
    Transform texelsToPixels = place_.after(texelsToText);
    // The baseline moves to a whole row and each texel becomes exactly one pixel high. Rounding
    // the em had left it slightly off: 13.4 pixels over 13 texels is 1.03. Taking the sign keeps
    // mirrored text mirrored.
    if (fitted_) {
      texelsToPixels.origin.y = roundHalfUp(texelsToPixels.origin.y);
      texelsToPixels.down.y = sign(texelsToPixels.down.y);
    }
    // The tints are looked up in the text's own coordinates, before the view and the fitting, so a
    // gradient turns and scales with its text.
    batch.add(glyph.region, texelsToPixels(glyph.area), tintsAt(texelsToText(glyph.area)), true);
  }

  Tints tintsAt(const Quad& corners) const {
    if (!text_.style.gradient) return evenTints(tintOf(text_.color, text_.alpha));
    Tints tints;
    std::ranges::transform(corners, tints.begin(), [this](Vec2 at) { return tintOf(gradientAt(at), text_.alpha); });
    return tints;
  }

  Color gradientAt(Vec2 point) const {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = *text_.style.gradient;
    // The gradient spans the whole text and not each glyph. Corners of glyphs can lie outside the
    // box, hence the clamping.
    const Rect box = layout_.box(text_.halign, text_.valign);
    const double across = std::clamp((point.x - box.left) / box.width(), 0.0, 1.0);
    const double down = std::clamp((point.y - box.top) / box.height(), 0.0, 1.0);
    return mix(mix(topLeft, topRight, across), mix(bottomLeft, bottomRight, across), down);
  }

  const DrawnText& text_;
  const FontInfo& font_;
  TextLayout layout_;
  Transform place_;
  bool fitted_;
  int emWidth_;
  int emHeight_;
};

}  // namespace

void paintText(const DrawnText& text, const Fonts& fonts, const Transform& view, Atlas& atlas, Batch& batch) {
  const TextStyle& style = text.style;
  // The comparison is written so that an alpha that is not a number is refused as well. `isnormal`
  // turns away a scale of zero, an infinite one and one that is not a number.
  if (!(text.alpha > 0) || !std::isnormal(style.xscale * style.yscale) || !std::isfinite(style.angle)) return;
  const Transform place = view.after(Transform::placing({text.x, text.y}, {style.xscale, style.yscale}, style.angle));
  TextPainter(text, fonts.all()[text.font], place).paint(atlas, batch);
}

}  // namespace zephlin
