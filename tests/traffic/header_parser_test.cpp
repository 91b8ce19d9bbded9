/*
 * Runs the header and text parsers on sample messages and compares the resulting Marsgram fields,
 * the warnings and how far the input was consumed. The FROM line, TO block and city line are first
 * checked alone, the first two on header arrays filled by hand. The message tests then feed a line
 * source to parseMessageHeader or readMessageText, which gather their own lines from it. Damaged
 * input is expected to give warnings beside whatever fields could still be filled, while a failed
 * read is reported through a flag and without warnings.
 */
#include "traffic/header_parser.h"

#include <gtest/gtest.h>

namespace brevane {
namespace {

// Slot 0 stays empty, because k is raised before the store: three lines land in slots 1 to 3. The
// slots behind them stay empty strings. at() throws when a test passes more lines than the header
// holds, instead of writing past its end.
HeaderLines headerOf(std::initializer_list<std::string> lines) {
    HeaderLines header{};
    std::size_t k = 0;
    for (const std::string& line : lines)
        header.at(++k) = line;
    return header;
}

// Brackets around each warning make one string comparison cover wording, order and count: two
// warnings A and B give "[A][B]", which differs from a single warning "AB". An empty result means
// there was no warning, so the cases use "" for that.
std::string joined(const Warnings& warnings) {
    std::string all;
    for (const std::string& w : warnings)
        all += "[" + w + "]";
    return all;
}

// The first field is the input and the others are the expected results. The expected sender keeps
// the blank that stood before the place, so "JOHN DOE " with its trailing blank is intended and
// must not be trimmed in the table.
struct FromCase {
    std::string fmLine;
    std::string sender, place, place2, station;
    std::string warnings;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter when a case fails. Without it the struct would be printed as raw bytes.
void PrintTo(const FromCase& c, std::ostream* os) {
    *os << '\'' << c.fmLine << '\'';
}

class FromLine : public ::testing::TestWithParam<FromCase> {};

TEST_P(FromLine, Splits) {
    const FromCase& c = GetParam();
    Marsgram m;
    Warnings warnings;
    // The line under test sits in slot 2 behind an unrelated line, so the parser has to find it by
    // its FM start. The case starting with ZZ leaves no such line and expects the warning that the
    // search failed.
    parseFromLine(headerOf({"ZNR UUUUU", c.fmLine, "TO MARY DOE"}), m, warnings);
    EXPECT_EQ(m.sender, c.sender);
    EXPECT_EQ(m.placeOfOrigin, c.place);
    EXPECT_EQ(m.placeOfOrigin2, c.place2);
    EXPECT_EQ(m.stationOfOrigin, c.station);
    EXPECT_EQ(joined(warnings), c.warnings);
}

const std::string NoStation = "[No Originating Station found in FROM LINE]";
const std::string FromError = "[Error processing MARSgram FROM line.  Attempting to continue.]";
// Builds "FM", ninety one-letter words and "/X", so 91 words stand before the slash. The matching
// case expects the error warning and empty sender and place, but still station "X": the part after
// the slash must survive when the words before it cannot be handled.
const std::string ManyWords = [] {
    std::string line = "FM";
    for (int i = 0; i < 90; ++i)
        line += " A";
    return line + "/X";
}();

// The expected origin is broken at the last blank within its first 18 characters. In the too-long
// case the blanks of "CAMP AAAAAAAAA BBBBBBBBB ..." fall at 5, 15 and 25, so the first line ends
// before the 15. The second line then holds 21 characters, "BBBBBBBBB CCCCCCCCC D", and the other
// eight D are dropped with a warning. A missing slash costs just the station: sender and place are
// still expected.
INSTANTIATE_TEST_SUITE_P(
    P, FromLine,
    ::testing::Values(
        // The initial Q is word 3 of 7: the place begins two words later.
        FromCase{"FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB", "SGT JOHN Q DOE ", "FORT BRAGG NC", "",
                 "AAA1BBB", ""},
        FromCase{"FM JOHN DOE CAMP LEJEUNE NC/AAA1BBB", "JOHN DOE ", "CAMP LEJEUNE NC", "",
                 "AAA1BBB", ""},
        FromCase{"FM PFC JANE ROE MCAS MIRAMAR CA/NNN0MSD", "PFC JANE ROE ", "MCAS MIRAMAR CA", "",
                 "NNN0MSD", ""},
        FromCase{"FM PVT AL X BO SAN DIEGO CA/NNN0MSD", "PVT AL X BO ", "SAN DIEGO CA", "",
                 "NNN0MSD", ""},
        // Neither a place word nor an initial: only the last word is the place.
        FromCase{"FM SGT JOHN DOE NORFOLK VA/AAA1BBB", "SGT JOHN DOE NORFOLK ", "VA", "", "AAA1BBB",
                 ""},
        // An initial right before the last word leaves the last-word rule.
        FromCase{"FM JOHN Q DOE/X", "JOHN Q ", "DOE", "", "X", ""},
        FromCase{"FM NORFOLK/X", "", "NORFOLK", "", "X", ""},
        FromCase{"FM JOHN DOE NORFOLK", "JOHN DOE ", "NORFOLK", "", "", NoStation},
        // 25 characters with blanks at 12 and 20: broken at the 12.
        FromCase{"FM JOHN DOE CAMP LEJEUN RIVERSI NORTH/X", "JOHN DOE ", "CAMP LEJEUN",
                 "RIVERSI NORTH", "X", ""},
        // No blank within the first 18: broken after the 18th character.
        FromCase{"FM JOHN ABCDEFGHIJKLMNOPQRSTU/X", "JOHN ", "ABCDEFGHIJKLMNOPQR", "STU", "X", ""},
        FromCase{"FM JOE CAMP AAAAAAAAA BBBBBBBBB CCCCCCCCC DDDDDDDDD/X", "JOE ", "CAMP AAAAAAAAA",
                 "BBBBBBBBB CCCCCCCCC D", "X",
                 "[Message Origin too long; truncating.  Suspect hits in copy]"},
        FromCase{"FM", "", "", "", "", FromError}, FromCase{ManyWords, "", "", "", "X", FromError},
        FromCase{"ZZ NO FROM HERE", "", "", "", "", "[Unable to find FROM line; continuing...]"}));

// A place that is already filled wins over the one in the FM line, and the sender stays empty too.
// Breaking the place over two lines still happens: "FORT LEONARD WOOD MISSOURI" has 26 characters
// and its last blank within the first 18 is the 18th, so "MISSOURI" moves to the second field.
TEST(FromLine, KeepsFilledOriginFields) {
    Marsgram m;
    m.placeOfOrigin = "FORT LEONARD WOOD MISSOURI";
    Warnings warnings;
    parseFromLine(headerOf({"FM JOHN DOE CAMP LEJEUNE NC/AAA1BBB"}), m, warnings);
    EXPECT_EQ(m.sender, "");
    EXPECT_EQ(m.placeOfOrigin, "FORT LEONARD WOOD");
    EXPECT_EQ(m.placeOfOrigin2, "MISSOURI");
}

struct ToCase {
    std::vector<std::string> lines; // the header lines from the TO line on
    std::string addressee, address1, address2, city, zip, phone;
    std::string warnings;
};

void PrintTo(const ToCase& c, std::ostream* os) {
    for (const std::string& line : c.lines)
        *os << '\'' << line << "' ";
}

class ToBlock : public ::testing::TestWithParam<ToCase> {};

TEST_P(ToBlock, Address) {
    const ToCase& c = GetParam();
    HeaderLines header{};
    // A FROM line fills slot 1 as in a real header, and the case's lines follow from slot 2. The
    // TO line must therefore be found by its start and not by being first. The case with a second
    // FM line instead of a TO line expects every field to stay empty.
    header[1] = "FM JOHN DOE CAMP LEJEUNE NC/AAA1BBB";
    for (std::size_t k = 0; k < c.lines.size(); ++k)
        header.at(k + 2) = c.lines[k];
    Marsgram m;
    Warnings warnings;
    parseToBlock(header, m, warnings);
    EXPECT_EQ(m.addresseeName, c.addressee);
    EXPECT_EQ(m.addressLine1, c.address1);
    EXPECT_EQ(m.addressLine2, c.address2);
    EXPECT_EQ(m.city, c.city);
    EXPECT_EQ(m.zip, c.zip);
    EXPECT_EQ(m.phone, c.phone);
    EXPECT_EQ(joined(warnings), c.warnings);
}

// These carry the brackets that joined() adds, so two of them can be concatenated for a case with
// both warnings, in the order in which the parser reports them: city before phone.
const std::string NoPhone = "[Unable to find PHONE NUMBER!]";
const std::string NoCity = "[Unable to find CITY!]";

// The city line ends the address, and the line after it must be the phone number. "SAN DIEGO CA
// 92140" yields city "SAN DIEGO" and the ZIP; the state is cut off. With no city line, as for "SAN
// DIEGO" followed by "CALIFORNIA", addressee and first address line are kept but the second
// address line stays empty. A bare "TO" gives up at once, so even the good city line behind it is
// not used.
INSTANTIATE_TEST_SUITE_P(
    P, ToBlock,
    ::testing::Values(
        ToCase{{"TO M/M JOHN DOE", "12 ELM ST", "SAN DIEGO CA 92140", "619-555-1234", "UNCLAS"},
               "MR. & MRS. JOHN DOE",
               "12 ELM ST",
               "",
               "SAN DIEGO",
               "92140",
               "619-555-1234",
               ""},
        ToCase{{"TO MARY DOE", "12 ELM ST", "APT 4", "SAN DIEGO CA 92140-5121", "UNKNOWN"},
               "MARY DOE",
               "12 ELM ST",
               "APT 4",
               "SAN DIEGO",
               "92140-5121",
               "UNKNOWN",
               ""},
        ToCase{{"TO MARY DOE", "12 ELM ST", "SAN DIEGO CA 92140/5121", "(619) 555-1234"},
               "MARY DOE",
               "12 ELM ST",
               "",
               "SAN DIEGO",
               "92140/5121",
               "",
               NoPhone},
        // The shortest city line; one character less is an address line.
        ToCase{{"TO MARY DOE", "12 ELM ST", "AB CD 92140", "555-1234"},
               "MARY DOE",
               "12 ELM ST",
               "",
               "AB",
               "92140",
               "555-1234",
               ""},
        ToCase{{"TO MARY DOE", "12 ELM ST", "A CD 92140", "AB CD 92140", "555-1234"},
               "MARY DOE",
               "12 ELM ST",
               "A CD 92140",
               "AB",
               "92140",
               "555-1234",
               ""},
        // A state of more than two letters: ZIP kept, no city, so only UNK passes.
        ToCase{{"TO MARY DOE", "12 ELM ST", "SAN DIEGO CALIF 92140", "619-555-1234"},
               "MARY DOE",
               "12 ELM ST",
               "",
               "",
               "92140",
               "",
               NoCity + NoPhone},
        ToCase{{"TO MARY DOE", "12 ELM ST", "SAN DIEGO CALIF 92140", "UNK"},
               "MARY DOE",
               "12 ELM ST",
               "",
               "",
               "92140",
               "UNK",
               NoCity},
        ToCase{{"TO MARY DOE", "12 ELM ST", "SAN DIEGO", "CALIFORNIA", "UNCLAS"},
               "MARY DOE",
               "12 ELM ST",
               "",
               "",
               "",
               "",
               "[Unable to find ZIP code, CITY, or STATE]"},
        ToCase{{"FM AGAIN", "UNCLAS"},
               "",
               "",
               "",
               "",
               "",
               "",
               "[Unable to find TO Line!  Cannot handle this message header!]"},
        ToCase{{"TO", "12 ELM ST", "AB CD 92140"},
               "",
               "",
               "",
               "",
               "",
               "",
               "[Error processing MARSgram TO line.  Attempting to continue.]"}));

// The line is split by position from its end. "12345678901" has 11 characters: the last five are
// the ZIP, the first five the city part, and the sixth is dropped without having to be a blank. In
// the long form the character between the five and the four digits may be anything, as the X
// shows. A group of four digits where five are needed is refused, as is a ten-character line such
// as "A CD 92140".
TEST(CityLine, ZipOrZipPlusFourAtTheEnd) {
    struct Case {
        std::string line;
        bool city;
        std::string cityPart, zip;
    } cases[] = {{"SAN DIEGO CA 92140", true, "SAN DIEGO CA", "92140"},
                 {"SAN DIEGO CA 92140-5121", true, "SAN DIEGO CA", "92140-5121"},
                 {"SAN DIEGO CA 92140X5121", true, "SAN DIEGO CA", "92140X5121"},
                 {"SAN DIEGO CA 9214-5121", false, "", ""},
                 {"SAN DIEGO CA 2140", false, "", ""},
                 {"A CD 92140", false, "", ""},
                 {"", false, "", ""},
                 {"12345678901", true, "12345", "78901"}};
    for (const Case& c : cases) {
        std::optional<CityLine> found = splitCityLine(c.line);
        // A mismatch here ends the whole test, so the code below runs just when the result agrees
        // with the case. The skip on the next line then covers lines rightly refused and keeps the
        // empty optional from being dereferenced.
        ASSERT_EQ(found.has_value(), c.city) << c.line;
        if (!found) continue;
        EXPECT_EQ(found->cityPart, c.cityPart) << c.line;
        EXPECT_EQ(found->zip, c.zip) << c.line;
    }
}

// A full message as it stands in a traffic file, from its DE line on.
const std::vector<std::string> Message = {"DE NNN0ABC034",
                                          "ZNR UUUUU",
                                          "R 221430Z DEC 26",
                                          "FM SGT JOHN DOE CAMP LEJEUNE NC/AAA1BBB",
                                          "TO M/M JOHN DOE",
                                          "12 ELM ST",
                                          "SPRINGFIELD IL 62701",
                                          "217-555-1234",
                                          "BT",
                                          "UNCLAS",
                                          "HELLO \"MOM\"",
                                          "BT",
                                          "NNNN"};

// linesRead shows where the source stands after the parse, and so which line the next reader will
// get. Lines that were put back are not counted.
struct Parsed {
    Marsgram m;
    HeaderOutcome outcome;
    std::size_t linesRead;
};

// The list must not be empty, since its first line is skipped. With byNumber true that line is the
// DE line, and the R line is still to be found in the source. With byNumber false it is the R line
// itself: the header lines follow directly, and the date-time group is expected to stay empty
// without a warning.
Parsed parse(std::vector<std::string> lines, bool byNumber = true) {
    // The first line is the one the search matched, read before the parse.
    LineList source(std::vector<std::string>(lines.begin() + 1, lines.end()));
    Parsed p;
    p.outcome = parseMessageHeader(source, byNumber, p.m);
    p.linesRead = source.linesRead();
    return p;
}

// The nine lines run from ZNR to UNCLAS, the DE line not being counted. The BT before UNCLAS is
// among them and does not end the header, unlike in the message text, where BT marks the end.
TEST(MessageHeader, RealHeaderUpToUnclas) {
    Parsed p = parse(Message);
    EXPECT_EQ(p.m.dateTimeGroup, "221430Z DEC 26");
    EXPECT_EQ(p.m.sender, "SGT JOHN DOE ");
    EXPECT_EQ(p.m.placeOfOrigin, "CAMP LEJEUNE NC");
    EXPECT_EQ(p.m.stationOfOrigin, "AAA1BBB");
    EXPECT_EQ(p.m.addresseeName, "MR. & MRS. JOHN DOE");
    EXPECT_EQ(p.m.city, "SPRINGFIELD");
    EXPECT_EQ(p.m.zip, "62701");
    EXPECT_EQ(p.m.phone, "217-555-1234");
    EXPECT_TRUE(p.outcome.textFollows);
    EXPECT_FALSE(p.outcome.readFailed);
    EXPECT_EQ(joined(p.outcome.warnings), "");
    EXPECT_EQ(p.linesRead, 9u); // the text is left to read
}

// linesRead separates the ways a header can end. A following DE line is put back: after R and ZNR
// the count is 2, although the DE line was looked at. NNNN is consumed, so FM plus NNNN also gives
// 2. At most ten header lines are taken after the R line: UNCLAS as the tenth is found, as the
// eleventh it stays unread. A day of 32 is warned about, yet the group is stored as received.
// Warnings come in parsing order: date-time group, UNCLAS, FROM, TO.
TEST(MessageHeader, DamagedHeadersWarn) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool byNumber;
        std::string dtg;
        bool textFollows;
        std::size_t linesRead;
        std::string warnings;
    } cases[] = {
        {"bad group kept",
         {"DE X", "R 321430Z DEC 26", "FM A/B", "TO C", "UNCLAS"},
         true,
         "321430Z DEC 26",
         true,
         4,
         "[Bad DATE-TIME GROUP!][Unable to find ZIP code, CITY, or STATE]"},
        // Without an R line the header is the message's own lines up to
        // UNCLAS; what follows is its text, not a header.
        {"no R line",
         {"DE X", "ZNR", "FM A/B", "TO C", "D", "AB CD 92140", "UNK", "UNCLAS", "FM E/F", "TO G"},
         true,
         "",
         true,
         7,
         "[Unable to find Date-Time-Group.  Continuing...]"},
        {"no R line, UNCLAS first",
         {"DE X", "ZNR", "UNCLAS", "FM A/B", "TO C"},
         true,
         "",
         true,
         2,
         "[Unable to find Date-Time-Group.  Continuing...]"
         "[Unable to find FROM line; continuing...]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        // The next message's DE line ends the header and is left for the search.
        {"next DE before UNCLAS",
         {"DE X", "R 221430Z DEC 26", "ZNR", "DE Y", "R 231000Z DEC 26", "FM A/B", "TO C",
          "UNCLAS"},
         true,
         "221430Z DEC 26",
         false,
         2,
         "[Unable to find UNCLAS in message; enter text manually!]"
         "[Unable to find FROM line; continuing...]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        {"next DE before R",
         {"DE X", "ZNR", "DE Y", "R 231000Z DEC 26", "FM A/B", "TO C", "UNCLAS"},
         true,
         "",
         false,
         1,
         "[Unable to find Date-Time-Group.  Continuing...]"
         "[Unable to find UNCLAS in message; enter text manually!]"
         "[Unable to find FROM line; continuing...]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        {"NNNN before UNCLAS",
         {"R 221430Z DEC 26", "FM A/B", "NNNN", "ZCZC", "DE Y", "TO C", "UNCLAS"},
         false,
         "",
         false,
         2,
         "[Unable to find UNCLAS in message; enter text manually!]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        {"tenth line UNCLAS",
         {"R 221430Z DEC 26", "1", "2", "3", "4", "5", "6", "7", "FM A/B", "TO C D", "UNCLAS"},
         false,
         "",
         true,
         10,
         "[Unable to find ZIP code, CITY, or STATE]"},
        {"no UNCLAS in ten",
         {"R 221430Z DEC 26", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "UNCLAS"},
         false,
         "",
         false,
         10,
         "[Unable to find UNCLAS in message; enter text manually!]"
         "[Unable to find FROM line; continuing...]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        {"file ends before R",
         {"DE X", "ZNR"},
         true,
         "",
         false,
         1,
         "[Traffic file ends before the Date-Time-Group.  Continuing...]"
         "[Unable to find FROM line; continuing...]"
         "[Unable to find TO Line!  Cannot handle this message header!]"},
        {"file ends before UNCLAS",
         {"DE X", "R 221430Z DEC 26", "FM A/B", "TO C", "D", "AB CD 92140", "UNK"},
         true,
         "221430Z DEC 26",
         false,
         6,
         "[Traffic file ends before UNCLAS; enter text manually!]"},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.lines, c.byNumber);
        EXPECT_EQ(p.m.dateTimeGroup, c.dtg) << c.name;
        EXPECT_EQ(p.outcome.textFollows, c.textFollows) << c.name;
        EXPECT_EQ(p.linesRead, c.linesRead) << c.name;
        EXPECT_EQ(joined(p.outcome.warnings), c.warnings) << c.name;
    }
}

// Quotes are replaced one for one, so word boundaries stay as they were. One name comes from the
// FM line and one from the TO line, to show that the replacement reaches both.
TEST(MessageHeader, QuoteBecomesApostrophe) {
    Parsed p = parse(
        {"DE X", "R 221430Z DEC 26", "FM JOHN \"JD\" DOE NORFOLK/B", "TO MARY \"M\"", "UNCLAS"});
    EXPECT_EQ(p.m.sender, "JOHN 'JD' DOE ");
    EXPECT_EQ(p.m.addresseeName, "MARY 'M'");
}

// A source that delivers a set number of good lines and then fails, to tell a read error apart
// from a plain end of file. Its lines are all the same R line, so neither UNCLAS nor a DE line
// ends the header before the failure.
class FailingSource : public LineSource {
  public:
    explicit FailingSource(int goodLines) : goodLines_(goodLines) {}
    bool readLine(std::string& line) override {
        // The count drops even on the refused call, and failed() relies on that. Starting from 1,
        // the first call leaves 0 and succeeds; the second leaves -1 and fails. At 0 the source is
        // used up but has not failed yet.
        if (goodLines_-- <= 0) return false;
        line = "R 221430Z DEC 26";
        return true;
    }
    bool failed() const override { return goodLines_ < 0; }
    // The line is dropped and the count stays as it is, so a line put back would not be delivered
    // again.
    void putBack(std::string) override {}

