/*
 * Turns JSON text into a tree of JsonValue nodes by recursive descent, then answers lookups in
 * that tree. Parse makes a one-use reader whose Document call parses one value and then requires
 * the end of the text. Value picks a parser from the next character, and Object and Array call
 * back into it for what they hold. All the parsers share one cursor and signal failure by
 * returning false, which unwinds the whole parse. Arrays start as a plain list of doubles and
 * change to full nodes when another kind of element appears or when a caller asks for nodes.
 */
#include "util/json_reader.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

namespace velmora {

// Each parser starts with the cursor on its first character and on success leaves it just past its
// last. The cursor and the message are never reset, so a reader serves one text. The text is only
// viewed and must outlive the reader; the strings put in the tree are copies.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : t_(text) {}

  bool Document(JsonValue* out, std::string* error) {
    *out = JsonValue();
    // The comma expression skips trailing blanks before testing for the end, so "1 " passes and "1
    // 2" fails.
    const bool ok = Value(out, 0) && (Blank(), i_ == t_.size() || Fail("text after the value"));
    if (!ok && error) *error = what_ + " at byte " + std::to_string(i_);
    return ok;
  }

 private:
  // At the end of the text this gives '\0', which no parser accepts as a token, so truncated input
  // falls into the ordinary failure branches.
  char Peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
  bool Fail(const char* what) {
    if (what_.empty()) what_ = what;
    return false;
  }
  void Blank() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  bool Word(std::string_view w) {
    // substr clamps at the end of the text, so a cut-off "tru" simply compares unequal. Letters
    // after the word, as in "truex", are left for the caller to refuse.
    if (t_.substr(i_, w.size()) != w) return Fail("not a JSON value");
    i_ += w.size();
    return true;
  }

  bool Value(JsonValue* v, int depth) {
    Blank();
    switch (Peek()) {
      // Only containers raise the depth: the outermost is 1, so 64 nested levels pass and the 65th
      // fails, which bounds the recursion.
      case '{': return Object(v, depth + 1);
      case '[': return Array(v, depth + 1);
      case '"': v->type_ = JsonValue::kString; return String(&v->str_);
      case 't':
        v->type_ = JsonValue::kBool;
        v->b_ = true;
        return Word("true");
      case 'f': v->type_ = JsonValue::kBool; return Word("false");
      // The type needs no setting here, because a new node is already null.
      case 'n': return Word("null");
      default: v->type_ = JsonValue::kNumber; return Number(&v->num_);
    }
  }

  bool Object(JsonValue* v, int depth) {
    if (depth > JsonValue::kMaxDepth) return Fail("values nested too deep");
    v->type_ = JsonValue::kObject;
    ++i_;
    Blank();
    if (Peek() == '}') return ++i_, true;
    while (true) {
      Blank();
      std::string name;
      if (!String(&name)) return false;
      // Names are compared after their escapes are decoded, so two spellings of one name count as
      // duplicates.
      for (const auto& m : v->members_)
        if (m.first == name) return Fail("a name given twice in one object");
      Blank();
      if (Peek() != ':') return Fail("no ':' after a name");
      ++i_;
      // The member is added first and its value parsed in place. The reference from back() holds
      // meanwhile, because nested parsing appends only to the child's own vectors.
      v->members_.emplace_back(std::move(name), JsonValue());
      if (!Value(&v->members_.back().second, depth)) return false;
      Blank();
      if (Peek() == '}') return ++i_, true;
      if (Peek() != ',') return Fail("no ',' or '}' after a member");
      ++i_;
    }
  }

