// Whole files written and read safely: what the quest slots and the screenshots go through.
//
// ReplaceFile never writes into the file it replaces. It writes a new file beside it under a
// name no other writer can hold (the file's name, ".tmp." and a random suffix, created
// exclusively and retried), syncs it and renames it over the file, so a failed or interrupted
// write leaves the old file whole. A path that is a symbolic link is written through to the
// link's final target (the link stays), an existing target keeps its permission bits, and one
// that is not a regular file (a pipe, a device, a directory) or that the caller may not write
// is refused without being opened. After a successful replacement the temporary files a killed
// writer left beside the same file are removed (only names of the two forms writers have used:
// "<name>.tmp." and six letters or digits, or "<name>.tmp.<number>.<number>").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Replaces the file at `path` by `bytes`. False with *error = "PATH: reason" when it cannot.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error);

// The contents of the regular file at `path`, at most `limit` bytes (a longer file gives its
// first `limit` bytes). Opened without blocking, so a pipe in its place is refused, not waited
// on. Nothing, with *error = "PATH: reason", when it cannot be read.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit, std::string* error);

// The prefix of the temporary names ReplaceFile uses beside `path`'s final name.
inline std::string TemporaryPrefix(std::string_view name) { return std::string(name) + ".tmp."; }

}  // namespace velmora
