// The automation protocol at its edges: huge lines and words, names holding NUL, a screenshot
// onto a pipe, and an answer that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "headless/protocol.h"
#include "party_fixture.h"
#ifdef VELMORA_TESTS_HAVE_PLATFORM
#include "platform/platform.h"
#endif

namespace velmora::headless {
namespace {

using namespace std::string_literals;

// A stream that takes nothing, as a full disk or a closed standard output.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ProtocolEdges, ErrorsQuoteABoundedPartOfABadWord) {
  Session session(Options{});
  const std::string huge(100000, 'x'), nuls(100000, '\0');
  for (const std::string& line : {"key " + huge, "until " + huge + " 5", huge, "key " + nuls, nuls}) {
    const std::string answer = session.Handle(line);
    EXPECT_EQ(answer.rfind("{\"ok\":false,\"error\":", 0), 0u) << answer.substr(0, 80);
    EXPECT_LT(answer.size(), 600u) << answer.substr(0, 80);
  }
  // A short word is quoted whole, as before.
  EXPECT_EQ(session.Handle("jump"),
            "{\"ok\":false,\"error\":\"unknown command 'jump' (key, run, until, state, world, screenshot, "
            "quit)\"}");
}

TEST(ProtocolEdges, AnOverlongLineIsRefusedAndTheNextOneServed) {
  Session session(Options{});
  std::istringstream in("run 2\n" + std::string(kMaxLineBytes + 1, 'a') + "\nrun 3\n" +
                        std::string(kMaxLineBytes, ' ') + "\nquit\n");
  std::ostringstream out, diagnostics;
  EXPECT_EQ(Serve(session, in, out, diagnostics), 0);
  std::vector<std::string> lines;
  std::istringstream answers(out.str());
  for (std::string l; std::getline(answers, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "{\"ok\":true,\"ticks\":2}");
  EXPECT_NE(lines[1].find("line too long"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "{\"ok\":true,\"ticks\":3}");
  EXPECT_NE(lines[3].find("empty command"), std::string::npos) << lines[3];  // exactly the limit is read
  EXPECT_EQ(lines[4], "{\"ok\":true}");
}

TEST(ProtocolEdges, AnAnswerThatCannotBeWrittenEndsTheSession) {
  Session session(Options{});
  std::istringstream in("run 2\nrun 3\nquit\n");
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream diagnostics;
  EXPECT_EQ(Serve(session, in, out, diagnostics), 1);
  EXPECT_NE(diagnostics.str().find("could not be written"), std::string::npos);
  EXPECT_EQ(session.now_ms(), 2u);  // the second command was never carried out
}

TEST(ProtocolEdges, AScreenshotPathHoldingNulIsRefused) {
  int calls = 0;
  Session session(Options{},
                  [&](const Generico&, const driver::ScreenLayout&, const std::string&, std::string*) {
                    ++calls;
                    return true;
                  });
  const std::string answer = session.Handle("screenshot a\0b.png"s);
  EXPECT_EQ(answer, "{\"ok\":false,\"error\":\"screenshot: PATH holds a NUL byte\"}");
  EXPECT_EQ(calls, 0);
}

#ifdef VELMORA_TESTS_HAVE_PLATFORM
// Through the game's own screenshot writer: a pipe nobody reads is refused at once and stays.
class ProtocolFiles : public testing::SaveDirectory {};

TEST_F(ProtocolFiles, AScreenshotOntoAPipeIsRefusedWithoutWaiting) {
  const std::filesystem::path pipe = dir_ / "pipe.png";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  Session session(Options{}, platform::WriteScreenshot);
  const std::string answer = session.Handle("screenshot " + pipe.string());
  EXPECT_NE(answer.find("not a regular file"), std::string::npos) << answer;
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(session.Handle("screenshot " + (dir_ / "shot.png").string()), "{\"ok\":true}");
}
#endif

}  // namespace
}  // namespace velmora::headless
