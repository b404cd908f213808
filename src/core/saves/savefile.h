#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/globalstate.h"
#include "platform/files/ini.h"

namespace zephlin {

/// One key of a save file, bound to the field that it stores.
class SaveKey {
 public:
  template <class Number>
  SaveKey(std::string_view name, Number& field)
      : name_(name),
        get_([&field] { return static_cast<double>(field); }),
        set_([&field](double value) { field = narrowed<Number>(value); }) {}
  SaveKey(std::string_view name, std::string& field) : name_(name), text_(&field) {}

  /// Only the whole numbers `first` to `last` are valid.
  SaveKey within(int first, int last) &&;
  /// Only a number above 0 and at most `most` is valid.
  SaveKey positiveUpTo(double most) &&;
  /// Only these values are valid; they must outlive the key.
  SaveKey oneOf(std::span<const int> values) &&;
  /// What a missing or invalid value reads as, where that is not the field's start value.
  SaveKey defaultsTo(double value) &&;
  SaveKey writeOnly() &&;

  void write(Ini& ini, std::string_view section) const;
  /// `start` is the same key, bound to a state that holds the start values.
  void read(const Ini& ini, std::string_view section, const SaveKey& start) const;

 private:
  /// Leaves a counter read from a hand-edited file room to count on without overflowing.
  static constexpr double kLargestCount = 1e9;

  template <class Number>
  static Number narrowed(double value) {
    if constexpr (std::is_same_v<Number, double>) {
      return value;
    } else if constexpr (std::is_same_v<Number, bool>) {
      return value > 0.5;
    } else {
      return static_cast<Number>(static_cast<int>(std::clamp(value, -kLargestCount, kLargestCount)));
    }
  }

  std::string_view name_;
  std::string* text_ = nullptr;
  std::function<double()> get_;
  std::function<void(double)> set_;
  std::function<bool(double)> valid_;
  std::optional<double> default_;
  bool writeOnly_ = false;
};

struct SaveSection {
  std::string_view name;
  std::vector<SaveKey> keys;
};

/// A save file: its path and the one table of keys that its writer and its reader both walk.
struct SaveFile {
  using Table = std::vector<SaveSection>;

  std::string_view path;
  Table (*table)(GlobalState& state);

  /// The file's keys in their order, from the fields of `state`.
  Ini toIni(GlobalState& state) const;
  /// Sets every field of the table; a missing, malformed or invalid value reads as its key's default.
  void fromIni(const Ini& ini, GlobalState& state) const;
};

}  // namespace zephlin