  bool Array(JsonValue* v, int depth) {
    if (depth > JsonValue::kMaxDepth) return Fail("values nested too deep");
    v->type_ = JsonValue::kArray;
    v->numbers_only_ = true;
    ++i_;
    Blank();
    if (Peek() == ']') return ++i_, true;
    while (true) {
      Blank();
      const char c = Peek();
      if (v->numbers_only_ && (c == '-' || (c >= '0' && c <= '9'))) {
        double x = 0;
        if (!Number(&x)) return false;
        v->nums_.push_back(x);
      } else {
        if (v->numbers_only_) {  // the list holds other values too: its numbers become values
          // items() must run while the flag is still set, since it copies nums_ only then. For
          // [1,2,"a"] it makes nodes for 1 and 2 before the string is appended, which keeps the
          // order.
          v->items();
          v->numbers_only_ = false;
          v->nums_.clear();
        }
        v->items_.emplace_back();
        if (!Value(&v->items_.back(), depth)) return false;
      }
      Blank();
      if (Peek() == ']') return ++i_, true;
      if (Peek() != ',') return Fail("no ',' or ']' after an element");
      ++i_;
    }
  }

  size_t Digits() {
    const size_t start = i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    return i_ - start;
  }

  bool Number(double* out) {
    const size_t start = i_;
    const bool negative = Peek() == '-';
    if (negative) ++i_;
    size_t whole_digits = 0;
    // A leading zero ends the whole part at once. In "012" the cursor stops at the 1, and the
    // caller fails for want of a separator or the end of the text.
    if (Peek() == '0') {
      ++i_;
      whole_digits = 1;
    } else if ((whole_digits = Digits()) == 0) {
      return Fail("not a JSON value");
    }
    bool plain = true;
    if (Peek() == '.') {
      ++i_;
      if (Digits() == 0) return Fail("no digits after a decimal point");
      plain = false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++i_;
      if (Peek() == '+' || Peek() == '-') ++i_;
      if (Digits() == 0) return Fail("no digits in an exponent");
      plain = false;
    }
    // Fifteen digits stay below 2^53, so the integer sum converts to double exactly and cannot
    // overflow int64_t.
    if (plain && whole_digits <= 15) {  // nearly every number of an answer: a whole number
      int64_t n = 0;
      for (size_t k = start + (negative ? 1 : 0); k < i_; ++k) n = n * 10 + (t_[k] - '0');
      *out = static_cast<double>(negative ? -n : n);
      return true;
    }
#if defined(__cpp_lib_to_chars)
    const auto r = std::from_chars(t_.data() + start, t_.data() + i_, *out);
    // The grammar was checked above, so what fails here is a magnitude a double cannot hold, such
    // as 1e999.
    if (r.ec != std::errc() || r.ptr != t_.data() + i_) return Fail("a number out of range");
#else
    // A standard library without floating-point from_chars (the browser build's).
    const std::string number(t_.substr(start, i_ - start));
    char* end = nullptr;
    errno = 0;
    *out = std::strtod(number.c_str(), &end);
    if (errno == ERANGE || end != number.c_str() + number.size()) return Fail("a number out of range");
#endif
    return true;
  }

