#pragma once

// Slow to compile: include it from source files only.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephlin {

class Files;

using Json = nlohmann::json;

/// Nothing when the text is not JSON or is nested absurdly deep. Never throws.
std::optional<Json> parseJson(std::string_view text);
/// On one line unless an indent is given. Bytes that are not UTF-8 become U+FFFD.
std::string jsonText(const Json& json, int indent = -1);

std::optional<Json> loadJson(const Files& files, std::string_view path);
bool saveJson(Files& files, std::string_view path, const Json& json, int indent = -1);

/// The member `key` of an object, or the fallback when there is no such member or it has another type.
double jsonReal(const Json& object, const char* key, double fallback = 0);
std::int64_t jsonInteger(const Json& object, const char* key, std::int64_t fallback = 0);
bool jsonFlag(const Json& object, const char* key, bool fallback = false);
std::string jsonString(const Json& object, const char* key, std::string_view fallback = "");
/// The list at `key`, or an empty one.
const Json& jsonList(const Json& object, const char* key);
/// The texts in the list at `key`.
std::vector<std::string> jsonStrings(const Json& object, const char* key);

}  // namespace zephlin
