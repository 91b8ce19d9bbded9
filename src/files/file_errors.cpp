#include "file_errors.h"

#include <cerrno>

namespace brevane::files {

int errorNumberFor(const std::error_code& error) {
    if (!error) return NoError;
    // On this system the system category holds errno values too, some of
    // which (EDQUOT) have no portable condition.
    const std::error_condition condition = error.default_error_condition();
    int code = condition.value();
    if (error.category() == std::system_category())
        code = error.value();
    else if (condition.category() != std::generic_category())
        return DeviceError;
    switch (code) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR: // a part of the path is a file, so the directory is not there
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EISDIR:
        return AccessError;
    case EFBIG: // past the file-size limit of the process
        return FileTooLarge;
    case EMFILE:
    case ENFILE:
        return TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
        return BadFileName;
    default:
        return DeviceError;
    }
}

int errorNumberFor(const std::error_code& error, const std::filesystem::path& file) {
    const int number = errorNumberFor(error);
    if (number != FileNotFound) return number;
    std::filesystem::path directory = file.parent_path();
    if (directory.empty()) return FileNotFound; // the current directory
    std::error_code ignored;
    return std::filesystem::is_directory(directory, ignored) ? FileNotFound : PathNotFound;
}

} // namespace brevane::files
