// Self-registering pieces of velmora-tool: commands, validation checks and table dumps.
// Each file of tools/ registers what it offers with one of the macros below, so adding a
// command, a check or a dumpable table never touches a shared list.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora::tool {

// A command: velmora-tool NAME ARGS... ; args excludes the program and command names.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;
// A validation check: writes what it checked and what it found; returns the number of faults.
using CheckFn = std::function<int(std::ostream& out)>;
// A table dump: writes the table as JSON exactly as the game holds it.
using DumpFn = std::function<void(std::ostream& out)>;

struct Command {
  std::string name;
  std::string usage;
  CommandFn run;
};
struct Check {
  std::string name;
  CheckFn run;
};
struct Dump {
  std::string name;
  DumpFn run;
};

std::vector<Command>& Commands();
std::vector<Check>& Checks();
std::vector<Dump>& Dumps();

struct Registrar {
  Registrar(Command c) { Commands().push_back(std::move(c)); }
  Registrar(Check c) { Checks().push_back(std::move(c)); }
  Registrar(Dump d) { Dumps().push_back(std::move(d)); }
};

}  // namespace velmora::tool

#define VELMORA_CAT2(a, b) a##b
#define VELMORA_CAT(a, b) VELMORA_CAT2(a, b)
#define VELMORA_TOOL_COMMAND(name, usage, fn) \
  static ::velmora::tool::Registrar VELMORA_CAT(reg_cmd_, __LINE__)(::velmora::tool::Command{name, usage, fn})
#define VELMORA_VALIDATE_CHECK(name, fn) \
  static ::velmora::tool::Registrar VELMORA_CAT(reg_chk_, __LINE__)(::velmora::tool::Check{name, fn})
#define VELMORA_DUMP_TABLE(name, fn) \
  static ::velmora::tool::Registrar VELMORA_CAT(reg_dump_, __LINE__)(::velmora::tool::Dump{name, fn})
