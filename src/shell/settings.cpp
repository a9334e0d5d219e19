/*
 * Turns settings text into a Settings value and back, and keeps the file on disk in step when the
 * window changes. Loading passes the file's text through the parser, which works on a copy and
 * hands it over only when the whole text is good. Saving does not print the settings afresh: it
 * edits the window lines of the text now on disk and swaps the result in by a rename. Load has to
 * come before SaveWindow, because the refusal to overwrite a bad file rests on the flag that Load
 * sets.
 */
#include "shell/settings.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "util/text.h"

namespace velmora {

namespace {

// The result is a view into the caller's text, not a copy, so that text must outlive it. Blank
// input gives an empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
  // char above 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text of a line without a trailing comment (# or ; after a blank) and blanks.
std::string_view Content(std::string_view line) {
  if (!line.empty() && (line.front() == '#' || line.front() == ';')) return {};
  // A # or ; counts as a comment only after a blank, so "a#b" stays whole while "a #b" gives "a".
  // An indented comment comes out empty, like a blank line.
  for (size_t i = 1; i < line.size(); ++i)
    if ((line[i] == '#' || line[i] == ';') && std::isspace(static_cast<unsigned char>(line[i - 1])))
      return Trim(line.substr(0, i));
  return Trim(line);
}

bool ParseScale(std::string_view v, int* scale) {
  if (Lower(v) == "auto") {
    *scale = 0;
    return true;
  }
  int n = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
  // The end pointer check refuses trailing text such as "2x", which from_chars alone would take as
  // 2. A written 0 is refused too, although 0 is what "auto" stores.
  if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > 16) return false;
  *scale = n;
  return true;
}

bool ParseMode(std::string_view v, bool* fullscreen) {
  const std::string m = Lower(v);
  if (m == "fullscreen") {
    *fullscreen = true;
  } else if (m == "window" || m == "windowed") {
    *fullscreen = false;
  } else {
    return false;
  }
  return true;
}

// The reverse of ParseScale: 0 goes back to "auto", so what is written here can be read again.
std::string ScaleText(int scale) { return scale > 0 ? std::to_string(scale) : "auto"; }

}  // namespace

std::string_view SettingSourceName(SettingSource source) {
  switch (source) {
    case SettingSource::Default: return "default";
    case SettingSource::File: return "file";
    case SettingSource::CommandLine: return "command line";
  }
  return "default";
}

