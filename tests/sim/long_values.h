#pragma once
// Long values (a file, a log, a picture's bytes, a list of many items, a program's whole
// output) kept out of failure messages. Two of them are compared telling only where they
// differ: the first difference, a short excerpt of each around it and both lengths.
//   EXPECT_TRUE(testing_support::SameText(got, expected));
//   EXPECT_TRUE(testing_support::SameItems(got, expected));
// A text that only names a case in a message is cut to its start: << Brief(text).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Up to `around` characters either side of `at`, escaped as GoogleTest prints a text,
// with "..." where the text goes on.
inline std::string Excerpt(std::string_view text, std::size_t at, std::size_t around = 16) {
  const std::size_t from = at > around ? at - around : 0;
  const std::size_t to = std::min(text.size(), at + around);
  return (from > 0 ? "..." : "") + ::testing::PrintToString(std::string(text.substr(from, to - from))) +
         (to < text.size() ? "..." : "");
}

// The text whole when short; else its start and its length.
inline std::string Brief(std::string_view text) {
  constexpr std::size_t kShort = 64;
  if (text.size() <= kShort) return ::testing::PrintToString(std::string(text));
  return ::testing::PrintToString(std::string(text.substr(0, kShort))) + "... (length " + std::to_string(text.size()) +
         ")";
}

inline ::testing::AssertionResult SameText(std::string_view got, std::string_view expected) {
  const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  if (differ.first == got.end() && differ.second == expected.end()) return ::testing::AssertionSuccess();
  const std::size_t at = static_cast<std::size_t>(differ.first - got.begin());
  return ::testing::AssertionFailure() << "the texts differ first at character " << at << ": got " << Excerpt(got, at)
                                       << " (length " << got.size() << "), expected " << Excerpt(expected, at)
                                       << " (length " << expected.size() << ")";
}

template <typename Item>
::testing::AssertionResult SameItems(const std::vector<Item>& got, const std::vector<Item>& expected) {
  const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  if (differ.first == got.end() && differ.second == expected.end()) return ::testing::AssertionSuccess();
  const auto item = [](const std::vector<Item>& items, std::size_t at) {
    return at < items.size() ? ::testing::PrintToString(items[at]) : std::string("nothing");
  };
  const std::size_t at = static_cast<std::size_t>(differ.first - got.begin());
  return ::testing::AssertionFailure() << "the lists differ first at item " << at << ": got " << item(got, at)
                                       << " (of " << got.size() << "), expected " << item(expected, at) << " (of "
                                       << expected.size() << ")";
}

}  // namespace testing_support
