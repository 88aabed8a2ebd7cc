#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace verbarium::base {
namespace {

namespace fs = std::filesystem;

DiskFaults g_faults;

// write(2), through the faults a test has set. `written` is what is on disk already.
ssize_t WriteSome(int fd, const void* data, std::size_t size, std::size_t written) {
  if (g_faults.write_error != 0) {
    if (written >= g_faults.bytes_before_error) {
      errno = g_faults.write_error;
      return -1;
    }
    size = std::min(size, g_faults.bytes_before_error - written);
  }
  return ::write(fd, data, size);
}

bool Fail(std::string* why, std::string cause) {
  if (why != nullptr) *why = std::move(cause);
  return false;
}

// Follows a chain of symbolic links to the file they finally name, which need not exist.
// Relative targets are taken from the link's own folder, as the system does.
bool FinalTarget(const fs::path& path, fs::path* target, std::string* why) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(current, error);
    if (error && error != std::errc::no_such_file_or_directory) {
      return Fail(why, error.message());
    }
    if (!fs::is_symlink(status)) {
      *target = current;
      return true;
    }
    const fs::path next = fs::read_symlink(current, error);
    if (error) return Fail(why, error.message());
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return Fail(why, std::strerror(ELOOP));
}

}  // namespace

void SetDiskFaultsForTesting(const DiskFaults& faults) { g_faults = faults; }

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* why) {
  fs::path target;
  if (!FinalTarget(path, &target, why)) return false;
  // Only an ordinary file is ever replaced: never a folder, a pipe or a device.
  std::error_code error_code;
  const fs::file_status existing = fs::status(target, error_code);
  if (fs::exists(existing) && !fs::is_regular_file(existing)) {
    return Fail(why, fs::is_directory(existing) ? "it is a folder" : "it is not an ordinary file");
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  if (g_faults.create_error != 0) return Fail(why, std::strerror(g_faults.create_error));
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Fail(why, std::strerror(errno));
  int error = 0;
  std::size_t written = 0;
  while (error == 0 && written < bytes.size()) {
    const ssize_t n = WriteSome(fd, bytes.data() + written, bytes.size() - written, written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
    } else if (n == 0) {
      error = ENOSPC;
    } else {
      written += static_cast<std::size_t>(n);
    }
  }
  // Keep the old file's permissions; a new file gets an ordinary 0644, not mkstemp's 0600.
  struct stat old_status {};
  const mode_t mode =
      ::stat(target.c_str(), &old_status) == 0 ? (old_status.st_mode & 07777) : 0644;
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temp.c_str());
    return Fail(why, std::strerror(error));
  }
  return true;
}

}  // namespace verbarium::base
