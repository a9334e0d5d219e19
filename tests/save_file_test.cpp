#include "party/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "party/items.h"
#include "party/status_panel.h"
#include "party_fixture.h"
#include "world/area_lists.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using F = MemberRecord;

class QuestFiles : public testing::SaveDirectory {
 protected:
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A quest in the open world: GALIAN with a dagger and a leather armour, ARVIUS joined, the
// boat left at (40, 46), a few flags, potions and arrows.
void SetUpFixtureQuest(GameState& s) {
  s.Gold = 150;
  s.AreaNo = 1;
  s.BoatX = 40;
  s.BoatY = 46;
  for (int f : {0, 2, 3, 67}) s.Flags[static_cast<size_t>(f)] = 1;
  s.Flags[68] = 1;  // not saved
  s.Party[0].f = {1,  41,  46, 15, 0,  1,  40, 50, 5,  0,  0,  4,  450,
                  50, 450, 50, 1,  10, 10, 25, 30, 25, 30, 30, 25, 1};
  s.Party[1].f = {2,  41,  45,  12, 0,  0,  31, 25, 0,  0,  0,  0,  480,
                  96, 500, 100, 1,  10, 10, 30, 26, 30, 24, 30, 30, 2};
  s.Party[2].f = {3, 100, 52, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  s.Party[3].f = {4, 100, 53, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  s.Items[5][ItemRecord::Count] = 3;
  s.Items[9][ItemRecord::Count] = 10;
  s.Items[27][ItemRecord::Count] = 1;
  s.Items[49][ItemRecord::Count] = 999;
}

// The same quest as the game writes it, byte for byte.
const std::string kFixtureFile =
    // Gold, AreaNo, BoatX, BoatY, flags 0..67
    "      150     1    40    46"
    "1011000000"
    "0000000000"
    "0000000000"
    "0000000000"
    "0000000000"
    "0000000000"
    "00000001"
    "\r\n"
    // member 0
    "     1    41    46    15     0     1    40    50     5     0     0     4   450"
    "    50   450    50     1    10    10    25    30    25    30    30    25     1"
    // member 1
    "     2    41    45    12     0     0    31    25     0     0     0     0   480"
    "    96   500   100     1    10    10    30    26    30    24    30    30     2"
    // members 2 and 3
    "     3   100    52     0     3     0     0     0     0     0     0     0     0"
    "     0     0     0     1     0     0     0     0     0     0     0     0     0"
    "     4   100    53     0     3     0     0     0     0     0     0     0     0"
    "     0     0     0     1     0     0     0     0     0     0     0     0     0"
    "\r\n"
    // counts of items 0..49
    "  0  0  0  0  0  3  0  0  0 10"
    "  0  0  0  0  0  0  0  0  0  0"
    "  0  0  0  0  0  0  0  1  0  0"
    "  0  0  0  0  0  0  0  0  0  0"
    "  0  0  0  0  0  0  0  0  0999";

TEST_F(QuestFiles, SavedQuestIsWrittenByteForByte) {
  testing::NewQuest q(dir_.string());
  SetUpFixtureQuest(q.s());
  ASSERT_EQ(kFixtureFile.size(), kQuestFileSize);
  ASSERT_TRUE(Salvar(q.g, 1));
  EXPECT_EQ(Read("BUSCA1"), kFixtureFile);
  EXPECT_EQ(Names(), std::vector<std::string>{"BUSCA1"});  // no temporary file is left
  // Saving changes nothing of the game.
  testing::NewQuest same(dir_.string());
  SetUpFixtureQuest(same.s());
  EXPECT_EQ(CaptureQuest(q.s()), CaptureQuest(same.s()));
  EXPECT_EQ(q.s().Flags[68], 1);
}

TEST_F(QuestFiles, FileIsNamedBySlotInTheCurrentLanguage) {
  testing::NewQuest pt(dir_.string(), false);
  EXPECT_TRUE(Salvar(pt.g, 1));
  EXPECT_TRUE(Salvar(pt.g, 4));
  testing::NewQuest en(dir_.string(), true);
  EXPECT_TRUE(Salvar(en.g, 1));
  EXPECT_FALSE(Salvar(en.g, 0));  // the cancel option writes nothing
  EXPECT_FALSE(Salvar(en.g, 5));
  EXPECT_EQ(Names(), (std::vector<std::string>{"BUSCA1", "BUSCA4", "QUEST1"}));
  EXPECT_FALSE(Abrir(en.g, 0));
  EXPECT_FALSE(Abrir(en.g, 2));  // no such file
}

TEST_F(QuestFiles, OpenedQuestGoesOnWithEverySavedField) {
  testing::NewQuest saved(dir_.string());
  SetUpFixtureQuest(saved.s());
  ASSERT_TRUE(Salvar(saved.g, 2));
  // Saving the same slot again leaves only the second quest.
  saved.s().Gold = 151;
  saved.s().Party[1][F::Experience] = 25;
  ASSERT_TRUE(Salvar(saved.g, 2));

  testing::NewQuest opened(dir_.string());
  ASSERT_TRUE(Abrir(opened.g, 2));
  const SavedQuest a = CaptureQuest(saved.s()), b = CaptureQuest(opened.s());
  EXPECT_EQ(b.gold, 151);
  EXPECT_EQ(b.area, 1);
  EXPECT_EQ(b.boat_x, 40);
  EXPECT_EQ(b.boat_y, 46);
  EXPECT_EQ(b.flags, a.flags);
  for (int m = 0; m < 4; ++m)
    for (int f = 0; f < F::kFields; ++f) EXPECT_EQ(b.party[m][f], a.party[m][f]) << m << "/" << f;
  EXPECT_EQ(b.counts, a.counts);
  EXPECT_EQ(opened.s().Flags[68], 0);  // flags above 67 are not saved
  // The members present have their portraits before the game screen shows.
  EXPECT_EQ(opened.sc().PCVisivel(0).picture.Describe(), "solid:0+L1.15:1");
  EXPECT_EQ(opened.sc().PCVisivel(1).picture.Describe(), "solid:0+L1.12:1");
  EXPECT_TRUE(opened.sc().PCVisivel(2).picture.Empty());
  // The panel then shows the opened quest.
  Planilha(opened.g);
  EXPECT_EQ(opened.sc().Palavra(85).text, "151");
  EXPECT_EQ(opened.sc().Palavra(18).text, "50");
  EXPECT_EQ(opened.sc().Palavra(21 + 20).text, "35");
  EXPECT_FALSE(opened.sc().Palavra(42).visible);
}

// Puts `text` over the file's bytes at `pos`.
std::string Patched(std::string bytes, size_t pos, const std::string& text) {
  return bytes.replace(pos, text.size(), text);
}

constexpr size_t kLine2 = 97, kLine3 = 723;
size_t MemberField(int m, int f) { return kLine2 + 6 * static_cast<size_t>(26 * m + f); }
size_t CountField(int i) { return kLine3 + 3 * static_cast<size_t>(i); }

TEST_F(QuestFiles, DamagedFileIsRefusedWholeAndChangesNothing) {
  std::string lf_only = kFixtureFile;
  for (size_t p; (p = lf_only.find("\r\n")) != std::string::npos;) lf_only.erase(p, 1);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"truncated by one byte", kFixtureFile.substr(0, kQuestFileSize - 1)},
      {"first line only", kFixtureFile.substr(0, 97)},
      {"two line ends after line 3", kFixtureFile + "\r\n\r\n"},
      {"two line feeds after line 3", kFixtureFile + "\n\n"},
      {"a carriage return alone after line 3", kFixtureFile + "\r"},
      {"a line feed and a carriage return after line 3", kFixtureFile + "\n\r"},
      {"a blank before the line end after line 3", kFixtureFile + " \r\n"},
      {"a line end and a blank after line 3", kFixtureFile + "\r\n "},
      {"a NUL after line 3", kFixtureFile + std::string(1, '\0')},
      {"a line end and a NUL after line 3", kFixtureFile + "\r\n" + std::string(1, '\0')},
      {"the last character of line 3 taken by a line end",
       kFixtureFile.substr(0, kQuestFileSize - 1) + "\r\n"},
      {"a line end before line 1", "\r\n" + kFixtureFile},
      {"line feeds only", lf_only},
      {"line feeds only, and one after line 3", lf_only + "\n"},
      {"line 1 one character short", Patched(kFixtureFile, 0, " ").erase(0, 1) + " "},
      {"a letter in the gold", Patched(kFixtureFile, 0, "      1A0")},
      {"a letter in a member field", Patched(kFixtureFile, MemberField(0, F::Life), "   4S0")},
      {"a NUL in a count", Patched(kFixtureFile, CountField(5),
                                   std::string(" \0"
                                               "3",
                                               3))},
      {"area 99", Patched(kFixtureFile, 9, "    99")},
      {"area 37", Patched(kFixtureFile, 9, "    37")},
      {"area -1", Patched(kFixtureFile, 9, "    -1")},
      {"area that wraps to 1 in 16 bits", Patched(kFixtureFile, 9, " 65537")},
      {"area all blanks", Patched(kFixtureFile, 9, "      ")},
      {"boat off the open world", Patched(kFixtureFile, 15, "   126")},
      {"flag 2", Patched(kFixtureFile, 27 + 5, "2")},
      {"flag blank", Patched(kFixtureFile, 27 + 5, " ")},
      {"gold above the panel's eight digits", Patched(kFixtureFile, 0, "100000000")},
      {"gold with leading zeros", Patched(kFixtureFile, 0, "000000150")},
      {"negative gold", Patched(kFixtureFile, 0, "     -150")},
      {"column off the open world", Patched(kFixtureFile, MemberField(0, F::Column), "   126")},
      {"row off the grid", Patched(kFixtureFile, MemberField(3, F::Row), "   199")},
      {"name outside the text table", Patched(kFixtureFile, MemberField(0, F::NameText), "   283")},
      {"sprite set 19", Patched(kFixtureFile, MemberField(1, F::SpriteSet), "    19")},
      {"facing 4", Patched(kFixtureFile, MemberField(0, F::Facing), "     4")},
      {"step frame 2", Patched(kFixtureFile, MemberField(0, F::StepFrame), "     2")},
      {"equipment 34", Patched(kFixtureFile, MemberField(0, F::Body), "    34")},
      {"negative life", Patched(kFixtureFile, MemberField(0, F::Life), "   -10")},
      {"level 0", Patched(kFixtureFile, MemberField(2, F::Level), "     0")},
      {"level 100", Patched(kFixtureFile, MemberField(0, F::Level), "   100")},
      {"experience 100000", Patched(kFixtureFile, MemberField(0, F::Experience), "100000")},
      {"class 5", Patched(kFixtureFile, MemberField(1, F::Class), "     5")},
      {"no leader", Patched(kFixtureFile, MemberField(0, F::Class), "     0")},
      {"minus zero", Patched(kFixtureFile, MemberField(0, F::Attack), "    -0")},
      {"a blank inside a field", Patched(kFixtureFile, MemberField(0, F::Life), "  4 50")},
      {"left-aligned count", Patched(kFixtureFile, CountField(9), "10 ")},
      {"negative count", Patched(kFixtureFile, CountField(5), " -1")},
  };
  for (const Case& c : cases) {
    testing::NewQuest q(dir_.string());
    q.s().Gold = 7;
    q.s().Flags[4] = 1;
    q.s().Items[3][ItemRecord::Count] = 2;
    const SavedQuest before = CaptureQuest(q.s());
    Write("BUSCA3", c.bytes);
    EXPECT_FALSE(ParseQuest(c.bytes).has_value()) << c.name;
    EXPECT_FALSE(Abrir(q.g, 3)) << c.name;
    EXPECT_EQ(CaptureQuest(q.s()), before) << c.name;
    EXPECT_TRUE(q.sc().PCVisivel(1).picture.Empty()) << c.name;
  }
  // The fixture itself opens, so every refusal above is the damage's doing.
  ASSERT_TRUE(ParseQuest(kFixtureFile).has_value());
}

// A quest looked at in a text editor and saved again ends with one line end after line 3:
// it opens as the quest it was, and the next save writes the file without it.
TEST_F(QuestFiles, OneLineEndAfterTheLastLineIsAccepted) {
  const std::optional<SavedQuest> plain = ParseQuest(kFixtureFile);
  ASSERT_TRUE(plain.has_value());
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
    const std::string bytes = kFixtureFile + end;
    const std::optional<SavedQuest> q = ParseQuest(bytes);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(*q, *plain);
    Write("BUSCA3", bytes);
    testing::NewQuest opened(dir_.string());
    ASSERT_TRUE(Abrir(opened.g, 3));
    EXPECT_EQ(CaptureQuest(opened.s()), *plain);
    ASSERT_TRUE(Salvar(opened.g, 3));
    EXPECT_EQ(Read("BUSCA3"), kFixtureFile);
  }
}

