// A small streaming JSON writer: the headless protocol's answers and the tool's table dumps.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  JsonWriter& BeginObject() { Sep(); out_ << '{'; first_.push_back(true); return *this; }
  JsonWriter& EndObject() { out_ << '}'; first_.pop_back(); return *this; }
  JsonWriter& BeginArray() { Sep(); out_ << '['; first_.push_back(true); return *this; }
  JsonWriter& EndArray() { out_ << ']'; first_.pop_back(); return *this; }

  // An object member's name; the next value written belongs to it.
  JsonWriter& Key(std::string_view k) {
    Sep();
    WriteString(k);
    out_ << ':';
    after_key_ = true;
    return *this;
  }
  JsonWriter& Value(std::string_view s) { Sep(); WriteString(s); return *this; }
  JsonWriter& Value(const char* s) { return Value(std::string_view(s)); }
  JsonWriter& Value(const std::string& s) { return Value(std::string_view(s)); }
  JsonWriter& Value(bool b) { Sep(); out_ << (b ? "true" : "false"); return *this; }
  JsonWriter& Value(int64_t n) { Sep(); out_ << n; return *this; }
  JsonWriter& Value(int n) { return Value(static_cast<int64_t>(n)); }
  JsonWriter& Value(int16_t n) { return Value(static_cast<int64_t>(n)); }
  JsonWriter& Value(uint32_t n) { return Value(static_cast<int64_t>(n)); }
  // The shortest text that reads back as the same double; JSON has no NaN or infinity.
  JsonWriter& Value(double d) { return Shortest(d); }
  // A single-precision value: the shortest text that reads back as the same float.
  JsonWriter& Value(float f) { return Shortest(f); }
  JsonWriter& Null() { Sep(); out_ << "null"; return *this; }

  template <typename T>
  JsonWriter& Array(const std::vector<T>& v) {
    BeginArray();
    for (const auto& x : v) Value(x);
    return EndArray();
  }
  template <typename T, size_t N>
  JsonWriter& Array(const T (&v)[N]) {
    BeginArray();
    for (const auto& x : v) Value(x);
    return EndArray();
  }

  static std::string Escape(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 2);
    for (size_t i = 0; i < s.size(); ++i) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x80) {
        // JSON text is UTF-8: a byte that does not begin a well-formed sequence (text the
        // game was given, such as an unknown command) stands as U+FFFD.
        const size_t n = Utf8Length(s, i);
        if (n == 0) {
          r += "\\ufffd";
        } else {
          r.append(s.substr(i, n));
          i += n - 1;
        }
        continue;
      }
      switch (c) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        default:
          if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            r += "\\u00";
            r += hex[c >> 4];
            r += hex[c & 15];
          } else {
            r += static_cast<char>(c);
          }
      }
    }
    return r;
  }

 private:
  // The length of the well-formed UTF-8 sequence at s[i] (no overlong forms, no surrogates,
  // nothing above U+10FFFF), or 0.
  static size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if (c == 0xED) n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c == 0xF4) n = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if (d < (k == 1 ? lo : 0x80) || d > (k == 1 ? hi : 0xBF)) return 0;
    }
    return n;
  }

  template <typename F>
  JsonWriter& Shortest(F v) {
    Sep();
    if (!std::isfinite(v)) {
      out_ << "null";
      return *this;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.write(buf, r.ptr - buf);
    return *this;
  }
  void Sep() {
    if (after_key_) { after_key_ = false; return; }
    if (first_.empty()) return;
    if (!first_.back()) out_ << ',';
    first_.back() = false;
  }
  void WriteString(std::string_view s) { out_ << '"' << Escape(s) << '"'; }

  std::ostream& out_;
  std::vector<bool> first_;
  bool after_key_ = false;
};

}  // namespace velmora
