// libFuzzer target for the automation protocol's command parser and the answers of a session:
// any bytes, taken a line at a time, are commands that read back as themselves or refused
// lines that change nothing, and every answer is one line of well-formed JSON
// (fuzz/protocol_check.h). The inputs play on one session that lives for the whole run (a
// game's startup costs as much as thousands of inputs): what they check, the parsing and the
// answers, does not hang on where the game stands.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "protocol_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static headless::Session* const session = [] {
    headless::Options options;
    options.save_dir = "/nonexistent/velmora-fuzz";  // nothing is written
    return new headless::Session(options);
  }();
  const fuzz::Verdict v = fuzz::CheckProtocolBytes(bytes, session);
  if (!v.fault.empty()) {
    std::fprintf(stderr, "protocol: %s\n", v.fault.c_str());
    std::abort();
  }
  return 0;
}
