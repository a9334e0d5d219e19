#include "util/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

bool Fail(std::string* error, const std::string& path, const std::string& reason) {
  if (error) *error = path + ": " + reason;
  return false;
}

bool FailErrno(std::string* error, const std::string& path) {
  return Fail(error, path, std::strerror(errno));
}

std::string DirectoryPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write of `path` lands in: symbolic links followed to their final target, which
// may not exist yet. *exists and *st describe that target.
bool FinalTarget(const std::string& path, std::string* target, bool* exists, struct stat* st,
                 std::string* error) {
  std::string p = path;
  for (int depth = 0; depth < 40; ++depth) {
    if (::lstat(p.c_str(), st) != 0) {
      if (errno != ENOENT) return FailErrno(error, path);
      *target = p;
      *exists = false;
      return true;
    }
    if (!S_ISLNK(st->st_mode)) {
      *target = p;
      *exists = true;
      return true;
    }
    std::vector<char> link(static_cast<size_t>(st->st_size > 0 ? st->st_size : 255) + 1);
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) return FailErrno(error, path);
    if (static_cast<size_t>(n) >= link.size()) return Fail(error, path, "the link changed while it was read");
    std::string next(link.data(), static_cast<size_t>(n));
    p = next.front() == '/' ? next : DirectoryPart(p) + "/" + next;
  }
  return Fail(error, path, std::strerror(ELOOP));
}

// Whether the permission bits that apply to this process let it write the file. A file with
// no write bit for the caller is refused even where the system would let an administrator
// write it, since clearing that bit is how a player protects a file.
bool MayWrite(const struct stat& st) {
  mode_t bit = S_IWOTH;
  if (st.st_uid == ::geteuid()) {
    bit = S_IWUSR;
  } else if (st.st_gid == ::getegid()) {
    bit = S_IWGRP;
  } else {
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, groups.data()) == n)
      for (gid_t g : groups)
        if (g == st.st_gid) bit = S_IWGRP;
  }
  return (st.st_mode & bit) != 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool AllOf(std::string_view s, bool (*ok)(char)) {
  for (char c : s)
    if (!ok(c)) return false;
  return !s.empty();
}
bool Alphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Whether `entry` is a temporary name a writer of `name` makes: "<name>.tmp." and six letters
// or digits (this writer), or two numbers joined by a dot (the process and counter of the
// writer before it). Nothing else that merely begins the same way.
bool TemporaryOf(std::string_view entry, const std::string& prefix) {
  if (entry.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = entry.substr(prefix.size());
  if (rest.size() == 6 && AllOf(rest, Alphanumeric)) return true;
  const size_t dot = rest.find('.');
  return dot != std::string_view::npos && AllOf(rest.substr(0, dot), Digit) &&
         AllOf(rest.substr(dot + 1), Digit);
}

// Removes the regular files in `dir` with the temporary names of `name` that a writer killed
// before its rename left behind.
void RemoveStaleTemporaries(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const std::string prefix = TemporaryPrefix(name);
  while (const dirent* e = ::readdir(d)) {
    if (!TemporaryOf(e->d_name, prefix)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error) {
  if (path.empty()) return Fail(error, path, "no file name");
  if (path.find('\0') != std::string::npos)
    return Fail(error, "(a name holding a NUL byte)", "not a file name");
  std::string target;
  bool exists = false;
  struct stat st {};
  if (!FinalTarget(path, &target, &exists, &st, error)) return false;
  if (exists && !S_ISREG(st.st_mode)) return Fail(error, path, "not a regular file");
  if (exists && (!MayWrite(st) || ::access(target.c_str(), W_OK) != 0))
    return Fail(error, path, std::strerror(EACCES));

  const std::string dir = DirectoryPart(target), name = NamePart(target);
  if (name.empty() || name == "." || name == "..") return Fail(error, path, std::strerror(EISDIR));
  std::string temp = dir + "/" + TemporaryPrefix(name) + "XXXXXX";
  // mkostemp draws a random suffix and retries while the name is taken.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return FailErrno(error, path);
  const mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = saved;
    return FailErrno(error, path);
  }
  // Make the rename itself durable; a file system that cannot sync a directory still has the
  // complete file in place.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  RemoveStaleTemporaries(dir, name);
  return true;
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit, std::string* error) {
  if (path.find('\0') != std::string::npos) {
    Fail(error, "(a name holding a NUL byte)", "not a file name");
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    FailErrno(error, path);
    return std::nullopt;
  }
  struct stat st {};
  std::string bytes;
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) FailErrno(error, path);
  if (ok && !S_ISREG(st.st_mode)) ok = Fail(error, path, "not a regular file");
  char buf[1024];
  while (ok && bytes.size() < limit) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = FailErrno(error, path);
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace velmora
