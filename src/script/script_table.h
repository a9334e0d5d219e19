// The script table: the game's content as lists of 16-bit elements (opcode, then operands, in
// the layouts of script/opcodes.h). Entries 1..217 each hold one script; entries 0 and
// 218..300 stay empty and are never started. The table is constant: the game copies the
// scripts into its `Scripts` table at startup and nothing changes them afterwards.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

inline constexpr int kScriptSlots = 301;  // entries 0..300
inline constexpr int kFirstScript = 1;
inline constexpr int kLastScript = 217;
inline constexpr int kScriptCount = kLastScript - kFirstScript + 1;
inline constexpr int kScriptElementTotal = 2281;  // elements of all 217 scripts together
inline constexpr int kMaxScriptLength = 63;       // the longest script (204, the summoner)

// The elements of script `number`, element 0 first; empty for 0, for 218..300 and for any
// number outside the table. The elements live as long as the program.
std::span<const int16_t> ScriptElements(int number);

}  // namespace velmora
