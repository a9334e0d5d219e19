// A small streaming JSON writer: the headless protocol's answers and the tool's table dumps.
// It gathers the text of each top-level value and hands it to the stream whole once the value
// is complete (a `state` answer holds some ten thousand numbers, and an automated player asks
// for tens of thousands of them), so write nothing else to the stream in between. Given a
// string instead of a stream, it appends to that string and nothing else.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>
#include <version>

namespace velmora {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out.rdbuf()), text_(&pending_) { pending_.reserve(4096); }
  explicit JsonWriter(std::string* text) : text_(text) {}
  ~JsonWriter() { Flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  JsonWriter& BeginObject() {
    Sep();
    Put('{');
    first_.push_back(1);
    return *this;
  }
  JsonWriter& EndObject() {
    Put('}');
    first_.pop_back();
    return Done();
  }
  JsonWriter& BeginArray() {
    Sep();
    Put('[');
    first_.push_back(1);
    return *this;
  }
  JsonWriter& EndArray() {
    Put(']');
    first_.pop_back();
    return Done();
  }

  // An object member's name; the next value written belongs to it.
  JsonWriter& Key(std::string_view k) {
    Sep();
    WriteString(k, ":");
    after_key_ = true;
    return *this;
  }
  JsonWriter& Value(std::string_view s) {
    Sep();
    WriteString(s);
    return Done();
  }
  JsonWriter& Value(const char* s) { return Value(std::string_view(s)); }
  JsonWriter& Value(const std::string& s) { return Value(std::string_view(s)); }
  JsonWriter& Value(bool b) {
    Sep();
    Put(b ? "true" : "false");
    return Done();
  }
  JsonWriter& Value(int64_t n) {
    Sep();
    char buf[kIntegerRoom];
    Put(std::string_view(buf, static_cast<size_t>(FormatInteger(buf, n) - buf)));
    return Done();
  }
  JsonWriter& Value(int n) { return Value(static_cast<int64_t>(n)); }
  JsonWriter& Value(int16_t n) { return Value(static_cast<int64_t>(n)); }
  JsonWriter& Value(uint32_t n) { return Value(static_cast<int64_t>(n)); }
  // The shortest text that reads back as the same double; JSON has no NaN or infinity.
  JsonWriter& Value(double d) { return Shortest(d); }
  // A single-precision value: the shortest text that reads back as the same float.
  JsonWriter& Value(float f) { return Shortest(f); }
  JsonWriter& Null() {
    Sep();
    Put("null");
    return Done();
  }

  // An array of whole numbers, written a row at a time (the world's layers, the state's
  // tables): the same text as Value() for each, with less work per number.
  template <typename T>
  JsonWriter& IntegerArray(const T* v, size_t n) {
    Sep();
    AppendIntegerArray(v, n, text_);
    return Done();
  }
  // The text IntegerArray writes, appended to *out.
  template <typename T>
  static void AppendIntegerArray(const T* v, size_t n, std::string* out) {
    char buf[2048];
    size_t used = 0;
    buf[used++] = '[';
    for (size_t i = 0; i < n; ++i) {
      if (used > sizeof buf - kIntegerRoom - 2) {
        out->append(buf, used);
        used = 0;
      }
      if (i > 0) buf[used++] = ',';
      used = static_cast<size_t>(FormatInteger(buf + used, static_cast<int64_t>(v[i])) - buf);
    }
    buf[used++] = ']';
    out->append(buf, used);
  }
  // The decimal text of n at p, which has room for kIntegerRoom characters; returns its end.
  static char* FormatInteger(char* p, int64_t n) {
    uint64_t u = static_cast<uint64_t>(n);
    if (n < 0) {
      *p++ = '-';
      u = 0 - u;
    }
    // Most numbers of the game's tables have one to four digits.
    if (u < 10) {
      *p = static_cast<char>('0' + u);
      return p + 1;
    }
    if (u < 100) return Pair(p, u);
    if (u < 1000) {
      *p = static_cast<char>('0' + u / 100);
      return Pair(p + 1, u % 100);
    }
    if (u < 10000) return Pair(Pair(p, u / 100), u % 100);
    return std::to_chars(p, p + kIntegerRoom - 1, u).ptr;
  }
  static constexpr size_t kIntegerRoom = 24;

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

  // Text already written by a writer (complete members of the open object, each with the
  // comma before it), such as bytes kept from an earlier answer.
  JsonWriter& Raw(std::string_view members) {
    if (!members.empty() && !first_.empty()) first_.back() = 0;
    Put(members);
    return *this;
  }
  // Complete members of the open object, separated by commas (the first without one).
  JsonWriter& Members(std::string_view members) {
    if (members.empty()) return *this;
    Sep();
    Put(members);
    return *this;
  }
  // A whole value already written by a writer (such as bytes kept from an earlier answer),
  // in the place of the next value.
  JsonWriter& RawValue(std::string_view value) {
    Sep();
    Put(value);
    return Done();
  }
  // The length of the text written so far (only for a writer given a string).
  size_t written() const { return text_->size(); }

  static std::string Escape(std::string_view s) {
    std::string r;
    AppendEscaped(s, &r);
    return r;
  }

 private:
  static void AppendEscaped(std::string_view s, std::string* out) {
    std::string& r = *out;
    r.reserve(r.size() + s.size() + 2);
    for (size_t i = 0; i < s.size(); ++i) {
      // A run of bytes that stand for themselves goes in at once.
      size_t plain = i;
      while (plain < s.size() && Plain(static_cast<unsigned char>(s[plain]))) ++plain;
      if (plain > i) {
        r.append(s.substr(i, plain - i));
        i = plain;
        if (i == s.size()) break;
      }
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
  }

  // The two digits of u (0..99) at p; returns their end.
  static char* Pair(char* p, uint64_t u) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    p[0] = kPairs[2 * u];
    p[1] = kPairs[2 * u + 1];
    return p + 2;
  }
  static bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
  // The length of the well-formed UTF-8 sequence at s[i] (no overlong forms, no surrogates,
  // nothing above U+10FFFF), or 0.
  static size_t Utf8Length(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
      n = 2;
    else if (c == 0xE0)
      n = 3, lo = 0xA0;
    else if (c == 0xED)
      n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
      n = 3;
    else if (c == 0xF0)
      n = 4, lo = 0x90;
    else if (c == 0xF4)
      n = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3)
      n = 4;
    else
      return 0;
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
      Put("null");
      return Done();
    }
    char buf[32];