// A member's cell is kept anywhere inside the grid of the quest's area: the open world's
// 126 x 111 cells, or the 200 x 199 cells of every other area.
TEST(QuestCells, MembersCellMayBeAnyCellOfTheAreasGrid) {
  struct Case {
    int16_t area;
    int32_t column, row;
    bool kept;
  };
  const Case cases[] = {
      {1, 125, 110, true},  {1, 126, 110, false}, {1, 125, 111, false}, {2, 199, 198, true},
      {2, 200, 198, false}, {2, 199, 199, false}, {0, 0, 198, true},    {36, 199, 198, true},
  };
  for (const Case& c : cases) {
    const std::optional<SavedQuest> fixture = ParseQuest(kFixtureFile);
    ASSERT_TRUE(fixture.has_value());
    SavedQuest q = *fixture;
    q.area = c.area;
    q.party[1][F::Column] = c.column;
    q.party[1][F::Row] = c.row;
    EXPECT_EQ(QuestValuesValid(q), c.kept) << c.area << " (" << c.column << ", " << c.row << ")";
    if (c.kept) {
      EXPECT_EQ(ParseQuest(FormatQuest(q)), q) << c.area << " (" << c.column << ", " << c.row << ")";
    }
  }
}

// The areas a quest file may name are the areas with lists: a quest saved in any area that has
// one opens again, and no list is written for an area past the last a quest file accepts.
TEST(AreaLists, TheQuestFileAcceptsExactlyTheAreasThatHaveLists) {
  std::vector<const AreaPlan*> all;
  for (auto plans : {VillageAndWorldPlans(), ClosedAreaPlans(), TownPlans(), CavePlans(), CastlePlans()})
    for (const AreaPlan& p : plans) all.push_back(&p);
  for (const AreaPlan* p : all)
    EXPECT_TRUE(p->area >= 0 && p->area <= kLastArea) << "a list for area " << p->area;
  testing::NewQuest fresh;
  SavedQuest q = CaptureQuest(fresh.s());
  for (int area = 0; area <= kLastArea + 1; ++area) {
    q.area = static_cast<int16_t>(area);
    const bool listed = FindAreaPlan(area) != nullptr;
    EXPECT_EQ(listed, area <= kLastArea) << area;
    EXPECT_EQ(QuestValuesValid(q), listed) << "a quest in area " << area;
  }
}

