#include "saved/saved_marsgrams.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "saved/saved_names.h"
#include "saved/saved_record.h"
#include "saved_fixture.h"
#include "support/screen_picture.h"
#include "text/text_positions.h"

namespace brevane::testing {
namespace {

namespace fs = std::filesystem;

// savedRecordLine gives the record without a line end, so the CR LF is added here to compare whole
// files byte for byte.
std::string recordOf(const Marsgram& m) {
    return savedRecordLine(m) + "\r\n";
}

TEST(SaveMarsgram, TakesTheNextFreeNumber) {
    SavedFixture f;
    for (int n = 1; n <= 5; ++n)
        f.directory.write(savedFileName("", n), "old " + std::to_string(n));
    f.saved.run(SavedRequest::Save);
    EXPECT_EQ(f.directory.read("MG006.TXT"), recordOf(f.marsgram));
    EXPECT_EQ(f.state.inputValid, 1);
    EXPECT_TRUE(shownToOperator(f.headless, "MARSgram saved as MG006.TXT"));

    // A number freed below the counter is not used again in this run.
    fs::remove(f.directory.path() / "MG003.TXT");
    f.saved.saveMarsgram();
    EXPECT_TRUE(f.exists("MG007.TXT"));
    EXPECT_FALSE(f.exists("MG003.TXT"));
    for (int n = 1; n <= 5; ++n)
        if (n != 3) {
            EXPECT_EQ(f.directory.read(savedFileName("", n)), "old " + std::to_string(n));
        }
}

TEST(SaveMarsgram, OtherLetterCaseIsTaken) {
    SavedFixture f("MARS\\");
    fs::create_directory(f.directory.path() / "MARS");
    // The lower-case name must count as taken even where the file system tells letter case apart;
    // otherwise the save would go to MG001.TXT beside it.
    f.directory.write("MARS/mg001.txt", "old");
    f.saved.saveMarsgram();
    EXPECT_EQ(f.directory.read("MARS/mg001.txt"), "old");
    EXPECT_EQ(f.directory.read("MARS/MG002.TXT"), recordOf(f.marsgram));
    // The message keeps the backslash of the configured path, while the file itself was written
    // below the directory MARS.
    EXPECT_TRUE(shownToOperator(f.headless, "MARSgram saved as MARS\\MG002.TXT"));
}

// The directory the setup named is made when it is missing, with the
// mode the user's umask leaves, as any new directory of theirs.
TEST(SaveMarsgram, MakesMissingDirectory) {
    for (const char* savedPath : {"NEW/", "NEW\\"}) {
        SCOPED_TRACE(savedPath);
        SavedFixture f(savedPath);
        const mode_t umask = ::umask(027);
        f.saved.run(SavedRequest::Save);
        ::umask(umask);
        EXPECT_EQ(f.directory.read("NEW/MG001.TXT"), recordOf(f.marsgram));
        EXPECT_EQ(fs::status(f.directory.path() / "NEW").permissions(),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }
}

// Only one level is made: a path two directories short is reported, and
// the number it could not write is the next save's.
TEST(SaveMarsgram, FailureKeepsItsNumber) {
    SavedFixture f("NOWHERE/DEEPER/");
    f.saved.run(SavedRequest::Save);
    EXPECT_TRUE(shownToOperator(f.headless,
                                "Path to NOWHERE/DEEPER/MG001.TXTnot found.  Check path name."));
    EXPECT_EQ(f.state.inputValid, 0);
    EXPECT_FALSE(f.exists("NOWHERE"));
    EXPECT_EQ(f.marsgram.line(1), "HELLO MOM, ALL IS WELL");

    fs::create_directory(f.directory.path() / "NOWHERE");
    f.saved.saveMarsgram();
    EXPECT_EQ(f.directory.read("NOWHERE/DEEPER/MG001.TXT"), recordOf(f.marsgram));
    EXPECT_EQ(f.saved.saveCounter(), 1);
}

TEST(SaveMarsgram, Mg999LastThenRefused) {
    // With 998 files on disk the last number is still free; once it is
    // taken, a save is refused and no name past it is made.
    SavedFixture f;
    // The contents do not matter here, only that the names 001 to 998 are taken, which leaves 999
    // as the last three-digit number.
    for (int n = 1; n <= 998; ++n)
        f.directory.write(savedFileName("", n), "");
    f.saved.saveMarsgram();
    EXPECT_EQ(f.state.inputValid, 1);
    EXPECT_EQ(f.directory.read("MG999.TXT"), recordOf(f.marsgram));
    EXPECT_TRUE(shownToOperator(f.headless, "MARSgram saved as MG999.TXT"));

    f.saved.saveMarsgram();
    EXPECT_TRUE(shownToOperator(
        f.headless, "You have 999 old MARSgrams on file.  Delete some before continuing!"));
    EXPECT_EQ(f.state.inputValid, 0);
    EXPECT_FALSE(f.exists("MG1000.TXT"));
    EXPECT_EQ(f.directory.read("MG999.TXT"), recordOf(f.marsgram));
}

TEST(AppendToPrintFile, OneLineEachInOrder) {
    SavedFixture f("MARS/"); // made by the first append
    std::string expected;
    for (const char* sender : {"FIRST", "SECOND", "THIRD"}) {
        f.marsgram.sender = sender;
        expected += recordOf(f.marsgram);
        f.saved.run(SavedRequest::Append);
    }
    EXPECT_EQ(f.directory.read("MARS/MARSGRAM.LIS"), expected);
    EXPECT_TRUE(shownToOperator(f.headless, "MARSgram appended to MARS/MARSGRAM.LIS"));
}

TEST(AppendToPrintFile, FailureIsShown) {
    SavedFixture f("PLAIN/");
    f.directory.write("PLAIN", "a file where a directory belongs");
    f.saved.run(SavedRequest::Append);
    EXPECT_TRUE(
        shownToOperator(f.headless, "Path to PLAIN/MARSGRAM.LISnot found.  Check path name."));
    EXPECT_EQ(f.state.inputValid, 0);
}

// Recalls with the keys typed and returns the fixture for a look.
struct RecallFixture : SavedFixture {
    // The stored sender differs from the sample's and the record in memory is emptied after the
    // file is written, so STORED SENDER in the record can only have come from the file.
    RecallFixture() : SavedFixture("MARS/") {
        fs::create_directory(directory.path() / "MARS");
        Marsgram stored = sampleMarsgram();
        stored.sender = "STORED SENDER";
        directory.write("MARS/MG007.TXT", recordOf(stored));
        marsgram = Marsgram{};
    }
    // The result is that of run: false when the recall came to its end, true when the keys ran out
    // while it was still waiting for one.
    bool recall(const std::string& keys) {
        return run(keys, [&] { saved.run(SavedRequest::Recall); });
    }
};

TEST(RecallMarsgram, EveryNameFormOpensIt) {
    for (const char* answer : {"7", "07", "007", "MG007", "MG007.TXT", "mg007.txt"}) {
        SCOPED_TRACE(answer);
        RecallFixture f;
        EXPECT_FALSE(f.recall(std::string(answer) + "<Enter><Enter>"));
        EXPECT_EQ(f.marsgram.sender, "STORED SENDER");
        EXPECT_EQ(f.marsgram.line(2), "LOVE, JOHN");
        EXPECT_EQ(f.state.escapePressed, 0);
        EXPECT_TRUE(f.exists("MARS/MG007.TXT")); // "No" is the default
    }
}

TEST(RecallMarsgram, WrongFormsAskedAgain) {
    for (const char* answer : {"0007", "MG7", "MG007.DAT"}) {
        SCOPED_TRACE(answer);
        RecallFixture f;
        // The keys after the first Enter are a second, good answer, so the test passes only if the
        // question is asked again after the message.
        EXPECT_FALSE(f.recall(std::string(answer) + "<Enter>7<Enter><Enter>"));
        EXPECT_TRUE(shownToOperator(f.headless, "Bad Saved MARSgram file name!  Try again."));
        EXPECT_EQ(f.marsgram.sender, "STORED SENDER");
    }
}

TEST(RecallMarsgram, MissingFileAskedAgain) {
    RecallFixture f;
    // The fixture stores number 7 alone, so 8 is a well-formed name with no file behind it; Esc
    // then leaves the repeated question.
    EXPECT_FALSE(f.recall("8<Enter><Esc>"));
    EXPECT_TRUE(shownToOperator(f.headless, "File MARS/MG008.TXT not found!"));
    EXPECT_EQ(f.state.escapePressed, 1);
    EXPECT_TRUE(f.marsgram.sender.empty());
}

TEST(RecallMarsgram, ShortFileKeepsRecord) {
    RecallFixture f;
    // Replaces the fixture's good record with one of two fields, far short of a whole record.
    f.directory.write("MARS/MG007.TXT", "\"221430Z DEC 26\",\"ONLY TWO\"\r\n");
    f.marsgram.sender = "IN MEMORY";
    EXPECT_FALSE(f.recall("7<Enter>"));
    EXPECT_TRUE(shownToOperator(f.headless, "Error  62 opening file MARS/MG007.TXT"));
    EXPECT_EQ(f.state.inputValid, 0);
    EXPECT_EQ(f.marsgram.sender, "IN MEMORY");
    // The date-time group was the first field in the file. It is still empty, so fields are not
    // copied into the record one by one while the file is read.
    EXPECT_EQ(f.marsgram.dateTimeGroup, "");
}

TEST(RecallMarsgram, DeleteQuestion) {
    RecallFixture f;
    EXPECT_FALSE(f.recall("7<Enter><Up><Enter>"));
    const ScreenImage* question = f.firstWaitWith("Delete file MARS/MG007.TXT?");
    ASSERT_NE(question, nullptr);
    // The menu rows are 16 (Yes) and 17 (No); the bar was on No.
    const int column = static_cast<int>(textRow(*question, 17).find("No")) + 1;
    EXPECT_EQ(attributeAt(*question, 17, column), HighlightAttribute);
    EXPECT_NE(attributeAt(*question, 16, column), HighlightAttribute);
    // The recalled record is shown above the question.
    EXPECT_NE(textRow(*question, 4).find("(3) Sender:  STORED SENDER"), std::string::npos);
    EXPECT_FALSE(f.exists("MARS/MG007.TXT"));
    EXPECT_EQ(f.marsgram.sender, "STORED SENDER");
}

TEST(RecallDirectory, WideListOfSavedNames) {
    RecallFixture f;
    for (const char* name : {"MG001.TXT", "mg002.txt", "MG010.TXT", "OTHER.TXT", "MG003.DAT"})
        f.directory.write(std::string("MARS/") + name, "");
    fs::create_directory(f.directory.path() / "MARS" / "MG004.TXT"); // not a file
    EXPECT_FALSE(f.recall("<Enter><Enter>7<Enter><Enter>"));
    const ScreenImage* listing = f.lastWaitWith("Saved MARSgrams in MARS/");
    ASSERT_NE(listing, nullptr);
    EXPECT_TRUE(looksLike(*listing, screenRows(1, 3),
                          {
                              "MG001.TXT       mg002.txt       MG007.TXT       MG010.TXT",
                              "",
                              "4 saved MARSgram(s)",
                          }));
    EXPECT_EQ(f.marsgram.sender, "STORED SENDER");
}

TEST(RecallDirectory, MissingDirectorySaid) {
    SavedFixture f("GONE\\");
    // The keys are an empty answer for the list, Enter to leave it and Esc at the question that
    // returns.
    EXPECT_FALSE(f.run("<Enter><Enter><Esc>", [&] { f.saved.recallMarsgram(); }));
    const ScreenImage* listing = f.lastWaitWith("Saved MARSgrams in GONE\\");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(text::trimRight(textRow(*listing, 1)), "Path to GONE/not found.  Check path name.");
}

// "More saved MARSgrams follow" leads to names: 60 names fill twelve rows,
// so the last of them goes over to the count's page.
TEST(RecallDirectory, PagesTooManyNames) {
    // Five names go to a row. 70 names need 14 rows, so page one takes 12 rows and ends at name
    // 60. For 60 names the 12 rows would leave the blank line and the count alone on a second
    // page, so page one stops at row 11 with name 55.
    const struct {
        int names;
        const char* lastOnFirstPage;
        int lastRowOfFirstPage;
        const char* firstOnLastPage;
    } cases[] = {{70, "MG060.TXT", 12, "MG061.TXT"}, {60, "MG055.TXT", 11, "MG056.TXT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        RecallFixture f;
        // Number 7 overwrites the fixture's own file, so the directory holds exactly the wanted
        // number of names.
        for (int n = 1; n <= c.names; ++n)
            f.directory.write("MARS/" + savedFileName("", n), "");
        EXPECT_FALSE(f.recall("<Enter><Enter><Enter><Esc>"));
        const ScreenImage* first = f.lastWaitWith("More saved MARSgrams follow");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(textRow(*first, 1).substr(0, 9), "MG001.TXT");
        // The fifth column starts at offset 4 * 16 = 64.
        EXPECT_EQ(textRow(*first, c.lastRowOfFirstPage).substr(64, 9), c.lastOnFirstPage);
        const ScreenImage* last = f.lastWaitWith("Saved MARSgrams in MARS/");
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(textRow(*last, 1).substr(0, 9), c.firstOnLastPage);
        const std::string count = std::to_string(c.names) + " saved MARSgram(s)";
        EXPECT_TRUE(screenHolds(*last, count));
        EXPECT_EQ(f.firstWaitWith("More saved MARSgrams follow"), first); // one page before
    }
}

TEST(RecallDirectory, EscEndsAfterQuestion) {
    RecallFixture f;
    // Esc is pressed at the list, yet the file-name question still follows and takes 7 and Enter.
    // The empty script at the end proves that they were read.
    EXPECT_FALSE(f.recall("<Enter><Esc>7<Enter>"));
    EXPECT_EQ(f.state.escapePressed, 1);
    EXPECT_TRUE(f.marsgram.sender.empty()); // the answer after it opens nothing
    EXPECT_EQ(f.headless.keysLeft(), 0u);
}

} // namespace
} // namespace brevane::testing
