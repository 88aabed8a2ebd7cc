#include "base/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace verbarium::base {
namespace {

std::optional<std::string> Fail(FileReadError* error, std::string cause, bool missing = false) {
  if (error != nullptr) {
    error->missing = missing;
    error->reason = "the file cannot be opened";
    if (!cause.empty()) error->reason += " (" + cause + ")";
  }
  return std::nullopt;
}

std::string Cause(int number) {
  switch (number) {
    case EISDIR:
      return "it is a folder";
    case ELOOP:
      return "its symbolic links run in a loop";
    case EACCES:
    case EPERM:
      return "permission denied";
    default:
      return std::strerror(number);
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadError* error) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) {
    const int number = errno;
    if (number == ENOENT || number == ENOTDIR) return Fail(error, "", true);
    return Fail(error, Cause(number));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return Fail(error, Cause(errno));
  if (S_ISDIR(status.st_mode)) return Fail(error, Cause(EISDIR));
  if (!S_ISREG(status.st_mode)) return Fail(error, "it is not an ordinary file");
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestReadableFile) {
    return Fail(error, "it is larger than " + std::to_string(kLargestReadableFile >> 20) + " MB");
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (true) {
    // The file may have grown since fstat; read to its end, within the limit.
    if (filled == bytes.size()) {
      if (bytes.size() >= kLargestReadableFile) {
        char probe = 0;
        const ssize_t n = ::read(file.get(), &probe, 1);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(error, Cause(errno));
        return Fail(error,
                    "it is larger than " + std::to_string(kLargestReadableFile >> 20) + " MB");
      }
      bytes.resize(std::min(kLargestReadableFile, bytes.size() + 4096));
    }
    const ssize_t n = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(error, Cause(errno));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace verbarium::base
