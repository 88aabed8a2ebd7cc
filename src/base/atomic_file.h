#pragma once

#include <sys/types.h>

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

// The seam through which the writer puts bytes to disk, for tests that need a full disk:
// a function with the contract of write(2). Null restores the real one. Tests only.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
void SetWriteFunctionForTesting(WriteFunction write);

}  // namespace verbarium::base
