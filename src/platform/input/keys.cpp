/*
 * Maps characters to key codes and back; both directions try the named signs first, then the codes
 * that equal their character, then the shifted range.
 */
#include "platform/input/keys.h"

#include <utility>

namespace zephlin {
namespace {

constexpr int kFirstSignKey = 0x1000;
constexpr std::pair<char32_t, int> kNamedSigns[] = {{',', vk_comma}, {'.', vk_period}, {'/', vk_slash}};

bool isOwnCode(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; }

char32_t upperCase(char32_t c) {
  // Capitals lie 32 below in both ranges; the division sign sits among the accented letters but
  // has no capital.
  if ((c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷')) return c - 32;
  return c == U'ő' || c == U'ű' ? c - 1 : c;
}

}  // namespace

int keyForCharacter(char32_t character) {
  character = upperCase(character);
  for (auto [sign, key] : kNamedSigns)
    if (sign == character) return key;
  // An apostrophe, 0x27, becomes 0x1027.
  return static_cast<int>(character) + (isOwnCode(character) ? 0 : kFirstSignKey);
}

char32_t characterOfKey(int key) {
  for (auto [sign, code] : kNamedSigns)
    if (code == key) return sign;
  if (key >= kFirstSignKey) return key - kFirstSignKey;
  return isOwnCode(key) ? key : 0;
}

}  // namespace zephlin