#if defined(__cpp_lib_to_chars)
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Put(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
#else
    // A standard library without floating-point to_chars (the browser build's): the fewest
    // significant digits that read back as the same value.
    int n = 0;
    for (int digits = 1; digits <= 17; ++digits) {
      n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
      if (static_cast<F>(std::strtod(buf, nullptr)) == v) break;
    }
    Put(std::string_view(buf, static_cast<size_t>(n)));
#endif
    return Done();
  }
  void Sep() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) Put(',');
    first_.back() = 0;
  }
  void WriteString(std::string_view s, std::string_view after = {}) {
    // A short string that needs no escaping (every key, most texts) goes in in one piece.
    char buf[64];
    if (s.size() + after.size() + 2 <= sizeof buf && AllPlain(s)) {
      buf[0] = '"';
      if (!s.empty()) std::memcpy(buf + 1, s.data(), s.size());  // an empty view may hold no pointer
      buf[s.size() + 1] = '"';
      if (!after.empty()) std::memcpy(buf + s.size() + 2, after.data(), after.size());
      Put(std::string_view(buf, s.size() + 2 + after.size()));
      return;
    }
    Put('"');
    AppendEscaped(s, text_);
    Put('"');
    Put(after);
  }
  static bool AllPlain(std::string_view s) {
    for (char c : s)
      if (!Plain(static_cast<unsigned char>(c))) return false;
    return true;
  }
  void Put(char c) { *text_ += c; }
  void Put(std::string_view s) { text_->append(s); }
  // A complete top-level value goes to the stream (and a long one now and then).
  JsonWriter& Done() {
    if (first_.empty() || pending_.size() >= kFlushBytes) Flush();
    return *this;
  }
  void Flush() {
    if (!out_ || pending_.empty()) return;
    out_->sputn(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }

  static constexpr size_t kFlushBytes = size_t{1} << 20;
  std::streambuf* out_ = nullptr;  // nullptr: the text stays in *text_
  std::string pending_;
  std::string* text_;
  // Per open container, 1 while nothing is written in it yet (a string: no allocation for
  // the few levels an answer has).
  std::string first_;
  bool after_key_ = false;
};

}  // namespace velmora
