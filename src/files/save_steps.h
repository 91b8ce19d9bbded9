#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The steps around a whole-file write that make a save safe: where the
// bytes really go, which temporary files an earlier save left behind, and
// what must reach the disk besides the data.
namespace brevane::files {

// The name of a temporary file of a save by process pid, its serial-th.
std::string temporaryName(long pid, unsigned serial);

// True, with the process id, for a name that temporaryName makes
// (".brevane-<pid>-<serial>.tmp", digits only); nothing else is ours.
bool isTemporaryName(std::string_view name, long& pid);

// A temporary file of ours is a leftover when the save that made it can no
// longer be going on: its process is gone and it is older than a minute
// (the minute spares a save of another machine on a shared directory), or
// it is older than an hour (its process id has been given to another).
bool isLeftover(bool ownerRunning, std::chrono::seconds age);

// Removes the leftover temporary files of earlier saves from directory;
// anything else there stays. Failures are ignored: the sweep only tidies.
void removeLeftoverTemporaries(const std::filesystem::path& directory);

// What a name stands for when written: a symbolic link is followed to the
// file it names (a chain of links to its end, a relative link from the
// link's directory), so a save replaces that file and keeps the link.
std::filesystem::path writtenFile(const std::filesystem::path& file);

// Gives the new file behind fd the mode of the file it replaces (with
// read access for its owner, whatever the old one had), and its owner and
// group where this process may. Nothing to do when there is no
// old file. Returns 0 or the error number.
int takeModeAndOwner(int fd, const std::filesystem::path& old);

// Creates a new, empty temporary file beside file, under a name that
// temporaryName makes. Returns the descriptor, or -1 with cause set
// (file_exists when every name tried was taken).
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary,
                    std::error_code& cause);
// The error number of a temporary file that could not be made: one that
// found every name taken is no fault of the directory's.
int temporaryError(const std::error_code& cause, const std::filesystem::path& temporary);

// Writes all the bytes, going on after an interrupted or partial write.
// A write that takes nothing is a full disk.
std::error_code writeAll(int fd, std::string_view bytes);

// Makes a rename or link in directory last across a power loss. Returns 0
// or the error number.
int syncDirectory(const std::filesystem::path& directory);

} // namespace brevane::files
