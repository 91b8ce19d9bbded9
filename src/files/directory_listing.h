#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brevane::files {

// The names of the plain files in a directory (the current one when
// empty), in no particular order; directories and other entries are left
// out. Returns 0 or the error number; names is replaced only on success.
int listFileNames(const std::filesystem::path& directory, std::vector<std::string>& names);

} // namespace brevane::files
