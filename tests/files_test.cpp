// Whole-file replacement (util/files.h) as the quest slots and the screenshots use it: what a
// failed write, a pipe, a device, a link, a protected file and a killed writer's leftovers do.
#include "util/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "party_fixture.h"
#include "screen/png.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Files : public testing::SaveDirectory {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  mode_t Mode(const fs::path& p) const {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  }
};

// A write that fails half way (here: the file size limit, as a full disk would) leaves what
// stood at the path whole, and no temporary file.
TEST_F(Files, AFailedWriteLeavesTheOldFile) {
  const fs::path shot = dir_ / "shot.png";
  Write(shot, "the old picture");
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error, png_error;
  const bool replaced = ReplaceFile(shot.string(), std::string(4096, 'x'), &error);
  const bool png = WritePng(shot.string(), 64, 64, std::vector<uint8_t>(64 * 64 * 4, 7), &png_error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(replaced);
  EXPECT_NE(error.find(shot.string() + ": "), std::string::npos) << error;
  EXPECT_FALSE(png);
  EXPECT_EQ(Read(shot), "the old picture");
  EXPECT_EQ(Names(), std::vector<std::string>{"shot.png"});
}

// What is not a regular file is refused at once (a pipe nobody reads is not waited on) and
// stays in place; so is a name holding NUL, which would otherwise write the part before it.
TEST_F(Files, WhatIsNotARegularFileIsRefusedAndKept) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir_ / "folder");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {(dir_ / "pipe").string(), "not a regular file"},
      {(dir_ / "folder").string(), "not a regular file"},
      {"/dev/null", "not a regular file"},
      {(dir_ / "a").string() + std::string(1, '\0') + "b.png", "NUL"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReplaceFile(c.path, "bytes", &error)) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(ReadRegularFile(c.path, 100, &error)) << c.path;
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "pipe"}));
}

// A link is written through to its target and stays a link; the target keeps its mode; a
// file without the write bit for its owner is not replaced.
TEST_F(Files, LinksAreFollowedModesKeptAndProtectedFilesRefused) {
  const fs::path target = dir_ / "target", link = dir_ / "link";
  Write(target, "old");
  ::chmod(target.c_str(), 0600);
  fs::create_symlink("target", link);
  std::string error;
  ASSERT_TRUE(ReplaceFile(link.string(), "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Mode(target), 0600u);

  // A link whose target does not exist yet makes the target.
  fs::create_symlink("later", dir_ / "dangling");
  ASSERT_TRUE(ReplaceFile((dir_ / "dangling").string(), "made", &error)) << error;
  EXPECT_EQ(Read(dir_ / "later"), "made");

  ::chmod(target.c_str(), 0444);
  EXPECT_FALSE(ReplaceFile(link.string(), "lost", &error));
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Mode(target), 0444u);
}

// The names of a writer killed before its rename, even many for the same process, neither
// stop the next write nor outlive it; files that only look alike stay.
TEST_F(Files, LeftoverTemporariesDoNotBlockAndAreRemoved) {
  const fs::path slot = dir_ / "QUEST1";
  std::vector<std::string> kept = {
      "QUEST1",           "QUEST1.tmp",         "QUEST10.tmp.1",      "QUEST2.tmp.7",
      "QUEST1.tmp.notes", "QUEST1.tmp.1.2.txt", "QUEST1.tmp.abcdefg", "QUEST1.tmp.1."};
  for (const std::string& n : kept) Write(dir_ / n, "x");
  for (int n = 1; n <= 16; ++n)
    Write(dir_ / ("QUEST1.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)), "x");
  Write(dir_ / "QUEST1.tmp.Ab3xYz", "x");
  std::string error;
  ASSERT_TRUE(ReplaceFile(slot.string(), "quest", &error)) << error;
  EXPECT_EQ(Read(slot), "quest");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(), kept);
}

}  // namespace
}  // namespace velmora
