#include "saved/saved_names.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

TEST(SavedNames, ThreeDigitsAfterThePrefix) {
    EXPECT_EQ(savedFileName("", 6), "MG006.TXT");
    EXPECT_EQ(savedFileName("C:\\MARS\\", 42), "C:\\MARS\\MG042.TXT");
    EXPECT_EQ(savedFileName("mars/", 999), "mars/MG999.TXT");
    EXPECT_EQ(printFileName("mars/"), "mars/MARSGRAM.LIS");
}

// A first setup passed with Enter leaves "<BLANK>" as the path: the
// names then lie in the data directory, as with an empty path.
TEST(SavedNames, BlankPathIsNoPrefix) {
    EXPECT_EQ(savedFileName("<BLANK>", 1), "MG001.TXT");
    EXPECT_EQ(printFileName("<BLANK>"), "MARSGRAM.LIS");
    EXPECT_EQ(recallFileName("1", "<BLANK>").value_or("(refused)"), "MG001.TXT");
    const SavedLocation where = savedLocation("<BLANK>");
    EXPECT_EQ(where.directory, "");
    EXPECT_EQ(where.namePrefix, "");
    // Only the setup's own placeholder: a directory of that name is a path.
    EXPECT_EQ(savedFileName("<BLANK>/", 1), "<BLANK>/MG001.TXT");
}

TEST(RecallFileName, ThreeFormsNameTheFile) {
    const struct {
        const char* answer;
        const char* file; // nullptr: refused
    } cases[] = {
        {"7", "MARS/MG007.TXT"},
        {"07", "MARS/MG007.TXT"},
        {"007", "MARS/MG007.TXT"},
        {"MG007", "MARS/MG007.TXT"},
        {"MG007.TXT", "MARS/MG007.TXT"},
        {"0007", nullptr},
        {"MG7", nullptr},
        {"MG007.DAT", nullptr},
        {"", nullptr},
        {"7A", nullptr},
        {"MGABC", nullptr},
        {"MG0071", nullptr},
        {"XG007.TXT", nullptr},
        {"MG 07", nullptr},
        {"-7", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::optional<std::string> file = recallFileName(c.answer, "MARS/");
        if (c.file == nullptr)
            EXPECT_FALSE(file.has_value());
        else
            EXPECT_EQ(file.value_or("(refused)"), c.file);
    }
}

TEST(SavedLocation, SplitAtLastSeparator) {
    const struct {
        const char* savedPath;
        const char* directory;
        const char* namePrefix;
    } cases[] = {
        {"", "", ""},
        {"MARS/", "MARS/", ""},
        {"MARS\\OLD\\", "MARS/OLD/", ""},
        {"/var/mars/", "/var/mars/", ""},
        {"SAVED", "", "SAVED"}, // a plain prefix: SAVEDMG001.TXT here
        {"MARS/X", "MARS/", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedPath);
        const SavedLocation where = savedLocation(c.savedPath);
        EXPECT_EQ(where.directory, c.directory);
        EXPECT_EQ(where.namePrefix, c.namePrefix);
    }
}

TEST(SavedNames, MatchingSortedAnyCase) {
    const std::vector<std::string> names = {"MG010.TXT",  "mg002.txt",     "OTHER.TXT",
                                            "MG003.DAT",  "MG001.TXT",     "MG.TXT",
                                            "XMG004.TXT", "MG005.TXT.BAK", "TXT"};
    EXPECT_EQ(savedMarsgramNames(names, ""),
              (std::vector<std::string>{"MG.TXT", "MG001.TXT", "mg002.txt", "MG010.TXT"}));
    EXPECT_EQ(savedMarsgramNames(names, "X"), (std::vector<std::string>{"XMG004.TXT"}));
}

TEST(WideListing, FiveNamesInColumnsOf16) {
    std::vector<std::string> names;
    for (int n = 1; n <= 6; ++n)
        names.push_back(savedFileName("", n));
    const std::vector<std::string> rows = wideListingRows(names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "MG001.TXT       MG002.TXT       MG003.TXT       MG004.TXT       MG005.TXT");
    EXPECT_EQ(rows[1], "MG006.TXT");
    EXPECT_TRUE(wideListingRows({}).empty());
    // A name too long for its column still leaves a blank before the next.
    EXPECT_EQ(wideListingRows({"MGLONGERTHAN16.TXT", "MG1.TXT"})[0], "MGLONGERTHAN16.TXT MG1.TXT");
    // What the operator sees: the rows, a blank line and the count.
    EXPECT_EQ(directoryListing(names),
              (std::vector<std::string>{rows[0], rows[1], "", "6 saved MARSgram(s)"}));
    EXPECT_EQ(directoryListing({}), std::vector<std::string>{"No saved MARSgrams"});
}

// Five names to a row and twelve lines to a page; the blank and the count
// after the names never make a page of their own.
TEST(DirectoryPages, NamesOnEveryPage) {
    const struct {
        int names;
        std::vector<std::size_t> pageSizes;
    } cases[] = {
        {0, {1}}, {50, {12}}, {51, {10, 3}}, {60, {11, 3}}, {61, {12, 3}}, {120, {12, 11, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        std::vector<std::string> names;
        for (int n = 1; n <= c.names; ++n)
            names.push_back(savedFileName("", n));
        const std::vector<DirectoryPage> pages = directoryPages(names, 12);
        std::vector<std::size_t> sizes;
        std::vector<std::string> joined;
        for (const DirectoryPage& page : pages) {
            sizes.push_back(page.size());
            joined.insert(joined.end(), page.begin(), page.end());
        }
        EXPECT_EQ(sizes, c.pageSizes);
        EXPECT_EQ(joined, directoryListing(names));
    }
}

} // namespace
} // namespace brevane
