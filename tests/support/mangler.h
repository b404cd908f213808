/*
 * Makes one to four random edits in a copy of the text, drawing each choice from one generator
 * with a fixed seed, so a result depends on how many draws came before it.
 */
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace zephlin {

/// Damages texts in a few places at random, the same way on every run.
class Mangler {
 public:
  std::string operator()(std::string text) {
    for (std::size_t edits = 1 + below(4); edits > 0; --edits) damage(text);
    return text;
  }

 private:
  std::size_t below(std::size_t limit) { return random_() % limit; }

  void damage(std::string& text) {
    static constexpr std::string_view kTrouble[] = {"[",  "]", "{", "}",   "\"",   "\\",    "=",
                                                    "\n", ",", "-", "nan", "\xE2", "1e999", "9223372036854775807"};
    // One past the last character is a valid place, so an empty text gives 0 and below never
    // divides by zero.
    const std::size_t at = below(text.size() + 1);
    switch (below(5)) {
      case 0: text.resize(at); break;
      case 1: text.erase(at, below(8)); break;
      case 2: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
      case 3: text.insert(at, text.substr(below(text.size() + 1), below(32))); break;
      default: text.insert(at, kTrouble[below(std::size(kTrouble))]);
    }
  }

  std::mt19937 random_{20190514};
};

}  // namespace zephlin
