// The player's settings: key bindings with several keys per game key, the window mode and
// scale, a broken file refused whole with its line named, and the file rewritten in place when
// the window mode changes.
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/bindings.h"
#include "shell/generico.h"

namespace velmora {
namespace {

// Checks the settings code from key names up to the file on disk. Most tests feed text or key
// names to free functions and look at the returned value, the Settings struct or the error text.
// The last three go through SettingsFile on a temporary directory, where Load comes before
// SaveWindow because the outcome of the load decides whether saving is allowed. Code turns a key
// name into its number and drops the error, so the other tests can name keys instead of writing
// codes.
int Code(const char* name) {
  std::string error;
  return KeyCodeOfKeyName(name, &error);
}

TEST(KeyBindings, DefaultsWalkWithArrowsAndKeypadActWithCtrlOrEnterAndOpenTheMenuWithSpaceOrEscape) {
  const Bindings b;
  struct Case {
    const char* key;
    int game;
  };
  // The last three rows are valid key names bound to nothing, for which Translate gives -1.
  const Case cases[] = {
      {"Up", keys::kUp},
      {"KP8", keys::kUp},
      {"Down", keys::kDown},
      {"KP2", keys::kDown},
      {"Left", keys::kLeft},
      {"KP4", keys::kLeft},
      {"Right", keys::kRight},
      {"KP6", keys::kRight},
      {"Ctrl", keys::kCtrl},
      {"Enter", keys::kCtrl},
      {"Space", keys::kSpace},
      {"Escape", keys::kSpace},
      {"W", -1},
      {"KP5", -1},
      {"F1", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(b.Translate(Code(c.key)), c.game) << c.key;
  // Describe lists the keys in binding order, joined by a comma and a space.
  EXPECT_EQ(b.Describe(GameKey::Act), "Ctrl, Enter");
}

TEST(KeyBindings, KeyNamesReadAnyCaseAndTheWindowsOwnKeysAreRefused) {
  EXPECT_EQ(Code("w"), 'W');
  EXPECT_EQ(Code("kp8"), keys::kPad8);
  EXPECT_EQ(Code("RETURN"), Code("Enter"));
  // Function keys count up from F1 at 112, so F10 is 112 + 9 = 121.
  EXPECT_EQ(Code("f10"), 121);
  EXPECT_EQ(Code("7"), '7');
  // Round trip: the name given for a code must read back as the same code. The int{} around the
  // characters keeps the braced list of one type, which the loop needs to deduce it.
  for (int code : {keys::kUp, keys::kPad2, 13, 27, int{'Q'}, int{'0'}, 112, 121, 46})
    EXPECT_EQ(Code(KeyNameOfCode(code).c_str()), code) << code;
  struct Refused {
    const char* name;
    const char* says;
  };
  // Each row pairs a name with a fragment of its refusal. Alt+Enter must get the window's own
  // message and not the general one about combinations, which Shift+W gets.
  const Refused refused[] = {
      {"Tab", "window's own key"},       {"F11", "window's own key"}, {"F12", "window's own key"},
      {"alt+enter", "window's own key"}, {"Alt", "Alt+Enter"},        {"Shift+W", "combination"},
      {"F13", "not a key name"},         {"Jump", "not a key name"},  {"F0", "not a key name"},
  };
  for (const Refused& r : refused) {
    std::string error;
    EXPECT_EQ(KeyCodeOfKeyName(r.name, &error), -1) << r.name;
    EXPECT_NE(error.find(r.says), std::string::npos) << r.name << ": " << error;
  }
}

TEST(Settings, AFileBindsWasdAndEnterAndSetsTheWindow) {
  Settings s;
  std::string error;
  // The text mixes CRLF and LF endings, a comment after a value and a capital in [Window], so the
  // parser has to accept all of these in one file.
  ASSERT_TRUE(
      ParseSettings("# one hand on the keys\r\n"
                    "[keys]\r\n"
                    "up = W\r\n"
                    "left = A   # strafe\r\n"
                    "down = S\n"
                    "right = D\n"
                    "act = Enter\n"
                    "\n"
                    "[Window]\n"
                    "mode = window\n"
                    "scale = 2\n",
                    &s, &error))
      << error;
  EXPECT_EQ(s.bindings.Translate('W'), keys::kUp);
  EXPECT_EQ(s.bindings.Translate('A'), keys::kLeft);
  EXPECT_EQ(s.bindings.Translate('S'), keys::kDown);
  EXPECT_EQ(s.bindings.Translate('D'), keys::kRight);
  EXPECT_EQ(s.bindings.Translate(13), keys::kCtrl);
  EXPECT_EQ(s.bindings.Translate(keys::kUp), -1);               // up is W alone now
  EXPECT_EQ(s.bindings.Translate(keys::kCtrl), -1);             // act is Enter alone
  EXPECT_EQ(s.bindings.Translate(keys::kSpace), keys::kSpace);  // menu keeps its defaults
  // The source is kept per game key: naming up in the file leaves menu marked as default.
  EXPECT_EQ(s.key_source[static_cast<int>(GameKey::Up)], SettingSource::File);
  EXPECT_EQ(s.key_source[static_cast<int>(GameKey::Menu)], SettingSource::Default);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_EQ(s.scale, 2);
  EXPECT_EQ(s.mode_source, SettingSource::File);

  // A key the file gives one game key is taken from the defaults of another.
  Settings t;
  ASSERT_TRUE(ParseSettings("[keys]\nact = Space\n", &t, &error)) << error;
  EXPECT_EQ(t.bindings.Translate(keys::kSpace), keys::kCtrl);
  EXPECT_EQ(t.bindings.Translate(27), keys::kSpace);
  // Menu starts with Space and Escape; act takes Space, so one key is left and the file is still
  // accepted.
  EXPECT_EQ(t.bindings.Describe(GameKey::Menu), "Escape");
}

TEST(Settings, ABrokenFileNamesItsLineAndChangesNothing) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"up = W\n", 1, "before any section"},
      {"[keys]\nup = W\nact = Tab\n", 3, "Tab is the window's own key"},
      {"[keys]\nmenu = F11\n", 2, "F11"},
      {"[keys]\nup = F12\n", 2, "F12"},
      {"[keys]\nact = Alt+Enter\n", 2, "window's own key"},
      {"[keys]\njump = Space\n", 2, "unknown game key 'jump'"},
      {"[keys]\nup = W,\n", 2, "key name is missing"},
      {"[keys]\nup =\n", 2, "key name is missing"},
      {"[keys]\nup = Q\ndown = Q\n", 3, "Q is bound to both down and up (line 2)"},
      {"[keys]\nup = W\nup = S\n", 3, "second time"},
      {"[keys]\nact = Space, Escape\n", 2, "last key of menu"},
      {"[keys]\nup W\n", 2, "not NAME = VALUE"},
      {"[keys\n", 1, "ends with ]"},
      {"[display]\n", 1, "unknown section"},
      {"[window]\nmode = big\n", 2, "fullscreen or window"},
      {"[window]\nscale = 17\n", 2, "1..16"},
      {"[window]\nscale = 0\n", 2, "1..16"},
      {"[window]\nscale = 2x\n", 2, "1..16"},
      {"[window]\nsize = 3\n", 2, "unknown window setting"},
      {"[window]\nmode = window\nmode = fullscreen\n", 3, "second time"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.scale = 5;  // what stood before stays
    std::string error;
    EXPECT_FALSE(ParseSettings(c.text, &s, &error)) << c.text;
    EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.text << " -> " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    EXPECT_EQ(s.scale, 5) << c.text;
    // Several cases hold a good up = W before the bad line; the arrow still walking up shows that
    // it was not applied.
    EXPECT_EQ(s.bindings.Translate(keys::kUp), keys::kUp) << c.text;
  }
}

TEST(Settings, TheWindowLinesAreRewrittenInPlaceKeepingTheRest) {
  const std::string text =
      "# my keys\n[keys]\nup = W   # up\n\n[window]\n# how it opens\nmode = fullscreen\nscale = auto\n";
  // A scale of 0 is written as auto, any other as its number.
  EXPECT_EQ(WithWindowSettings(text, false, 3),
            "# my keys\n[keys]\nup = W   # up\n\n[window]\n# how it opens\nmode = window\nscale = 3\n");
  // Missing lines go at the end of the window section, before a later section.
  EXPECT_EQ(WithWindowSettings("[window]\nscale = 2\n[keys]\nact = Enter\n", true, 2),
            "[window]\nscale = 2\nmode = fullscreen\n[keys]\nact = Enter\n");
  // No window section: one is added.
  EXPECT_EQ(WithWindowSettings("[keys]\nact = Enter", false, 0),
            "[keys]\nact = Enter\n\n[window]\nmode = window\nscale = auto\n");
  // Empty text gets no blank line before the new section, unlike text that already has content.
  EXPECT_EQ(WithWindowSettings("", true, 0), "[window]\nmode = fullscreen\nscale = auto\n");
}

TEST(Settings, ThePathFollowsTheBaseDirectoryRules) {
  EXPECT_EQ(SettingsPath("/x/conf", "/home/p"), "/x/conf/velmora/settings.ini");
  EXPECT_EQ(SettingsPath("", "/home/p"), "/home/p/.config/velmora/settings.ini");
  // A relative base directory is passed over as if it were unset.
  EXPECT_EQ(SettingsPath("relative", "/home/p"), "/home/p/.config/velmora/settings.ini");
  EXPECT_EQ(SettingsPath(nullptr, "/home/p"), "/home/p/.config/velmora/settings.ini");
  EXPECT_EQ(SettingsPath(nullptr, nullptr), "");
}

// Gives each test its own directory. The velmora folder inside it is not made here, so a test that
// skips Write starts with neither file nor folder.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora_settings_XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer, so dir_ can be taken from tmpl only
    // afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "velmora" / "settings.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& text) {
    std::filesystem::create_directories(dir_ / "velmora");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test loads it. Binary mode keeps line endings exact for whole-file comparisons.
    std::ofstream(path_, std::ios::binary) << text;
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndIsMadeWhenTheModeChanges) {
  SettingsFile file(path_);
  Settings s;
  std::string error;
  EXPECT_TRUE(file.Load(&s, &error));
  EXPECT_EQ(file.status(), "not present");
  EXPECT_TRUE(s.fullscreen);
  ASSERT_TRUE(file.SaveWindow(false, 2, &error)) << error;
  Settings again;
  // A second object reads from disk, so the values cannot come from what the first one remembers.
  SettingsFile reread(path_);
  ASSERT_TRUE(reread.Load(&again, &error)) << error;
  EXPECT_FALSE(again.fullscreen);
  EXPECT_EQ(again.scale, 2);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
}

TEST_F(SettingsFileTest, ABrokenFileIsNamedUsedForNothingAndNeverWrittenOver) {
  // The window line after the fault is valid by itself, so a partly applied file would show up as
  // fullscreen being false.
  const std::string broken = "[keys]\nup = W\nact = Tab\n[window]\nmode = window\n";
  Write(broken);
  SettingsFile file(path_);
  Settings s;
  std::string error;
  EXPECT_FALSE(file.Load(&s, &error));
  EXPECT_NE(error.find(path_), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_NE(error.find("defaults"), std::string::npos) << error;
  EXPECT_TRUE(s.fullscreen);  // the defaults, not the file's window line
  EXPECT_EQ(s.bindings.Translate('W'), -1);
  // After a failed load the save is refused too, and its error again names the faulty line.
  EXPECT_FALSE(file.SaveWindow(true, 0, &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(Read(), broken);
}

TEST_F(SettingsFileTest, SavingKeepsTheKeysAndPrintingNamesEverySource) {
  Write("[keys]\nup = W, Up\n");
  SettingsFile file(path_);
  Settings s;
  std::string error;
  ASSERT_TRUE(file.Load(&s, &error)) << error;
  ASSERT_TRUE(file.SaveWindow(false, 0, &error)) << error;
  EXPECT_EQ(Read(), "[keys]\nup = W, Up\n\n[window]\nmode = window\nscale = auto\n");
  // SaveWindow wrote window mode to the file but did not touch s, which is why the printout below
  // still expects fullscreen.
  s.scale = 3;
  s.scale_source = SettingSource::CommandLine;
  const std::string printed = DescribeSettings(s, file);
  EXPECT_NE(printed.find(path_ + " (read)"), std::string::npos) << printed;
  // Each fragment is searched for separately, so this does not check which source stands beside
  // which setting.
  for (const char* line : {"up = W, Up", "# file", "down = Down, KP2", "# default", "act = Ctrl, Enter",
                           "menu = Space, Escape", "mode = fullscreen", "scale = 3", "# command line"})
    EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
}

}  // namespace
}  // namespace velmora
