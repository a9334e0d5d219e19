// Typing into the entry box: text is taken whole while it fits the box's length in characters
// (not bytes), Backspace takes off one whole character, and a box that is not enabled takes
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/text_entry.h"
#include "screen/screen.h"

namespace velmora {
namespace {

// One step of a case; `text` is ignored when `erase` is true.
struct Edit {
  bool erase;        // Backspace, or typing `text`
  std::string text;
};

// The limit is 10 characters. "abcdefgh" plus "xyz" would make 11, so not even "xy" goes in. The
// ten accented letters take 20 bytes in UTF-8 and still fit, and taking off the "ã" of "Joã" must
// remove both of its bytes.
TEST(TextEntry, TypingAndBackspaceEditTheEnabledBoxByCharacters) {
  struct Case {
    const char* what;
    bool enabled;
    std::string start;
    std::vector<Edit> edits;
    std::string want;
  };
  const std::string ten = "abcdefghij";
  const Case cases[] = {
      {"typed text is added", true, "", {{false, "Ana"}, {false, " B"}}, "Ana B"},
      {"the box fills up to its length", true, "abcdefghi", {{false, "j"}}, ten},
      {"text past the length is refused whole", true, "abcdefgh", {{false, "xyz"}}, "abcdefgh"},
      {"a full box takes nothing more", true, ten, {{false, "k"}}, ten},
      {"accented letters count as one character each", true, "", {{false, "ÇÃÉÍÓÚçãéí"}}, "ÇÃÉÍÓÚçãéí"},
      {"and the eleventh is refused", true, "ÇÃÉÍÓÚçãéí", {{false, "a"}}, "ÇÃÉÍÓÚçãéí"},
      {"Backspace takes off a whole character", true, "Joã", {{true, ""}}, "Jo"},
      {"Backspace takes off a four-byte character", true, "a\xF0\x9F\x98\x80", {{true, ""}}, "a"},
      {"Backspace on an empty box leaves it empty", true, "", {{true, ""}, {false, "x"}}, "x"},
      {"Backspace makes room again", true, ten, {{true, ""}, {false, "z"}}, "abcdefghiz"},
      {"a disabled box takes no text", false, "ab", {{false, "c"}}, "ab"},
      {"nor Backspace", false, "ab", {{true, ""}}, "ab"},
  };
  for (const Case& c : cases) {
    Screen screen;
    // The cases are built around this length; with another one their expected texts would mean
    // nothing, so the test stops here.
    ASSERT_EQ(screen.Escrita().max_length, 10);
    // The start text is put in directly, not typed, so a case can begin with a full box or with
    // text in a box that is then disabled.
    screen.SetText(Ids::kEscrita, c.start);
    screen.SetEnabled(Ids::kEscrita, c.enabled);
    for (const Edit& e : c.edits) {
      if (e.erase) {
        driver::EraseFromEntry(screen);
      } else {
        driver::TypeIntoEntry(screen, e.text);
      }
    }
    EXPECT_EQ(screen.Escrita().text, c.want) << c.what;
  }
}

TEST(TextEntry, ARefusedEditLeavesTheScreenUnchanged) {
  Screen screen;
  screen.SetText(Ids::kEscrita, "abcdefghij");
  screen.SetEnabled(Ids::kEscrita, true);
  // Read after the setup, so that a later difference can come from the refused edit alone.
  const uint64_t revision = screen.Revision();
  driver::TypeIntoEntry(screen, "k");
  EXPECT_EQ(screen.Revision(), revision);
  screen.SetText(Ids::kEscrita, "");
  // Emptying the box is a change of its own, so the revision is read anew before Backspace is
  // tried on the empty text.
  const uint64_t emptied = screen.Revision();
  driver::EraseFromEntry(screen);
  EXPECT_EQ(screen.Revision(), emptied);
}

}  // namespace
}  // namespace velmora
