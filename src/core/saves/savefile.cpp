/*
 * Moves values between ini data and the game state through tables of bound keys. SaveFile builds a
 * table over a given state and lets its keys write or read their own fields. The checks set by
 * within, positiveUpTo and oneOf act on reading only; writing stores the field as it stands.
 */
#include "core/saves/savefile.h"

#include <cmath>

namespace zephlin {

SaveKey SaveKey::within(int first, int last) && {
  valid_ = [first, last](double value) { return value >= first && value <= last && value == std::floor(value); };
  return std::move(*this);
}

SaveKey SaveKey::positiveUpTo(double most) && {
  valid_ = [most](double value) { return value > 0 && value <= most; };
  return std::move(*this);
}

SaveKey SaveKey::oneOf(std::span<const int> values) && {
  valid_ = [values](double value) { return std::find(values.begin(), values.end(), value) != values.end(); };
  return std::move(*this);
}

SaveKey SaveKey::defaultsTo(double value) && {
  default_ = value;
  return std::move(*this);
}

SaveKey SaveKey::writeOnly() && {
  writeOnly_ = true;
  return std::move(*this);
}

void SaveKey::write(Ini& ini, std::string_view section) const {
  if (text_) {
    ini.setText(section, name_, *text_);
  } else {
    ini.setReal(section, name_, get_());
  }
}

void SaveKey::read(const Ini& ini, std::string_view section, const SaveKey& start) const {
  if (writeOnly_) return;
  // A text key has no get_ or set_, and calling an empty std::function throws, so it must finish
  // here.
  if (text_) {
    *text_ = ini.text(section, name_, *start.text_);
    return;
  }
  const double fallback = default_.value_or(start.get_());
  const double value = ini.real(section, name_, fallback);
  // Under within(0, 2) a stored 1 is kept, while 1.5 or 3 gives the fallback, which is not checked
  // itself.
  set_(!valid_ || valid_(value) ? value : fallback);
}

Ini SaveFile::toIni(GlobalState& state) const {
  Ini ini;
  for (const SaveSection& section : table(state)) {
    for (const SaveKey& key : section.keys) key.write(ini, section.name);
  }
  return ini;
}

void SaveFile::fromIni(const Ini& ini, GlobalState& state) const {
  GlobalState startValues;
  // One function builds both tables, so s and k reach the same key in each.
  const Table start = table(startValues);
  const Table sections = table(state);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const auto& [name, keys] = sections[s];
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k].read(ini, name, start[s].keys[k]);
  }
}

}  // namespace zephlin
