// A small JSON reader for the automation protocol's answers: objects, arrays, strings, numbers,
// booleans and null. Arrays of numbers (the world's layers, the tables) are kept as plain
// number lists, so that a whole world grid reads quickly.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::playthrough {

class Json {
 public:
  enum Type : uint8_t { kNull, kBool, kNumber, kString, kArray, kObject };

  Type type() const { return type_; }
  bool is_null() const { return type_ == kNull; }
  double number() const { return num_; }
  int integer() const { return static_cast<int>(num_); }
  bool boolean() const { return b_; }
  const std::string& str() const { return str_; }

  // Objects: the member named k, or a null value.
  const Json& operator[](std::string_view k) const {
    for (const auto& [name, v] : members_)
      if (name == k) return v;
    return Null();
  }
  bool has(std::string_view k) const { return !(*this)[k].is_null(); }
  // Arrays: element i (numbers of a number list come back as number values).
  size_t size() const { return numbers_only_ ? nums_.size() : items_.size(); }
  const Json& operator[](size_t i) const {
    if (numbers_only_ && items_.size() != nums_.size()) {
      // Read as values: the numbers are made into values once.
      items_.clear();
      for (double x : nums_) {
        Json n;
        n.type_ = kNumber;
        n.num_ = x;
        items_.push_back(std::move(n));
      }
    }
    return i < items_.size() ? items_[i] : Null();
  }
  const Json& operator[](int i) const { return (*this)[static_cast<size_t>(i)]; }
  // Element i of an array of numbers as a whole number.
  int at(size_t i) const {
    if (numbers_only_) return i < nums_.size() ? static_cast<int>(nums_[i]) : 0;
    return i < items_.size() ? items_[i].integer() : 0;
  }
  // The numbers of an array of numbers.
  const std::vector<double>& numbers() const { return nums_; }
  bool numbers_only() const { return numbers_only_; }

  // Parses a whole text; false (and a null value) on malformed input.
  static bool Parse(std::string_view text, Json* out) {
    Reader r{text, 0};
    *out = Json();
    if (!r.Value(out)) return false;
    r.Blank();
    return r.i == text.size();
  }

 private:
  static const Json& Null() {
    static const Json n;
    return n;
  }

  struct Reader {
    std::string_view t;
    size_t i;
    void Blank() {
      while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
    }
    bool Word(std::string_view w) {
      if (t.substr(i, w.size()) != w) return false;
      i += w.size();
      return true;
    }
    bool Number(double* out) {
      // Whole numbers, nearly all of them, read directly; the rest by strtod.
      size_t j = i;
      const bool negative = j < t.size() && t[j] == '-';
      if (negative) ++j;
      int64_t whole = 0;
      size_t digits = 0;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9' && digits < 18) {
        whole = whole * 10 + (t[j] - '0');
        ++j;
        ++digits;
      }
      if (digits > 0 && (j >= t.size() || (t[j] != '.' && t[j] != 'e' && t[j] != 'E' && (t[j] < '0' || t[j] > '9')))) {
        *out = static_cast<double>(negative ? -whole : whole);
        i = j;
        return true;
      }
      const char* start = t.data() + i;
      char* end = nullptr;
      *out = std::strtod(start, &end);
      if (end == start) return false;
      i += static_cast<size_t>(end - start);
      return true;
    }
    bool String(std::string* out) {
      if (i >= t.size() || t[i] != '"') return false;
      ++i;
      while (i < t.size() && t[i] != '"') {
        char c = t[i++];
        if (c != '\\') {
          *out += c;
          continue;
        }
        if (i >= t.size()) return false;
        const char e = t[i++];
        switch (e) {
          case 'n': *out += '\n'; break;
          case 't': *out += '\t'; break;
          case 'r': *out += '\r'; break;
          case 'b': *out += '\b'; break;
          case 'f': *out += '\f'; break;
          case 'u': {
            if (i + 4 > t.size()) return false;
            const unsigned code = static_cast<unsigned>(std::strtoul(std::string(t.substr(i, 4)).c_str(), nullptr, 16));
            i += 4;
            // UTF-8 of a code point of the basic plane (the texts use accented letters).
            if (code < 0x80) {
              *out += static_cast<char>(code);
            } else if (code < 0x800) {
              *out += static_cast<char>(0xC0 | (code >> 6));
              *out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
              *out += static_cast<char>(0xE0 | (code >> 12));
              *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
              *out += static_cast<char>(0x80 | (code & 0x3F));
            }
            break;
          }
          default: *out += e; break;
        }
      }
      if (i >= t.size()) return false;
      ++i;
      return true;
    }
    bool Value(Json* v) {
      Blank();
      if (i >= t.size()) return false;
      const char c = t[i];
      if (c == '{') {
        v->type_ = kObject;
        ++i;
        Blank();
        if (i < t.size() && t[i] == '}') return ++i, true;
        while (true) {
          Blank();
          std::string name;
          if (!String(&name)) return false;
          Blank();
          if (i >= t.size() || t[i] != ':') return false;
          ++i;
          v->members_.emplace_back(std::move(name), Json());
          if (!Value(&v->members_.back().second)) return false;
          Blank();
          if (i < t.size() && t[i] == ',') {
            ++i;
            continue;
          }
          if (i < t.size() && t[i] == '}') return ++i, true;
          return false;
        }
      }
      if (c == '[') {
        v->type_ = kArray;
        v->numbers_only_ = true;
        ++i;
        Blank();
        if (i < t.size() && t[i] == ']') return ++i, true;
        while (true) {
          Blank();
          if (i >= t.size()) return false;
          const char d = t[i];
          if (v->numbers_only_ && (d == '-' || (d >= '0' && d <= '9'))) {
            double x = 0;
            if (!Number(&x)) return false;
            v->nums_.push_back(x);
          } else {
            if (v->numbers_only_) {  // the list holds other values too
              v->numbers_only_ = false;
              for (double x : v->nums_) {
                Json n;
                n.type_ = kNumber;
                n.num_ = x;
                v->items_.push_back(std::move(n));
              }
              v->nums_.clear();
            }
            v->items_.emplace_back();
            if (!Value(&v->items_.back())) return false;
          }
          Blank();
          if (i < t.size() && t[i] == ',') {
            ++i;
            continue;
          }
          if (i < t.size() && t[i] == ']') return ++i, true;
          return false;
        }
      }
      if (c == '"') {
        v->type_ = kString;
        return String(&v->str_);
      }
      if (Word("true")) {
        v->type_ = kBool;
        v->b_ = true;
        return true;
      }
      if (Word("false")) {
        v->type_ = kBool;
        return true;
      }
      if (Word("null")) return true;
      v->type_ = kNumber;
      return Number(&v->num_);
    }
  };

  Type type_ = kNull;
  bool b_ = false;
  bool numbers_only_ = false;
  double num_ = 0;
  std::string str_;
  std::vector<double> nums_;
  mutable std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace velmora::playthrough
