#include "app/working_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace verbarium::app {
namespace fs = std::filesystem;

namespace {

bool Given(const char* text) { return text != nullptr && *text != '\0'; }

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies `from` to a temporary name in `folder`, then links it to `to`; link() refuses to
// replace, so a file the user made meanwhile survives.
bool CopyWithoutReplacing(const fs::path& from, const fs::path& to, const fs::path& folder) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  std::string temp = (folder / ".verbarium-copy.XXXXXX").string();
  const int out = ::mkstemp(temp.data());
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!WriteAll(out, buffer, static_cast<std::size_t>(n))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  ok = ok && ::fchmod(out, 0644) == 0;
  ok = ok && ::fsync(out) == 0;
  ok = (::close(out) == 0) && ok;
  ok = ok && ::link(temp.c_str(), to.c_str()) == 0;
  ::unlink(temp.c_str());
  return ok;
}

bool NameTaken(const fs::path& path) {
  std::error_code error;
  // Anything but "no such file" counts as taken: we never guess over a user's entry.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

fs::path ChooseWorkingFolder(const std::optional<std::string>& from_command_line,
                             const char* verbarium_home, const char* home) {
  if (from_command_line && !from_command_line->empty()) return fs::path(*from_command_line);
  if (Given(verbarium_home)) return fs::path(verbarium_home);
  return fs::path(Given(home) ? home : ".") / "Verbarium";
}

PreparedFolder PrepareWorkingFolder(const fs::path& folder, const fs::path& shipped) {
  PreparedFolder result;
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) {
    result.problem = "Verbarium cannot use the working folder " + Quoted(folder) +
                     " because it cannot be made there.";
    return result;
  }
  fs::directory_iterator files(shipped, error);
  if (error) {
    result.problem = "Verbarium cannot find its shipped files in " + Quoted(shipped) + ".";
    return result;
  }
  std::vector<fs::path> missing;
  for (const fs::directory_entry& entry : files) {
    if (!entry.is_regular_file(error)) continue;
    if (!NameTaken(folder / entry.path().filename())) missing.push_back(entry.path());
  }
  std::sort(missing.begin(), missing.end());
  // Only a folder that lacks a shipped file must be writable: a read-only one that holds
  // them all still starts, and its exit save says that it failed.
  if (!missing.empty() && ::access(folder.c_str(), W_OK | X_OK) != 0) {
    result.problem = "Verbarium cannot use the working folder " + Quoted(folder) +
                     " because it cannot write there.";
    return result;
  }
  // Each copy is synced to the disk before its name appears; made side by side, the
  // syncs share the file system's journal commits instead of waiting for one each (the
  // first start's extra time was mostly these).
  std::vector<char> copied(missing.size(), 0);
  {
    std::vector<std::thread> copies;
    for (std::size_t i = 0; i < missing.size(); ++i) {
      copies.emplace_back([&, i] {
        copied[i] = CopyWithoutReplacing(missing[i], folder / missing[i].filename(), folder);
      });
    }
    for (std::thread& copy : copies) copy.join();
  }
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const fs::path target = folder / missing[i].filename();
    if (!copied[i]) {
      result.problem = "Verbarium cannot write " + Quoted(target) +
                       " into its working folder; is the disk full?";
      return result;
    }
    result.copied.push_back(missing[i].filename().string());
  }
  result.ok = true;
  return result;
}

}  // namespace verbarium::app
