// The text table: completeness, the fixed blanks of the composite messages, the rows the
// English load leaves alone, and the status panel captions.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "party/text_table.h"

namespace velmora {
namespace {

// Decodes UTF-8; nullopt on a malformed sequence.
std::optional<std::u32string> Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes the lead byte announces. The value 4 marks a byte that cannot
    // lead: a stray continuation byte (0x80 to 0xBF) or 0xF8 and above.
    const size_t extra = lead < 0x80             ? 0
                         : (lead & 0xE0) == 0xC0 ? 1
                         : (lead & 0xF0) == 0xE0 ? 2
                         : (lead & 0xF8) == 0xF0 ? 3
                                                 : 4;
    // The length check must come before the continuation bytes are read: a text that ends right
    // after a two-byte lead gives i + 2 > size and is malformed.
    if (extra == 4 || i + extra + 1 > s.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
    // For "Ç", bytes C3 87, the lead gives 3 and the next byte 7, so (3 << 6) | 7 = 0xC7.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      const unsigned char cont = static_cast<unsigned char>(s[i + k]);
      if ((cont & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cont & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Counts characters, not bytes. Malformed text counts as 0, the same as empty text, so a check for
// an exact length or for more than 0 fails on it.
size_t Length(std::string_view s) {
  auto d = Decode(s);
  return d ? d->size() : 0;
}

// Printable ASCII without lower case, or one of the accented capitals the game's font shows.
bool IsShownCharacter(char32_t c) {
  static const std::u32string kAccented = U"ÀÁÂÃÇÉÊÍÓÔÕÚ";
  if (c >= 0x20 && c <= 0x7E) return !(c >= U'a' && c <= U'z');
  return kAccented.find(c) != std::u32string::npos;
}

void ExpectShownText(std::string_view s, const std::string& where) {
  auto d = Decode(s);
  // The assertion leaves this helper before the empty optional is read, but the calling test goes
  // on with its next text.
  ASSERT_TRUE(d.has_value()) << where << ": malformed UTF-8";
  for (char32_t c : *d) {
    EXPECT_TRUE(IsShownCharacter(c)) << where << ": character U+" << std::hex << static_cast<uint32_t>(c)
                                     << " in \"" << s << "\"";
  }
}

TEST(TextTable, EveryRowFilledExceptTheEmptyOnes) {
  for (int i = 0; i < kTextRows; ++i) {
    // These rows must be empty in both languages, and every other row must have text in both; the
    // comparison below fails in either direction.
    const bool empty_row = i == 0 || i == 19 || i == 20;
    for (const char* s : {kTextTable[i].pt, kTextTable[i].en}) {
      ASSERT_NE(s, nullptr) << "row " << i;
      EXPECT_EQ(std::string_view(s).empty(), empty_row) << "row " << i << ": \"" << s << "\"";
    }
  }
}

TEST(TextTable, UpperCaseWithTheGameAccentsOnly) {
  for (int i = 0; i < kTextRows; ++i) {
    ExpectShownText(kTextTable[i].pt, "pt row " + std::to_string(i));
    ExpectShownText(kTextTable[i].en, "en row " + std::to_string(i));
  }
}

TEST(TextTable, BlanksOfTheCompositeMessages) {
  // These rows end in exactly one blank and do not begin with one, so that what is joined after
  // them stands one space away.
  for (int row : {21, 37, 169, 228, 235}) {
    for (std::string_view s : {kTextTable[row].pt, kTextTable[row].en}) {
      // Guards the look at the last character but one.
      ASSERT_GE(s.size(), 2u) << "row " << row;
      EXPECT_EQ(s.back(), ' ') << "row " << row;
      EXPECT_NE(s[s.size() - 2], ' ') << "row " << row << " ends with more than one blank";
      EXPECT_NE(s.front(), ' ') << "row " << row;
    }
  }
  // The mirror case: exactly one blank in front and none at the end, for text joined after
  // something else.
  for (int row : {12, 22, 236, 237, 238, 239}) {
    for (std::string_view s : {kTextTable[row].pt, kTextTable[row].en}) {
      ASSERT_GE(s.size(), 2u) << "row " << row;
      EXPECT_EQ(s.front(), ' ') << "row " << row;
      EXPECT_NE(s[1], ' ') << "row " << row << " begins with more than one blank";
      EXPECT_NE(s.back(), ' ') << "row " << row;
    }
  }
  EXPECT_STREQ(kTextTable[237].pt, kTextTable[12].pt);
  EXPECT_STREQ(kTextTable[237].en, kTextTable[12].en);
  EXPECT_STREQ(kTextTable[239].pt, kTextTable[22].pt);
  EXPECT_STREQ(kTextTable[239].en, kTextTable[22].en);
}

TEST(TextTable, BuyAndSellHeadingIsThirtyTwoCharacters) {
  // 4 letters of "ITEM", 23 blanks and 5 letters of "VALOR" or "VALUE" make 32. A translation of
  // another length needs a different number of blanks to keep the width.
  const std::string blanks(23, ' ');
  EXPECT_EQ(kTextTable[43].pt, "ITEM" + blanks + "VALOR");
  EXPECT_EQ(kTextTable[43].en, "ITEM" + blanks + "VALUE");
  EXPECT_EQ(Length(kTextTable[43].pt), 32u);
  EXPECT_EQ(Length(kTextTable[43].en), 32u);
}

TEST(TextTable, SpotRows) {
  struct Case {
    int row;
    const char* pt;
    const char* en;
  };
  const Case cases[] = {
      {1, "GALIAN", "GALIAN"},
      {5, "A BUSCA FOI SALVA.", "YOUR QUEST HAS BEEN SAVED."},
      {11, "O BAÚ ESTÁ VAZIO.", "THE TRUNK IS EMPTY."},
      {25, "BUSCA1", "QUEST1"},
      {26, "BUSCA2", "QUEST2"},
      {27, "BUSCA3", "QUEST3"},
      {28, "BUSCA4", "QUEST4"},
      {211, "ARMADURA DA ESTRELA", "ARMOUR OF THE STAR"},
      {225, "CONGRATULAÇÕES!!! VOCÊ DERROTOU SADRON, O TERRÍVEL DEMÔNIO.",
       "CONGRATULATIONS!!! YOU'VE DEFEATED SADRON, THE AWFUL FIEND."},
      {248, nullptr, "CRISTAL BEINGS ARE MORE VULNERABLE TO FIRE, EARTH, LIGHTNINGS AND BLUNT ATTACKS."},
      {277, nullptr, "THE CRISTAL CASTLE IS TO THE NORTHWEST."},
      {278, "ENGLISH", "ENGLISH"},
      {279, "PORTUGUÊS", "PORTUGUÊS"},
      {280, "VELMORA", "VELMORA"},
      {281, "PRESS ARROW KEYS TO SELECT.", "PRESS ARROW KEYS TO SELECT."},
      {282, "USE AS SETAS PARA SELECIONAR.", "USE AS SETAS PARA SELECIONAR."},
  };
  for (const Case& c : cases) {
    // A null `pt` means that the case checks the English text alone, as for rows 248 and 277.
    if (c.pt != nullptr) {
      EXPECT_STREQ(kTextTable[c.row].pt, c.pt) << "row " << c.row;
    }
    EXPECT_STREQ(kTextTable[c.row].en, c.en) << "row " << c.row;
  }
}

// Row 248 is the longest row in each language; a longer translation would not fit the dialog box.
TEST(TextTable, RowTwoFortyEightIsTheLongest) {
  EXPECT_EQ(Length(kTextTable[248].pt), 87u);
  EXPECT_EQ(Length(kTextTable[248].en), 80u);
  for (int i = 0; i < kTextRows; ++i) {
    // The row itself is skipped because the comparison is strict: another row of equal length
    // would fail too.
    if (i == 248) continue;
    EXPECT_LT(Length(kTextTable[i].pt), 87u) << "row " << i << ": " << kTextTable[i].pt;
    EXPECT_LT(Length(kTextTable[i].en), 80u) << "row " << i << ": " << kTextTable[i].en;
  }
}

TEST(TextTable, EnglishLoaderLeavesTheLanguageMenuAlone) {
  int written = 0;
  for (int i = 0; i < kTextRows; ++i) {
    if (EnglishLoaderWrites(i)) {
      ++written;
    } else {
      // Loading English after Portuguese keeps these rows as the Portuguese load left them.
      EXPECT_STREQ(kTextTable[i].en, kTextTable[i].pt) << "row " << i;
    }
  }
  // Rows 0 to 282 are 283 rows; without the seven listed in the next check, 276 remain. A new row
  // changes this count unless the loader skips it.
  EXPECT_EQ(written, 276);
  for (int row : {0, 19, 20, 278, 279, 281, 282}) EXPECT_FALSE(EnglishLoaderWrites(row)) << row;
  for (int row : {1, 18, 21, 277, 280}) EXPECT_TRUE(EnglishLoaderWrites(row)) << row;
  // Numbers outside the table must be answered with false, on both sides of it.
  for (int row : {-1, 283, 32767}) EXPECT_FALSE(EnglishLoaderWrites(row)) << row;
  // The slot names change with the language, so the save files do too.
  for (int row = 25; row <= 28; ++row) EXPECT_STRNE(kTextTable[row].pt, kTextTable[row].en);
}

TEST(PanelCaptions, TwentyOneDistinctLabelsBlockByBlock) {
  std::set<int> labels;
  int previous = -1;
  for (int i = 0; i < kPanelCaptionCount; ++i) {
    const PanelCaption& c = kPanelCaptions[i];
    EXPECT_GE(c.label, 0);
    EXPECT_LE(c.label, 85);
    // Labels must rise strictly, which also rules out duplicates; starting `previous` at -1 lets
    // the first label be as low as 0.
    EXPECT_GT(c.label, previous) << "entry " << i;
    previous = c.label;
    labels.insert(c.label);
    ASSERT_NE(c.pt, nullptr);
    ASSERT_NE(c.en, nullptr);
    EXPECT_FALSE(std::string_view(c.pt).empty()) << "label " << c.label;
    EXPECT_FALSE(std::string_view(c.en).empty()) << "label " << c.label;
    ExpectShownText(c.pt, "caption " + std::to_string(c.label));
    ExpectShownText(c.en, "caption " + std::to_string(c.label));
  }
  EXPECT_EQ(labels.size(), 21u);
  // The same line of every member block carries the same caption.
  for (int i = 5; i < 20; ++i) {
    // Entries 0 to 19 form four blocks of five, and the labels of each block lie 21 above those of
    // the block before. Entry 5 repeats entry 0, so its label is 1 + 21 = 22; entry 15 gets 1 + 63
    // = 64. The loop starts at 5 because the first block is the pattern the others are compared
    // with.
    EXPECT_EQ(kPanelCaptions[i].label, kPanelCaptions[i % 5].label + 21 * (i / 5));
    EXPECT_STREQ(kPanelCaptions[i].pt, kPanelCaptions[i % 5].pt) << "label " << kPanelCaptions[i].label;
    EXPECT_STREQ(kPanelCaptions[i].en, kPanelCaptions[i % 5].en) << "label " << kPanelCaptions[i].label;
  }
  EXPECT_EQ(kPanelCaptions[0].label, 1);
  EXPECT_STREQ(kPanelCaptions[0].pt, "NÍVEL:");
  EXPECT_STREQ(kPanelCaptions[4].pt, "PRÓX. NÍVEL:");
  EXPECT_STREQ(kPanelCaptions[4].en, "NEXT LEVEL:");
  // The last entry stands outside the member blocks, so the loop above leaves it out and it is
  // checked here by itself.
  EXPECT_EQ(kPanelCaptions[20].label, 84);
  EXPECT_STREQ(kPanelCaptions[20].pt, "OURO:");
  EXPECT_STREQ(kPanelCaptions[20].en, "GOLD:");
}

TEST(AuthorCredit, ShortLineInEachLanguage) {
  for (const char* s : {kAuthorCredit.pt, kAuthorCredit.en}) {
    ASSERT_NE(s, nullptr);
    EXPECT_GT(Length(s), 0u);
    // Upper case in Arial 20.25 needs about 18 px a letter: 32 fit the 641 px label.
    EXPECT_LE(Length(s), 32u) << s;
    ExpectShownText(s, "credit line");
  }
  // The two credits must differ, so a line copied from one language to the other fails.
  EXPECT_STRNE(kAuthorCredit.pt, kAuthorCredit.en);
}

}  // namespace
}  // namespace velmora
