// The protocol's verbs (the table of src/headless/protocol.cpp) held to everything that must
// know them: each verb's own line parses to its command and is carried out, the fuzz check
// writes it back as itself, docs/automation.md documents exactly these verbs, and the fuzz
// corpus uses every one of them. A new verb that misses one of these fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../fuzz/protocol_check.h"
#include "headless/protocol.h"
#include "util/json_reader.h"

namespace velmora::headless {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HeadlessVerbs, EachVerbsOwnLineIsItsCommandAndIsCarriedOut) {
  ASSERT_FALSE(Verbs().empty());
  std::set<std::string_view> names;
  std::set<CommandKind> kinds;
  Options options;
  options.save_dir = "/nonexistent/velmora-verbs";
  Session session(
      options, [](const Generico&, const driver::ScreenLayout&, const std::string&, std::string*) {
        return true;  // no picture is written: the verb is carried out up to the screenshot function
      });
  for (const Verb& v : Verbs()) {
    EXPECT_TRUE(names.insert(v.name).second) << "two rows for " << v.name;
    EXPECT_TRUE(kinds.insert(v.kind).second) << "two verbs for the command of " << v.name;
    EXPECT_EQ(v.usage.substr(0, v.name.size()), v.name);
    Command c;
    std::string error;
    ASSERT_TRUE(ParseCommand(v.example, &c, &error)) << v.example << ": " << error;
    EXPECT_EQ(c.kind, v.kind) << v.example;
    // The fuzz check writes every command back the plain way; it reads as the same command.
    Command again;
    ASSERT_TRUE(ParseCommand(fuzz::Written(c), &again, &error)) << fuzz::Written(c) << ": " << error;
    EXPECT_TRUE(fuzz::SameCommand(c, again)) << v.example;
    // Wrong operands are refused with the verb's usage.
    const std::string wrong = v.name == "screenshot" ? "screenshot" : std::string(v.example) + " extra";
    EXPECT_FALSE(ParseCommand(wrong, &c, &error)) << wrong;
    EXPECT_EQ(error, "usage: " + std::string(v.usage)) << wrong;
    JsonValue answer;
    ASSERT_TRUE(JsonValue::Parse(session.Handle(v.example), &answer)) << v.example;
    EXPECT_TRUE(answer["ok"].boolean()) << v.example;
  }
  EXPECT_TRUE(session.finished());  // quit was among them
  // An unknown verb is answered with the list of the verbs there are.
  Command c;
  std::string error;
  EXPECT_FALSE(ParseCommand("jump", &c, &error));
  EXPECT_EQ(error, "unknown command 'jump' (key, run, until, state, world, screenshot, quit)");
}

TEST(HeadlessVerbs, TheUsersDocumentationHasARowForEveryVerbAndNoOther) {
  const std::string doc = ReadFile(fs::path(VELMORA_SOURCE_DIR) / "docs/automation.md");
  const size_t start = doc.find("\n## Commands\n");
  ASSERT_NE(start, std::string::npos);
  const size_t end = doc.find("\n## ", start + 1);
  std::istringstream table(doc.substr(start, end - start));
  std::set<std::string> documented;
  for (std::string line; std::getline(table, line);) {
    if (line.rfind("| `", 0) != 0) continue;  // a row of the table names its command first
    const size_t from = 3, to = line.find_first_of(" `", from);
    documented.insert(line.substr(from, to - from));
  }
  std::set<std::string> verbs;
  for (const Verb& v : Verbs()) verbs.insert(std::string(v.name));
  EXPECT_EQ(documented, verbs);
}

TEST(HeadlessVerbs, TheFuzzCorpusPlaysEveryVerb) {
  std::set<CommandKind> played;
  for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "fuzz/corpus/protocol")) {
    if (entry.path().filename().string().rfind("valid_", 0) != 0) continue;
    std::istringstream lines(ReadFile(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      Command c;
      std::string error;
      if (ParseCommand(line, &c, &error)) played.insert(c.kind);
    }
  }
  for (const Verb& v : Verbs())
    EXPECT_TRUE(played.count(v.kind)) << "no valid_* file of the corpus uses " << v.name;
}

}  // namespace
}  // namespace velmora::headless
