#pragma once
#include <filesystem>
#include <system_error>

namespace brevane::files {

// Error numbers of failed file operations, as the program reports them.
// 53 and 76 are the ones the flows test for; the others are stable numbers
// of our own for the remaining causes.
inline constexpr int NoError = 0;
inline constexpr int DeviceError = 57; // an input/output error of the device
inline constexpr int DiskFull = 61;
inline constexpr int ReadPastEnd = 62; // a file that ends before all its fields
inline constexpr int FileNotFound = 53;
inline constexpr int FileExists = 58; // a new file was to be made under a name in use
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int PermissionDenied = 70;
inline constexpr int AccessError = 75; // a directory where a file belongs, and the like
inline constexpr int PathNotFound = 76;
// Larger than any data file of the program, or than the file-size limit.
inline constexpr int FileTooLarge = 77;

// The error number for an operating system error. A missing file or
// directory both give FileNotFound here; use the overload below when the
// file is known.
int errorNumberFor(const std::error_code& error);

// The same for an operation on file: a missing entry is PathNotFound when
// the directory that should hold file does not exist, FileNotFound when it
// does.
int errorNumberFor(const std::error_code& error, const std::filesystem::path& file);

} // namespace brevane::files
