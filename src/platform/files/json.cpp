/*
 * Wraps the JSON library so that bad input gives nothing or a fallback instead of an exception.
 * Text is checked for depth before it is parsed, and files go through the same parsing and
 * printing as plain text. The typed getters share one lookup that also checks the type.
 */
#include "platform/files/json.h"

#include "platform/files/files.h"

namespace zephlin {
namespace {

/// Copying and printing a value recurse, so its depth must be bounded.
constexpr int kDeepestNesting = 64;

bool nestedTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  // Stops at the 65th open bracket, without scanning the rest.
  for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      // Brackets inside a string do not count. The character after a backslash is skipped, so that
      // an escaped quote does not end the string.
      i += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kDeepestNesting;
}

const Json* member(const Json& object, const char* key, bool (Json::*hasType)() const noexcept) {
  // On a value that is not an object, find gives end(), so the getters then return their fallback.
  const auto found = object.find(key);
  return found != object.end() && ((*found).*hasType)() ? &*found : nullptr;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  if (nestedTooDeep(text)) return std::nullopt;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return std::make_optional<Json>(std::move(json));
}

std::string jsonText(const Json& json, int indent) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<Json> loadJson(const Files& files, std::string_view path) {
  const auto text = files.read(path);
  return text ? parseJson(*text) : std::nullopt;
}

bool saveJson(Files& files, std::string_view path, const Json& json, int indent) {
  return files.write(path, jsonText(json, indent) + '\n');
}

double jsonReal(const Json& object, const char* key, double fallback) {
  const Json* value = member(object, key, &Json::is_number);
  return value ? value->get<double>() : fallback;
}

std::int64_t jsonInteger(const Json& object, const char* key, std::int64_t fallback) {
  // A number written as 2.0 is a real to the library and gives the fallback here, while jsonReal
  // takes both kinds.
  const Json* value = member(object, key, &Json::is_number_integer);
  return value ? value->get<std::int64_t>() : fallback;
}

bool jsonFlag(const Json& object, const char* key, bool fallback) {
  const Json* value = member(object, key, &Json::is_boolean);
  return value ? value->get<bool>() : fallback;
}

std::string jsonString(const Json& object, const char* key, std::string_view fallback) {
  const Json* value = member(object, key, &Json::is_string);
  return value ? value->get<std::string>() : std::string(fallback);
}

const Json& jsonList(const Json& object, const char* key) {
  // Static, because a reference to it is returned. Any other result lies within the object and
  // lives only as long as that does.
  static const Json kEmpty = Json::array();
  const Json* value = member(object, key, &Json::is_array);
  return value ? *value : kEmpty;
}

std::vector<std::string> jsonStrings(const Json& object, const char* key) {
  std::vector<std::string> texts;
  for (const Json& element : jsonList(object, key)) {
    // Other elements are left out, so places can shift: ["a", 1, "b"] gives "a" and "b".
    if (element.is_string()) texts.push_back(element.get<std::string>());
  }
  return texts;
}

}  // namespace zephlin
