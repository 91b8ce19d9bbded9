#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brevane::files {

// Data files of this program are small; a file larger than this is not
// one of them and is refused instead of being read into memory.
inline constexpr std::uintmax_t MaximumFileSize = 16 * 1024 * 1024;

// The file a name means in a directory. A '\' in the name is taken as a
// separator, like '/'. When the name does not exist exactly, a file whose
// name differs only in letter case is used (names ignore case).
std::filesystem::path resolveName(const std::filesystem::path& directory, const std::string& name);

// Reads a whole file as bytes; content is replaced only when that worked.
// Anything but a regular file (a directory, a device, a pipe) is refused
// with AccessError, so a read never waits. Returns 0 or the error number.
int readWholeFile(const std::filesystem::path& file, std::string& content);

// Splits text into lines: CR LF and LF alone both end a line; a last line
// without an end counts as a line.
std::vector<std::string> splitLines(const std::string& content);

// Reads a file as lines. Returns 0 or the error number.
int readLines(const std::filesystem::path& file, std::vector<std::string>& lines);

// Writes lines, each ended by CR LF, to a temporary file in the same
// directory and renames it over the old file, so a failed write never
// leaves a half file or loses the old one. The new file keeps the old
// one's mode (and owner where allowed); a symbolic link is written
// through to its file and stays a link; the directory is synced after the
// rename, so the save lasts across a power loss; and temporary files that
// a killed save left in that directory are removed first. Returns 0 or
// the error number.
int writeWholeFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Writes lines, each ended by CR LF, as a new file: the whole content goes
// to a temporary file first and is then linked under the name, which
// fails with FileExists when anything holds the name already, even when it
// appeared a moment ago. So the file appears whole or not at all, and no
// file is ever replaced. The directory is synced and tidied as above.
// Returns 0 or the error number.
int writeNewFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Appends lines, each ended by CR LF, and syncs them to the disk. A write
// that fails part-way (a full disk, a file-size limit) is cut back to the
// old length, so the file keeps only whole records; a file whose last line
// has no end gets one first. Returns 0 or the error number.
int appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Makes a directory whose parent exists (one level, never a chain), with
// the mode the user's umask leaves, and syncs its parent so that it lasts.
// Returns 0 or the error number.
int makeDirectory(const std::filesystem::path& directory);

// True when anything (a file, a directory, a link) holds that name.
bool fileExists(const std::filesystem::path& file);

// Removes a file, never a directory. Returns 0 or the error number.
int deleteFile(const std::filesystem::path& file);

} // namespace brevane::files
