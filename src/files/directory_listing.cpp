/*
 * Walks a directory once, gathering names in a local list that reaches the caller only when the
 * walk ends without error.
 */
#include "directory_listing.h"

#include "file_errors.h"

namespace fs = std::filesystem;

namespace brevane::files {

int listFileNames(const fs::path& directory, std::vector<std::string>& names) {
    const fs::path where = directory.empty() ? fs::path(".") : directory;
    std::error_code error;
    fs::directory_iterator entries(where, error);
    std::vector<std::string> found;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code ignored;
        if (entries->is_regular_file(ignored)) found.push_back(entries->path().filename().string());
    }
    // The added name makes `where` the parent path, so a missing directory gives PathNotFound, not
    // FileNotFound.
    if (error) return errorNumberFor(error, where / "x");
    names = std::move(found);
    return NoError;
}

} // namespace brevane::files
