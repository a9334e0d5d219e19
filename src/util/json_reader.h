// A small, strict JSON reader for the automation protocol's answers (the tests, the playthrough
// and the protocol's fuzz check read them with it): objects, arrays, strings, numbers, booleans
// and null, exactly as the JSON grammar has them.
//
// Strict: one value with nothing but blanks around it; numbers without leading zeros or a bare
// point; strings of well-formed UTF-8 (no overlong forms, no surrogates) without raw control
// characters, with the known escapes only (\u with four hex digits, a surrogate pair standing for
// one character); no name twice in one object; at most kMaxDepth arrays and objects inside each
// other. Arrays of numbers only keep their numbers as a plain list, so a whole world grid reads
// quickly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class JsonValue {
 public:
  enum Type : uint8_t { kNull, kBool, kNumber, kString, kArray, kObject };
  static constexpr int kMaxDepth = 64;

  // Reads the whole of `text` as one value. False on anything that is not exactly one JSON
  // value (*out is then unspecified, *error says what and where).
  static bool Parse(std::string_view text, JsonValue* out, std::string* error = nullptr);

  Type type() const { return type_; }
  bool is_null() const { return type_ == kNull; }
  bool boolean() const { return b_; }
  double number() const { return num_; }
  int integer() const { return static_cast<int>(num_); }
  const std::string& str() const { return str_; }

  // Objects: the member named `name`, or a null value when there is none.
  const JsonValue& operator[](std::string_view name) const;
  // The object has a member of that name (null or not).
  bool contains(std::string_view name) const;
  // The object has a member of that name that is not null.
  bool has(std::string_view name) const { return !(*this)[name].is_null(); }
  // The members in the order of the text.
  const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

  // Arrays: the number of elements, element i (a null value past the end), its elements.
  size_t size() const { return numbers_only_ ? nums_.size() : items_.size(); }
  const JsonValue& operator[](size_t i) const;
  const JsonValue& operator[](int i) const { return (*this)[static_cast<size_t>(i)]; }
  const std::vector<JsonValue>& items() const;
  // Element i of an array of numbers as a whole number (0 past the end).
  int at(size_t i) const;
  // The numbers of an array that holds numbers only.
  bool numbers_only() const { return numbers_only_; }
  const std::vector<double>& numbers() const { return nums_; }

 private:
  friend class JsonReader;
  static const JsonValue& Null();

  Type type_ = kNull;
  bool b_ = false;
  bool numbers_only_ = false;
  double num_ = 0;
  std::string str_;
  std::vector<double> nums_;
  mutable std::vector<JsonValue> items_;  // of a number list: made at the first element asked for
  std::vector<std::pair<std::string, JsonValue>> members_;
};

}  // namespace velmora
