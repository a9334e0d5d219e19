// libFuzzer target for the automation protocol's command parser and the answers of a session:
// any bytes, taken a line at a time, are commands that read back as themselves or refused
// lines that change nothing, and every answer is one line of well-formed JSON
// (fuzz/protocol_check.h). The inputs play on one session that lives for the whole run (a
// game's startup costs as much as thousands of inputs): what they check, the parsing and the
// answers, does not hang on where the game stands. Screenshots are written into a temporary
// directory made for the run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "protocol_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Screenshots go into a temporary directory of the run; quests are not written.
  static const std::string shots = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora_protocol_fuzz_XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    static std::string made;
    made = tmpl;
    std::atexit([] { std::filesystem::remove_all(made); });
    return tmpl;
  }();
  static headless::Session* const session = [] {
    headless::Options options;
    options.save_dir = "/nonexistent/velmora-fuzz";
    return new headless::Session(options, fuzz::ScreenshotInto(shots));
  }();
  // The screenshots of earlier inputs go now and then, so the directory stays small.
  if (fuzz::Listing(shots).size() > 64)
    for (const auto& e : std::filesystem::directory_iterator(shots)) std::filesystem::remove_all(e.path());
  const fuzz::Verdict v = fuzz::CheckProtocolBytes(bytes, session, shots);
  if (!v.fault.empty()) {
    std::fprintf(stderr, "protocol: %s\n", v.fault.c_str());
    std::abort();
  }
  return 0;
}
