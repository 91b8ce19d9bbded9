/*
 * Checks the text form of a saved record in both directions: a MARSgram is turned into one line of
 * quoted fields, and such a line is split into fields that are then applied to a record. The split
 * reports how many fields it found, which is how a damaged file is told from a whole one. Cutting
 * a print file into records is checked separately.
 */
#include "saved/saved_record.h"

#include <gtest/gtest.h>

#include "saved_fixture.h"

namespace brevane::testing {
namespace {

TEST(SavedRecord, FieldsInFileOrder) {
    Marsgram m = sampleMarsgram();
    m.addressLine2.clear();
    m.ssn = "123-45-6789"; // NMAT ONE fields are not stored
    // A record has 22 fields: 12 heading and address fields, then the ten text lines. Empty ones
    // still take their place as a pair of quotes, since a field is known by its position alone.
    EXPECT_EQ(savedRecordLine(m),
              "\"221430Z DEC 26\",\"1430 22 DEC 26 PST\",\"SGT JOHN DOE\",\"FORT LEONARD WOOD\","
              "\"MISSOURI\",\"NNN0ABC BOSTON\",\"MARY DOE\",\"12 ELM ST\",\"\",\"SPRINGFIELD\","
              "\"12345-6789\",\"(619) 555-1234\",\"HELLO MOM, ALL IS WELL\",\"LOVE, JOHN\","
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
}

TEST(SavedRecord, ReadsBackWhatWasWritten) {
    struct Case {
        const char* what;
        void (*change)(Marsgram&);
    };
    const Case cases[] = {
        {"commas in fields", [](Marsgram& m) { m.line(10) = ",,A,B,"; }},
        {"every field empty", [](Marsgram& m) { m = Marsgram{}; }},
        {"blanks kept", [](Marsgram& m) { m.line(3) = "  LEADING AND TRAILING  "; }},
        {"only line 10",
         [](Marsgram& m) {
             m.clearText();
             m.line(10) = "LAST";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marsgram written = sampleMarsgram();
        c.change(written);
        SavedFields fields;
        ASSERT_EQ(readSavedFields(savedRecordLine(written) + "\r\n", fields), SavedFieldCount);
        Marsgram read;
        // The work line and the platoon are not part of the saved fields, so these values must
        // survive the apply.
        read.workLine() = "WORK";
        read.platoon = "1234";
        applySavedFields(fields, read);
        EXPECT_EQ(read.dateTimeGroup, written.dateTimeGroup);
        EXPECT_EQ(read.timeOfReceipt, written.timeOfReceipt);
        EXPECT_EQ(read.placeOfOrigin2, written.placeOfOrigin2);
        EXPECT_EQ(read.phone, written.phone);
        for (int n = 1; n <= TextLineCount; ++n)
            EXPECT_EQ(read.line(n), written.line(n)) << "line " << n;
        EXPECT_EQ(read.workLine(), "WORK");
        EXPECT_EQ(read.platoon, "1234");
    }
}

TEST(SavedRecord, CountsDamagedFields) {
    const std::string whole = savedRecordLine(sampleMarsgram());
    // Cutting at the last comma drops the empty tenth line and leaves 21 fields. With one field
    // too many the count stops at 22.
    const struct {
        std::string content;
        int fields;
    } cases[] = {
        {"", 0},
        {"\r\n", 1}, // one empty field
        {"\"A\",\"B\"\r\n", 2},
        {whole.substr(0, whole.rfind(',')), 21},
        {"\"A,B,C", 1}, // a quote never closed runs to the end
        {whole + ",\"EXTRA\"", 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        SavedFields fields;
        EXPECT_EQ(readSavedFields(c.content, fields), c.fields);
    }
}

// A line of blanks counts as empty, a lone LF ends a record as CR LF does, and the last record
// needs no line end.
TEST(PrintFileRecords, OnePerLineNoBlanks) {
    EXPECT_TRUE(printFileRecords("").empty());
    EXPECT_TRUE(printFileRecords("\r\n  \r\n").empty());
    EXPECT_EQ(printFileRecords("\"A\"\r\n\r\n\"B\"\n\"C\""),
              (std::vector<std::string>{"\"A\"", "\"B\"", "\"C\""}));
}

} // namespace
} // namespace brevane::testing
