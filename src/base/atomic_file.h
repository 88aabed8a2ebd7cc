#pragma once

#include <filesystem>
#include <string_view>

namespace verbarium::base {

// Replaces `path` with `bytes` through a temporary file in the same folder, so that a
// failure (full disk, read-only folder) leaves the previous file whole. Returns false
// on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace verbarium::base