  // Callers pass no surrogates and nothing above 0x10FFFF. For example, 0xE9 becomes the two bytes
  // C3 A9.
  static void AppendUtf8(uint32_t cp, std::string* out) {
    if (cp < 0x80) {
      *out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      *out += static_cast<char>(0xC0 | (cp >> 6));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *out += static_cast<char>(0xE0 | (cp >> 12));
      *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *out += static_cast<char>(0xF0 | (cp >> 18));
      *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Hex4(uint32_t* out) {
    if (i_ + 4 > t_.size()) return Fail("a \\u escape without four hex digits");
    const auto r = std::from_chars(t_.data() + i_, t_.data() + i_ + 4, *out, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end pointer
    // must be compared to refuse "12g4".
    if (r.ec != std::errc() || r.ptr != t_.data() + i_ + 4 || t_[i_] == '-' || t_[i_] == '+')
      return Fail("a \\u escape without four hex digits");
    i_ += 4;
    return true;
  }

  bool Escape(std::string* out) {
    const char e = Peek();
    ++i_;
    switch (e) {
      case '"': *out += '"'; return true;
      case '\\': *out += '\\'; return true;
      case '/': *out += '/'; return true;
      case 'b': *out += '\b'; return true;
      case 'f': *out += '\f'; return true;
      case 'n': *out += '\n'; return true;
      case 'r': *out += '\r'; return true;
      case 't': *out += '\t'; return true;
      case 'u': break;
      // Stepping back makes the reported byte that of the unknown letter, and keeps the cursor
      // within the text when it ends right after the backslash.
      default: --i_; return Fail("an unknown escape");
    }
    uint32_t cp = 0;
    if (!Hex4(&cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      uint32_t low = 0;
      if (t_.substr(i_, 2) != "\\u") return Fail("a high surrogate without its low half");
      i_ += 2;
      if (!Hex4(&low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without its low half");
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(cp, out);
    return true;
  }

  // One UTF-8 character of more than one byte, copied whole: the lead byte's length,
  // continuation bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
  bool MultiByte(std::string* out) {
    const auto c = static_cast<unsigned char>(t_[i_]);
    int n = 0;
    uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3, cp = c & 0x07;
    } else {
      return Fail("a string that is not UTF-8");
    }
    for (int k = 1; k <= n; ++k) {
      const size_t at = i_ + static_cast<size_t>(k);
      if (at >= t_.size() || (static_cast<unsigned char>(t_[at]) & 0xC0) != 0x80)
        return Fail("a string that is not UTF-8");
      cp = cp << 6 | (static_cast<unsigned char>(t_[at]) & 0x3F);
    }
    // The lead byte alone cannot rule these out: ED A0 80 decodes to 0xD800, a surrogate, and E0
    // 80 80 to 0, an overlong form.
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return Fail("a string that is not UTF-8");
    out->append(t_.substr(i_, static_cast<size_t>(n) + 1));
    i_ += static_cast<size_t>(n) + 1;
    return true;
  }

  bool String(std::string* out) {
    if (Peek() != '"') return Fail("not a string");
    ++i_;
    while (i_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[i_]);
      if (c == '"') return ++i_, true;
      if (c < 0x20) return Fail("a control character in a string");
      if (c == '\\') {
        ++i_;
        if (!Escape(out)) return false;
      } else if (c < 0x80) {
        *out += static_cast<char>(c);
        ++i_;
      } else if (!MultiByte(out)) {
        return false;
      }
    }
    return Fail("a string without its closing quote");
  }

  std::string_view t_;
  size_t i_ = 0;
  std::string what_;
};

bool JsonValue::Parse(std::string_view text, JsonValue* out, std::string* error) {
  return JsonReader(text).Document(out, error);
}

// One shared null stands for every missing element, so lookups can be chained through absent
// members without a check at each step.
const JsonValue& JsonValue::Null() {
  static const JsonValue null;
  return null;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
  for (const auto& [n, v] : members_)
    if (n == name) return v;
  return Null();
}

// Looks through the names itself, because operator[] gives a null value both for a missing member
// and for one written as null.
bool JsonValue::contains(std::string_view name) const {
  for (const auto& m : members_)
    if (m.first == name) return true;
  return false;
}

const std::vector<JsonValue>& JsonValue::items() const {
  // Nodes for a number list are built on the first call; afterwards the sizes match and the same
  // vector is returned. That first call writes to items_ although the method is const, so threads
  // sharing a value must not make it at the same time.
  if (numbers_only_ && items_.size() != nums_.size()) {
    items_.clear();
    items_.reserve(nums_.size());
    for (double x : nums_) {
      JsonValue n;
      n.type_ = kNumber;
      n.num_ = x;
      items_.push_back(std::move(n));
    }
  }
  return items_;
}

const JsonValue& JsonValue::operator[](size_t i) const {
  const std::vector<JsonValue>& all = items();
  return i < all.size() ? all[i] : Null();
}

int JsonValue::at(size_t i) const {
  // Reads the plain list directly, so no nodes are built. The cast drops the fraction (3.9 gives
  // 3), and the number must fit an int.
  if (numbers_only_) return i < nums_.size() ? static_cast<int>(nums_[i]) : 0;
  return i < items_.size() ? items_[i].integer() : 0;
}

}  // namespace velmora
