// velmora-tool: developer tools over the game's own tables and code.
#include <iostream>
#include <string>
#include <vector>

#include "registry.h"

namespace velmora::tool {

// Gathers the commands, checks and dumps that Registrar objects add during static initialization,
// then runs what the command line names. Each list is a function-local static, so it is built on
// first use, even when another source file's Registrar runs before this file's own statics. main
// handles validate and dump itself and looks up other names in Commands().
std::vector<Command>& Commands() {
  static std::vector<Command> v;
  return v;
}
std::vector<Check>& Checks() {
  static std::vector<Check> v;
  return v;
}
std::vector<Dump>& Dumps() {
  static std::vector<Dump> v;
  return v;
}

namespace {

int Usage() {
  std::cerr << "usage: velmora-tool COMMAND [ARGS...]\n\n"
               "  validate            run every check of the game's tables and areas\n"
               "  dump NAME           print one constant table as JSON (";
  bool first = true;
  for (const auto& d : Dumps()) {
    std::cerr << (first ? "" : ", ") << d.name;
    first = false;
  }
  std::cerr << ")\n";
  for (const auto& c : Commands()) std::cerr << "  " << c.usage << "\n";
  return 2;
}

// Keeps going after a check with faults, so one run reports them all. The sum is reduced to 0 or 1
// because an exit status often keeps only eight bits: 256 faults would read as 0.
int Validate() {
  int faults = 0;
  for (const auto& c : Checks()) {
    std::cout << "== " << c.name << "\n";
    const int n = c.run(std::cout);
    std::cout << "   " << c.name << ": " << (n == 0 ? "ok" : std::to_string(n) + " fault(s)") << "\n";
    faults += n;
  }
  std::cout << (faults == 0 ? "validate: all checks passed\n"
                            : "validate: " + std::to_string(faults) + " fault(s)\n");
  return faults == 0 ? 0 : 1;
}

int DumpTable(const std::string& name) {
  for (const auto& d : Dumps()) {
    if (d.name == name) {
      d.run(std::cout);
      std::cout << "\n";
      return 0;
    }
  }
  std::cerr << "velmora-tool dump: no table named '" << name << "'\n";
  return Usage();
}

}  // namespace
}  // namespace velmora::tool

int main(int argc, char** argv) {
  using namespace velmora::tool;
  if (argc < 2) return Usage();
  const std::string cmd = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (cmd == "validate") return Validate();
  if (cmd == "dump") {
    if (args.size() != 1) return Usage();
    return DumpTable(args[0]);
  }
  // validate and dump were matched above, so a command registered under either name is not reached
  // here.
  for (const auto& c : Commands()) {
    if (c.name == cmd) return c.run(args);
  }
  std::cerr << "velmora-tool: unknown command '" << cmd << "'\n";
  return Usage();
}
