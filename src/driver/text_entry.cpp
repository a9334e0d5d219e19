/*
 * Edits the entry box by whole UTF-8 characters, changing a copy of its text and storing that
 * through SetText.
 */
#include "driver/text_entry.h"

#include <cstddef>
#include <string>

namespace velmora::driver {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t Characters(std::string_view s) {
  size_t n = 0;
  // Counts only bytes that begin a character, so the two bytes C3 A9 add one.
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

}  // namespace

void TypeIntoEntry(Screen& screen, std::string_view typed) {
  const Element& box = screen.Escrita();
  if (!box.enabled) return;
  if (Characters(box.text) + Characters(typed) > static_cast<size_t>(box.max_length)) return;
  std::string text = box.text;
  text += typed;
  screen.SetText(Ids::kEscrita, text);
}

void EraseFromEntry(Screen& screen) {
  const Element& box = screen.Escrita();
  if (!box.enabled || box.text.empty()) return;
  std::string text = box.text;
  // Backs up to the last character's first byte: for 61 C3 A9, cut goes from 2 to 1.
  size_t cut = text.size() - 1;
  while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  text.erase(cut);
  screen.SetText(Ids::kEscrita, text);
}

}  // namespace velmora::driver