TEST_F(QuestFiles, SlotThatIsNotAFileIsRefused) {
  testing::NewQuest q(dir_.string());
  fs::create_directory(dir_ / "BUSCA1");
  const SavedQuest before = CaptureQuest(q.s());
  EXPECT_FALSE(Abrir(q.g, 1));
  EXPECT_EQ(CaptureQuest(q.s()), before);
  // Nor can a quest be saved over it; no temporary file is left behind.
  EXPECT_FALSE(Salvar(q.g, 1));
  EXPECT_TRUE(fs::is_directory(dir_ / "BUSCA1"));
  EXPECT_EQ(Names(), std::vector<std::string>{"BUSCA1"});
}

TEST_F(QuestFiles, FailedSaveLeavesTheSlotAsItWas) {
  testing::NewQuest q(dir_.string());
  ASSERT_TRUE(Salvar(q.g, 1));
  const std::string first = Read("BUSCA1");
  // Values the file cannot hold, or could not open again, are not written.
  q.s().Gold = kMaxGold + 1;
  EXPECT_FALSE(Salvar(q.g, 1));
  q.s().Gold = 5;
  q.s().Items[7][ItemRecord::Count] = 1000;
  EXPECT_FALSE(Salvar(q.g, 1));
  q.s().Items[7][ItemRecord::Count] = 0;
  q.s().Party[0][F::Experience] = 1000000;
  EXPECT_FALSE(Salvar(q.g, 1));
  EXPECT_EQ(Read("BUSCA1"), first);
  EXPECT_EQ(Names(), std::vector<std::string>{"BUSCA1"});
  // A save directory that does not exist.
  testing::NewQuest lost((dir_ / "missing").string());
  EXPECT_FALSE(Salvar(lost.g, 1));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST(QuestVariables, StartupResetsGoldAreaBoatAndFoeSlots) {
  testing::NewQuest q;
  const GameState& s = q.s();
  EXPECT_EQ(s.Gold, 0);
  EXPECT_EQ(s.AreaNo, 0);
  for (int j = 0; j < kFoeSlots; ++j) {
    const FoeRecord& foe = s.Foes[static_cast<size_t>(j)];
    EXPECT_EQ(foe[FoeRecord::Monster], 0);
    EXPECT_EQ(foe[FoeRecord::Life], 0);
    EXPECT_EQ(foe[FoeRecord::Column], 6 + 3 * (j / 4)) << j;
    EXPECT_EQ(foe[FoeRecord::Row], 2 + 2 * (j % 4)) << j;
  }
}

// Every file of the loader's fuzzing corpus: those named valid_* open, bad_* are refused, and
// whatever opens is written back as the same bytes.
TEST(QuestCorpus, EveryCorpusFileThroughTheLoader) {
  const fs::path corpus = fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/quest_loader";
  ASSERT_TRUE(fs::is_directory(corpus));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::string name = entry.path().filename().string();
    const std::optional<SavedQuest> q = ParseQuest(bytes);
    if (name.rfind("valid_", 0) == 0) {
      EXPECT_TRUE(q.has_value()) << name;
    }
    if (name.rfind("bad_", 0) == 0) {
      EXPECT_FALSE(q.has_value()) << name;
    }
    if (q) {
      // Written back as the same bytes, but for the one line end after line 3 a file may have.
      EXPECT_TRUE(QuestValuesValid(*q)) << name;
      EXPECT_EQ(FormatQuest(*q), bytes.substr(0, kQuestFileSize)) << name;
      const std::string tail = bytes.substr(std::min(bytes.size(), kQuestFileSize));
      EXPECT_TRUE(tail.empty() || tail == "\r\n" || tail == "\n") << name;
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace velmora
