// The player's settings: the key bindings, the window mode and the scale, read at start from
// $XDG_CONFIG_HOME/velmora/settings.ini (~/.config/velmora/settings.ini when XDG_CONFIG_HOME is
// not set), and written when the player switches the window mode.
//
//   # a comment
//   [keys]
//   up = Up, KP8, W          every game key: up, down, left, right, act, menu; the keys listed
//   act = Ctrl, Enter        replace its defaults, and are taken from any game key they gave
//   [window]
//   mode = fullscreen        or window
//   scale = auto             or 1..16
//
// A file that does not parse is refused whole: the defaults are used and the file is left as
// it was (nothing is written over it).
#pragma once

#include <string>
#include <string_view>

#include "shell/bindings.h"

namespace velmora {

enum class SettingSource { Default, File, CommandLine };
std::string_view SettingSourceName(SettingSource source);  // "default", "file", "command line"

struct Settings {
  Bindings bindings;
  SettingSource key_source[kGameKeyCount] = {};
  bool fullscreen = true;
  SettingSource mode_source = SettingSource::Default;
  int scale = 0;  // 1..16, or 0: the largest whole factor that fits
  SettingSource scale_source = SettingSource::Default;
};

// Reads the text of a settings file over the defaults in *out. False with *error ("line 3:
// ...") at the first line that does not parse; *out is then left as it was.
bool ParseSettings(std::string_view text, Settings* out, std::string* error);

// The text of `text` with its window section saying `fullscreen` and `scale`: the lines that
// set them are rewritten in place, missing ones added, every other line (the player's
// comments and keys) kept as it stands.
std::string WithWindowSettings(std::string_view text, bool fullscreen, int scale);

// The settings file's path from the environment's XDG_CONFIG_HOME and HOME (either may be
// null); "" when neither gives an absolute directory.
std::string SettingsPath(const char* xdg_config_home, const char* home);

// The settings file of a run: read at start, written when the window mode changes.
class SettingsFile {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}

  // Reads the file over the defaults in *settings. A missing file is no error (the defaults
  // stand); one that cannot be read or does not parse leaves the defaults and returns false
  // with *error naming the file and the line.
  bool Load(Settings* settings, std::string* error);
  // Writes the window mode and scale into the file (made with its directory when missing),
  // through a temporary file renamed over it. Refused, with *error, when the file did not parse
  // at start: the player's file is not written over.
  bool SaveWindow(bool fullscreen, int scale, std::string* error);

  const std::string& path() const { return path_; }
  // What Load found: "not present", "read", or "not used: <why>".
  const std::string& status() const { return status_; }

 private:
  std::string path_;
  std::string status_ = "not read";
  bool broken_ = false;
};

// The settings in force as `velmora --print-settings` prints them: the file, then one line a
// setting with its value and where it comes from.
std::string DescribeSettings(const Settings& settings, const SettingsFile& file);

}  // namespace velmora
