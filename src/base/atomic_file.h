#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace verbarium::base {

// Replaces `path` with `bytes` through a temporary file in the same folder, so that a
// failure (full disk, read-only folder) leaves the previous file whole. When `path` is a
// symbolic link, the link stays and its final target is replaced, atomically in the
// target's folder (a link to nothing creates the target). Only an ordinary file is
// replaced, never a folder, pipe or device. Returns false on any failure,
// with nothing changed; `why`, when given, learns the cause.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* why = nullptr);

// Tests only: makes the writer meet the faults of a real disk. `create_error` fails the
// creation of the temporary file (a read-only folder, for a test that runs as root and
// so is never refused by a folder's mode); `write_error` fails the writes once
// `bytes_before_error` bytes are on disk (a full disk: ENOSPC). All zero: the real disk.
struct DiskFaults {
  int create_error = 0;
  int write_error = 0;
  std::size_t bytes_before_error = 0;
};
void SetDiskFaultsForTesting(const DiskFaults& faults);

}  // namespace verbarium::base