bool ParseSettings(std::string_view text, Settings* out, std::string* error) {
  // All changes go to this copy, so a failure at a late line leaves *out untouched.
  Settings s = *out;
  std::string section;
  // Lines are counted from 1, which leaves 0 free to mean "not yet" in both tables and in
  // mode_line and scale_line.
  std::vector<int> seen_at(kGameKeyCount, 0);     // the line that bound each game key
  std::vector<int> emptied_by(kGameKeyCount, 0);  // the line that took its last key
  int mode_line = 0, scale_line = 0;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    const std::string_view line = Content(lines[i]);
    if (line.empty()) continue;
    if (line.front() == '[') {
      // The test also catches a lone "[", which is its own last character; past it the line has at
      // least two characters, so size() - 2 below cannot wrap round.
      if (line.back() != ']') return fail("a section name ends with ]");
      section = Lower(Trim(line.substr(1, line.size() - 2)));
      if (section != "keys" && section != "window")
        return fail("unknown section [" + section + "] (the sections are [keys] and [window])");
      continue;
    }
    // The first = divides the line; any later one belongs to the value.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return fail(Concat({"'", line, "' is not NAME = VALUE"}));
    const std::string name = Lower(Trim(line.substr(0, eq)));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (section.empty()) return fail("'" + name + "' stands before any section ([keys] or [window])");
    if (section == "keys") {
      const int key = GameKeyOfName(name);
      if (key < 0) return fail("unknown game key '" + name + "' (up, down, left, right, act, menu)");
      if (seen_at[key])
        return fail(name + " is bound a second time (first at line " + std::to_string(seen_at[key]) + ")");
      std::vector<int> codes;
      size_t start = 0;
      // The <= lets one more pass run on an empty piece, so "up =" and "up = W," both fail as a
      // missing key name. After the last piece start is size() + 1, which ends the loop.
      while (start <= value.size()) {
        size_t comma = value.find(',', start);
        if (comma == std::string_view::npos) comma = value.size();
        const std::string_view key_name = Trim(value.substr(start, comma - start));
        if (key_name.empty()) return fail(name + ": a key name is missing (keys are separated by commas)");
        std::string why;
        const int code = KeyCodeOfKeyName(key_name, &why);
        if (code < 0) return fail(name + ": " + why);
        // Only game keys already set by this file can clash. A code that another game key merely
        // holds by default passes here, since a binding in the file may take it away.
        for (int other = 0; other < kGameKeyCount; ++other) {
          if (other == key || !seen_at[other]) continue;
          for (int c : s.bindings.keys(static_cast<GameKey>(other)))
            if (c == code)
              return fail(std::string(key_name) + " is bound to both " + name + " and " +
                          std::string(GameKeyName(static_cast<GameKey>(other))) + " (line " +
                          std::to_string(seen_at[other]) + ")");
        }
        codes.push_back(code);
        start = comma + 1;
      }
      s.bindings.Bind(static_cast<GameKey>(key), codes);
      // Notes the first line after which another game key has no keys left, for the message of the
      // final check.
      for (int other = 0; other < kGameKeyCount; ++other)
        if (other != key && s.bindings.keys(static_cast<GameKey>(other)).empty() && !emptied_by[other])
          emptied_by[other] = number;
      s.key_source[key] = SettingSource::File;
      seen_at[key] = number;
    } else if (name == "mode") {
      if (mode_line)
        return fail("mode is set a second time (first at line " + std::to_string(mode_line) + ")");
      if (!ParseMode(value, &s.fullscreen))
        return fail("mode is fullscreen or window, not '" + std::string(value) + "'");
      s.mode_source = SettingSource::File;
      mode_line = number;
    } else if (name == "scale") {
      if (scale_line)
        return fail("scale is set a second time (first at line " + std::to_string(scale_line) + ")");
      if (!ParseScale(value, &s.scale))
        return fail("scale is auto or a whole factor 1..16, not '" + std::string(value) + "'");
      s.scale_source = SettingSource::File;
      scale_line = number;
    } else {
      return fail("unknown window setting '" + name + "' (mode, scale)");
    }
  }
  // A game key whose keys all went to other game keys would be lost.
  for (int key = 0; key < kGameKeyCount; ++key) {
    if (!s.bindings.keys(static_cast<GameKey>(key)).empty()) continue;
    const std::string k(GameKeyName(static_cast<GameKey>(key)));
    *error = "line " + std::to_string(emptied_by[key]) + ": it takes the last key of " + k +
             ", which would have none: bind " + k + " to a key of its own";
    return false;
  }
  *out = s;
  return true;
}

std::string WithWindowSettings(std::string_view text, bool fullscreen, int scale) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::string mode_line = std::string("mode = ") + (fullscreen ? "fullscreen" : "window");
  const std::string scale_line = "scale = " + ScaleText(scale);
  std::vector<std::string> out;
  std::string section;
  bool mode_done = false, scale_done = false;
  int window_end = -1;  // the index after the window section's last setting
  for (std::string_view raw : lines) {
    const std::string_view line = Content(raw);
    // The section line falls through to the copy below, where window_end moves past it; a window
    // section with no settings therefore still has a place for new lines.
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      section = Lower(Trim(line.substr(1, line.size() - 2)));
    } else if (section == "window" && !line.empty()) {
      const size_t eq = line.find('=');
      const std::string name = eq == std::string_view::npos ? "" : Lower(Trim(line.substr(0, eq)));
      if (name == "mode" && !mode_done) {
        out.push_back(mode_line);
        mode_done = true;
        window_end = static_cast<int>(out.size());
        continue;
      }
      if (name == "scale" && !scale_done) {
        out.push_back(scale_line);
        scale_done = true;
        window_end = static_cast<int>(out.size());
        continue;
      }
    }
    out.emplace_back(raw);
    // Blank and comment lines do not move the mark. With "[window]", "mode = window", "", "[keys]"
    // it stays at 2, so a missing scale goes in straight after mode and not after the blank line.
    if (section == "window" && !line.empty()) window_end = static_cast<int>(out.size());
  }
  std::vector<std::string> missing;
  if (!mode_done) missing.push_back(mode_line);
  if (!scale_done) missing.push_back(scale_line);
  if (!missing.empty()) {
    // No window section was found, so one is opened at the end, with a blank line before it unless
    // the text is empty or already ends in one.
    if (window_end < 0) {
      if (!out.empty() && !out.back().empty()) out.emplace_back();
      out.emplace_back("[window]");
      window_end = static_cast<int>(out.size());
    }
    out.insert(out.begin() + window_end, missing.begin(), missing.end());
  }
  std::string result;
  for (const std::string& l : out) result += l + "\n";
  return result;
}

