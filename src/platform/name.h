#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zephlin {

/// A typed name that compares and looks up as a number. It refers to its text, which must outlive it; names found
/// at run time come from the catalogue that owns them (`Assets::findSprite`, `Kinds::find`, `Rooms::find`).
template <class Tag>
class Name {
 public:
  constexpr Name() = default;
  constexpr explicit Name(std::string_view text)
      : text_(text.data()), size_(static_cast<std::uint32_t>(text.size())), hash_(hashOf(text)) {}

  constexpr std::string_view text() const { return {text_, size_}; }
  constexpr std::uint32_t hash() const { return hash_; }
  constexpr explicit operator bool() const { return hash_ != 0; }
  constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }

  template <class... Names>
  constexpr bool isAnyOf(const Names&... names) const {
    return ((*this == names) || ...);
  }

 private:
  static constexpr std::uint32_t hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char *c = text.data(), *end = c + text.size(); c != end; ++c)
      hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return hash;
  }

  const char* text_ = "";
  std::uint32_t size_ = 0;
  std::uint32_t hash_ = 0;
};

/// An object kind or a group of kinds.
using Kind = Name<struct KindTag>;
using Room = Name<struct RoomTag>;
using Sprite = Name<struct SpriteTag>;
using Sound = Name<struct SoundTag>;
using Font = Name<struct FontTag>;
using Shader = Name<struct ShaderTag>;

/// Declares a constant that is spelt like the thing it names: `ZEPHLIN_NAME(Sprite, s_door);`.
#define ZEPHLIN_NAME(Type, name) \
  inline constexpr Type name { #name }

/// Maps the hashes of names to positions in a catalogue.
class NameIndex {
 public:
  static constexpr int kAbsent = -1;

  /// Throws when the hash is taken, by the same text or by another.
  void add(std::uint32_t hash, std::string_view text, int position);

  int find(std::uint32_t hash) const {
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_)
      if (entries_[i].hash == hash || entries_[i].hash == 0) return entries_[i].position;
  }

 private:
  struct Entry {
    std::uint32_t hash = 0;
    int position = kAbsent;
  };

  void insert(Entry entry);

  std::vector<Entry> entries_ = std::vector<Entry>(16);
  std::size_t mask_ = 15;
  std::size_t used_ = 0;
};

}  // namespace zephlin
