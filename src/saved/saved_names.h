#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevane {

inline constexpr int HighestSavedNumber = 999;
inline constexpr const char* PrintFileLeaf = "MARSGRAM.LIS";

// savedPath is a plain prefix of every name: empty for the current
// directory, or ending with the directory separator. Every function here
// takes it as stored and forms the names with savedPrefix.

// The prefix a stored savedPath stands for. A setup whose path step was
// passed with Enter keeps "<BLANK>" there, which means the data
// directory, like an empty path, and never a part of a file name.
std::string_view savedPrefix(std::string_view savedPath);

// The prefix + "MG" + the number in three digits + ".TXT".
std::string savedFileName(std::string_view savedPath, int number);
// The prefix + "MARSGRAM.LIS".
std::string printFileName(std::string_view savedPath);

// The file an answer to the recall question names, or nothing when the
// answer has none of the three forms: 1 to 3 digits ("7" is MG007.TXT),
// "MG" and three digits, or "MG", three digits and ".TXT". The answer is
// taken as typed; the caller gives it in capitals.
std::optional<std::string> recallFileName(std::string_view answer, std::string_view savedPath);

// Where the saved MARSgrams of a savedPath lie: the directory part (up to
// the last '/' or '\', both separators) and the start of every name (what
// follows it, normally nothing).
struct SavedLocation {
    std::string directory;
    std::string namePrefix;
};
SavedLocation savedLocation(std::string_view savedPath);

// True for a name of the form prefix + MG*.TXT, letter case ignored.
bool isSavedMarsgramName(std::string_view name, std::string_view namePrefix);

// The names that are saved MARSgrams, sorted with letter case ignored.
std::vector<std::string> savedMarsgramNames(std::vector<std::string> names,
                                            std::string_view namePrefix);

// The names in the wide form of a directory listing: five to a row, each
// in a column of 16 characters.
std::vector<std::string> wideListingRows(const std::vector<std::string>& names);

// The directory as the operator sees it: the wide rows, a blank line and
// the count, or a line saying there are none.
std::vector<std::string> directoryListing(const std::vector<std::string>& names);

// That listing cut into pages of at most pageRows lines (three or more).
// The lines after the names (the blank and the count) never make a page
// of their own: the page before hands its last row of names on to them,
// so a page is followed by another only when more names follow.
using DirectoryPage = std::vector<std::string>;
std::vector<DirectoryPage> directoryPages(const std::vector<std::string>& names,
                                          std::size_t pageRows);

} // namespace brevane