std::string SettingsPath(const char* xdg_config_home, const char* home) {
  // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
  if (xdg_config_home && xdg_config_home[0] == '/')
    return std::string(xdg_config_home) + "/velmora/settings.ini";
  // The first character test also turns down an empty HOME. The "" returned below is what Load and
  // SaveWindow take as having no file.
  if (home && home[0] == '/') return std::string(home) + "/.config/velmora/settings.ini";
  return "";
}

bool SettingsFile::Load(Settings* settings, std::string* error) {
  broken_ = false;
  if (path_.empty()) {
    status_ = "not present (neither XDG_CONFIG_HOME nor HOME names a directory)";
    return true;
  }
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) {
    status_ = "not present";
    return true;
  }
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  // A failed open leaves the stream failed without reaching the end of the file, which tells it
  // apart from an empty file; that one parses and changes nothing.
  if (!in && !in.eof()) {
    why = "it cannot be read";
  } else if (!ParseSettings(text.str(), settings, &why)) {
    // why holds the line
  } else {
    status_ = "read";
    return true;
  }
  // From here on SaveWindow refuses, until another Load succeeds.
  broken_ = true;
  status_ = "not used: " + why;
  *error = "the settings file " + path_ + " is not used, " + why +
           "; the defaults are used and the file is left as it is";
  return false;
}

bool SettingsFile::SaveWindow(bool fullscreen, int scale, std::string* error) {
  if (path_.empty()) {
    *error = "the settings are not saved: neither XDG_CONFIG_HOME nor HOME names a directory";
    return false;
  }
  // substr(10) cuts off the 10 characters of "not used: " that Load puts before the reason, so
  // that prefix and this number must change together.
  if (broken_) {
    *error =
        "the settings are not saved: " + path_ + " has an error (" + status_.substr(10) + "), mend it first";
    return false;
  }
  std::error_code ec;
  const std::filesystem::path file(path_);
  // The result is not checked here: if the directory could not be made, opening the temporary file
  // fails and reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string old;
  // The file is read again instead of being kept from Load, so edits the player made during the
  // run survive.
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    old = text.str();
  } else {
    old = "# VELMORA settings: velmora --print-settings shows them, man 6 velmora describes them.\n";
  }
  const std::string text = WithWindowSettings(old, fullscreen, scale);
  // The temporary file sits in the same directory, so the rename stays within one file system and
  // can replace the old file in one step.
  const std::string temp = path_ + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Output is buffered, so without the flush a full disk might not show in the test below. The
    // enclosing block closes the stream before the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(temp, ec);
      *error = "the settings are not saved: " + temp + " cannot be written";
      return false;
    }
  }
  if (std::rename(temp.c_str(), path_.c_str()) != 0) {
    std::filesystem::remove(temp, ec);
    *error = "the settings are not saved: " + path_ + " cannot be replaced";
    return false;
  }
  status_ = "read";
  return true;
}

// After the first line the output has the form of a settings file: the source follows a blank and
// #, so Content would drop it as a comment.
std::string DescribeSettings(const Settings& settings, const SettingsFile& file) {
  std::ostringstream out;
  out << "settings file: " << (file.path().empty() ? "(none)" : file.path()) << " (" << file.status()
      << ")\n";
  out << "[keys]\n";
  for (int k = 0; k < kGameKeyCount; ++k) {
    const auto key = static_cast<GameKey>(k);
    const std::string line = std::string(GameKeyName(key)) + " = " + settings.bindings.Describe(key);
    // Pads to column 32, so "mode = window" (13 characters) gets 19 blanks. A long key list may
    // pass 32, where the unsigned subtraction would wrap, so it gets a single blank; the mode and
    // scale lines are too short to need that.
    out << line << std::string(line.size() < 32 ? 32 - line.size() : 1, ' ') << "# "
        << SettingSourceName(settings.key_source[k]) << "\n";
  }
  out << "[window]\n";
  const std::string mode = std::string("mode = ") + (settings.fullscreen ? "fullscreen" : "window");
  out << mode << std::string(32 - mode.size(), ' ') << "# " << SettingSourceName(settings.mode_source)
      << "\n";
  const std::string scale = "scale = " + ScaleText(settings.scale);
  out << scale << std::string(32 - scale.size(), ' ') << "# " << SettingSourceName(settings.scale_source)
      << "\n";
  return out.str();
}

}  // namespace velmora
