// Saving and opening a slot that stands somewhere unusual: a link, a protected file, a file
// that is not a quest. The game keeps its own notices; the reason goes to standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "party/save_file.h"
#include "party_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SaveSlots : public testing::SaveDirectory {};

TEST_F(SaveSlots, ALinkedSlotIsSavedThroughToItsTargetWithItsMode) {
  testing::NewQuest q(dir_.string());
  fs::create_directory(dir_ / "kept");
  const fs::path target = dir_ / "kept" / "quest";
  std::ofstream(target) << "an older quest";
  ::chmod(target.c_str(), 0600);
  fs::create_symlink("kept/quest", dir_ / "BUSCA1");
  q.s().Gold = 4321;
  ASSERT_TRUE(Salvar(q.g, 1));
  EXPECT_TRUE(fs::is_symlink(dir_ / "BUSCA1"));
  EXPECT_EQ(Read(target), FormatQuest(CaptureQuest(q.s())));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  q.s().Gold = 0;
  ASSERT_TRUE(Abrir(q.g, 1));
  EXPECT_EQ(q.s().Gold, 4321);
}

// A failed save or open says why on standard error (the path and the system's reason); the
// slot is left as it was.
TEST_F(SaveSlots, AFailedSaveOrOpenGivesItsReasonOnStandardError) {
  testing::NewQuest q(dir_.string());
  const fs::path slot = dir_ / "BUSCA1";
  std::ofstream(slot) << "protected";
  ::chmod(slot.c_str(), 0444);
  struct Case {
    const char* what;
    bool save;
    std::string reason;
  };
  const Case cases[] = {
      {"a slot without its write bit", true, slot.string() + ": Permission denied"},
      {"a slot that holds no quest", false, slot.string() + ": not a quest file of this game"},
      {"a missing slot", false, (dir_ / "BUSCA2").string() + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const bool done =
        c.save ? Salvar(q.g, 1) : Abrir(q.g, c.reason.find("BUSCA2") != std::string::npos ? 2 : 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(done) << c.what;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.what << ": " << err;
  }
  EXPECT_EQ(Read(slot), "protected");
}

}  // namespace
}  // namespace velmora
