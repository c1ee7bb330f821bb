#pragma once
// A statement's text with its hash. A screen reopens the same queries over
// and over; hashing a text of a few kilobytes once, when it is set, instead
// of at each of the caches it passes through on every run, is most of what
// a cached run costs outside the engine.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vorta {

struct SqlText {
  SqlText(std::string_view text) : Text(text), Hash(std::hash<std::string_view>{}(text)) {}
  SqlText(const std::string& text) : SqlText(std::string_view(text)) {}
  SqlText(const char* text) : SqlText(std::string_view(text)) {}
  SqlText(std::string_view text, size_t hash) : Text(text), Hash(hash) {}
  std::string_view Text;
  size_t Hash;
};

}  // namespace vorta
