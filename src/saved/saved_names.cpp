/*
 * Works out the names of saved files and turns a list of names into listing pages, by text
 * handling alone, without touching the disk or keeping state between calls. The names of a
 * directory pass through savedMarsgramNames, which filters and sorts them, and then
 * directoryPages, which has directoryListing and wideListingRows lay out the lines before it cuts
 * them. Paths go through savedPrefix first, so the blank marker never gets into a name.
 */
#include "saved_names.h"

#include <algorithm>

#include "configuration/configuration.h"
#include "screen/field_input.h"
#include "text/text_positions.h"

namespace brevane {

namespace {
constexpr std::size_t WideColumns = 5;
constexpr std::size_t WideColumnWidth = 16;

std::string threeDigits(std::string_view digits) {
    // "7" becomes "0007" and then "007". Only the last three digits survive, so 1000 would give
    // "000"; numbers must stay within HighestSavedNumber.
    return text::right("000" + std::string(digits), 3);
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}
} // namespace

std::string_view savedPrefix(std::string_view savedPath) {
    return savedPath == BlankText ? std::string_view() : savedPath;
}

std::string savedFileName(std::string_view savedPath, int number) {
    return std::string(savedPrefix(savedPath)) + "MG" + threeDigits(std::to_string(number)) +
           ".TXT";
}

std::string printFileName(std::string_view savedPath) {
    return std::string(savedPrefix(savedPath)) + PrintFileLeaf;
}

std::optional<std::string> recallFileName(std::string_view answer, std::string_view savedPath) {
    const std::string path(savedPrefix(savedPath));
    // Positions count from 1, so the digits of "MG012" are characters 3 to 5. The length is tested
    // as well because isAllDigits is true for an empty text.
    const bool mgNumber = text::left(answer, 2) == "MG" && text::mid(answer, 3, 3).size() == 3 &&
                          isAllDigits(text::mid(answer, 3, 3));
    if (!answer.empty() && answer.size() <= 3 && isAllDigits(answer))
        return path + "MG" + threeDigits(answer) + ".TXT";
    if (answer.size() == 5 && mgNumber) return path + std::string(answer) + ".TXT";
    if (answer.size() == 9 && mgNumber && text::mid(answer, 6) == ".TXT")
        return path + std::string(answer);
    return std::nullopt;
}

SavedLocation savedLocation(std::string_view savedPath) {
    savedPath = savedPrefix(savedPath);
    std::size_t cut = savedPath.size();
    // Stops just after the last separator: "SAVE\AB" gives the directory "SAVE/" and the name
    // prefix "AB". Without a separator cut reaches 0, the directory is empty and the whole path is
    // the name prefix.
    while (cut > 0 && !isSeparator(savedPath[cut - 1]))
        --cut;
    std::string directory(savedPath.substr(0, cut));
    std::replace(directory.begin(), directory.end(), '\\', '/');
    return {directory, std::string(savedPath.substr(cut))};
}

bool isSavedMarsgramName(std::string_view name, std::string_view namePrefix) {
    const std::string upperName = text::upper(name);
    const std::string start = text::upper(namePrefix) + "MG";
    const std::string end = ".TXT";
    // What stands between "MG" and ".TXT" is not looked at, so "MGOLD.TXT" is listed although
    // recallFileName accepts only three digits there.
    return upperName.size() >= start.size() + end.size() && upperName.starts_with(start) &&
           upperName.ends_with(end);
}

std::vector<std::string> savedMarsgramNames(std::vector<std::string> names,
                                            std::string_view namePrefix) {
    std::erase_if(names, [&](const std::string& n) { return !isSavedMarsgramName(n, namePrefix); });
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = text::upper(a), ub = text::upper(b);
        // Names that differ only in letter case fall back to a plain comparison, so their order
        // does not depend on the order they came in.
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::vector<std::string> wideListingRows(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < names.size(); i += WideColumns) {
        std::string row;
        for (std::size_t j = i; j < std::min(i + WideColumns, names.size()); ++j) {
            std::string cell = names[j];
            if (j + 1 < i + WideColumns && j + 1 < names.size())
                cell.resize(std::max(cell.size() + 1, WideColumnWidth), ' ');
            row += cell;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> directoryListing(const std::vector<std::string>& names) {
    if (names.empty()) return {"No saved MARSgrams"};
    std::vector<std::string> lines = wideListingRows(names);
    lines.emplace_back();
    lines.push_back(std::to_string(names.size()) + " saved MARSgram(s)");
    return lines;
}

std::vector<DirectoryPage> directoryPages(const std::vector<std::string>& names,
                                          std::size_t pageRows) {
    const std::vector<std::string> lines = directoryListing(names);
    const std::size_t nameRows = names.empty() ? lines.size() : lines.size() - 2;
    std::vector<std::size_t> starts;
    for (std::size_t start = 0; start < lines.size(); start += pageRows)
        starts.push_back(start);
    // With 15 names and pageRows 3 there are three rows of names, a blank and the count. The
    // starts 0 and 3 become 0 and 2, giving pages of two and three lines. The moved page holds
    // exactly three lines, which is why pageRows must be at least three.
    if (starts.size() > 1 && starts.back() >= nameRows) starts.back() = nameRows - 1;
    std::vector<DirectoryPage> pages;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : lines.size();
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(starts[i]);
        pages.emplace_back(first, lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return pages;
}

} // namespace brevane