  private:
    int goodLines_;
};

// The three counts place the failure before the R line, right after it, and amid the header lines.
// In each case the flag is the sole report: the warnings about missing parts, expected when a file
// merely ends early, must not appear.
TEST(MessageHeader, ReadFailureIsReported) {
    for (int goodLines : {0, 1, 3}) {
        FailingSource source(goodLines);
        Marsgram m;
        HeaderOutcome outcome = parseMessageHeader(source, true, m);
        EXPECT_TRUE(outcome.readFailed) << goodLines;
        EXPECT_FALSE(outcome.textFollows) << goodLines;
        EXPECT_EQ(joined(outcome.warnings), "") << goodLines;
    }
}

struct TextRead {
    Marsgram m;
    Warnings warnings;
};

// Starts from a fresh Marsgram, so a text line that the reader does not fill compares as empty.
TextRead readText(std::vector<std::string> lines) {
    LineList source(std::move(lines));
    TextRead r;
    r.warnings = readMessageText(source, r.m);
    return r;
}

TEST(MessageText, UpToBtOrNnnn) {
    for (const char* end : {"BT", "NNNN"}) {
        TextRead r = readText({"HELLO \"MOM\"", "", "ALL IS WELL ", end, "NOT TEXT"});
        EXPECT_EQ(r.m.line(1), "HELLO 'MOM'") << end;
        EXPECT_EQ(r.m.line(2), "ALL IS WELL ") << end;
        EXPECT_EQ(r.m.line(3), "") << end;
        EXPECT_EQ(joined(r.warnings), "") << end;
    }
}

// The first input has its blank at position 65 of 80 and breaks there, losing the blank. The 75 C
// have no blank and are cut after 70, leaving five. The last input has 150 characters and breaks
// at its eleventh, so 139 remain for one line.
TEST(MessageText, SplitsALongLineOnce) {
    const std::string at65 = std::string(64, 'A') + " " + std::string(15, 'B');
    const std::string noBlank = std::string(75, 'C');
    const std::string twice = std::string(10, 'D') + " " + std::string(139, 'E');
    TextRead r = readText({at65, noBlank, twice, "BT"});
    EXPECT_EQ(r.m.line(1), std::string(64, 'A'));
    EXPECT_EQ(r.m.line(2), std::string(15, 'B'));
    EXPECT_EQ(r.m.line(3), std::string(70, 'C'));
    EXPECT_EQ(r.m.line(4), "CCCCC");
    EXPECT_EQ(r.m.line(5), std::string(10, 'D'));
    EXPECT_EQ(r.m.line(6), std::string(139, 'E')); // the rest is not split again
}

// Twelve lines without an end mark fill the ten text lines and give two warnings, one for the size
// and one for the missing end. A file that ends after two lines keeps both and gets a different
// warning.
TEST(MessageText, LongOrUnendedKeepsLines) {
    std::vector<std::string> twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.push_back("LINE " + std::to_string(i));
    TextRead full = readText(twelve);
    EXPECT_EQ(full.m.line(10), "LINE 10");
    EXPECT_EQ(joined(full.warnings), "[Message is too large!  Re-enter...]"
                                     "[Message too long or BT or NNNN not found.  Edit manually.]");

    TextRead unended = readText({"LINE 1", "LINE 2"});
    EXPECT_EQ(unended.m.line(2), "LINE 2");
    EXPECT_EQ(joined(unended.warnings), "[Traffic file ends before BT or NNNN.  Edit manually.]");
}

} // namespace
} // namespace brevane
