/*
 * Prints the page that carries the message text, on the form or on plain paper. Both entry
 * functions begin the page and lay out its top, then hand over to one shared body, which prints
 * addressee, message, station block and reply notice and ends the page. All output goes through
 * the printer channel, whose column count includes the bytes of printer codes, so tabs that follow
 * italic text are moved by the length of those codes. A printer fault is not reported here; the
 * channel remembers it for the caller.
 */
#include "text_side.h"

#include <array>

#include "page_lines.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

// Keeps the left-hand value short of the label beside it: a tab to a column already passed ends
// the line first, so a long uncut name would push its label down a line.
constexpr long CutLength = 30;
constexpr int LabelColumn = 40;
// Column 40 plus the 18 characters of "PLACE OF ORIGIN:  ", so the second line of the place stands
// right under the first.
constexpr int PlaceColumn = 58;

// The notice above the body of the plain-paper page, as the station has
// always printed it ("shoud" included).
constexpr auto PlainNotice = std::to_array<std::string_view>({
    "This message handled free of charge by a station of the Military",
    "Affiliate Radio System.  Handling messages between military personnel",
    "and their families and friends is one of the missions of MARS.  Any",
    "reply or inquiry shoud be directed to the station delivering this",
    "message.  Ultimate delivery of messages cannot be guaranteed.",
});
static_assert(PlainNotice.size() == 5);

constexpr auto ReplyNotice = std::to_array<std::string_view>({
    "Should you wish to send a FREE reply message, contact the MARS station",
    "above.  Messages must include mailing address and are limited to 25",
    "words.  Messages cannot be sent to ships at sea.",
});
static_assert(ReplyNotice.size() == 3);

std::string first30(std::string_view value) {
    return text::left(value, CutLength);
}

void indentedLine(PrinterChannel& channel, std::initializer_list<std::string_view> parts) {
    channel.send(Indent);
    sendLine(channel, parts);
    channel.lineEnd();
}

// The 70 underscores leave at most 9 bytes for the indent. At the 80th byte the channel ends the
// line by itself, and the line end sent here would then add an empty one.
void rule(PrinterChannel& channel) {
    indentedLine(channel, {std::string(70, '_')});
}

// A label that follows italic text on its line: the tab goes as far past
// column 40 as the codes took, so the label prints in column 40.
void shiftedLabel(PrinterChannel& channel, const PrinterDefinition& codes, std::string_view label,
                  std::string_view value) {
    channel.tab(LabelColumn + codeShift(codes));
    sendLine(channel, {label, value});
    channel.lineEnd();
}

void italics(PrinterChannel& channel, const PrinterDefinition& codes, std::string_view text) {
    sendCode(channel, codes, PrinterRole::ItalicsOn);
    channel.send(text);
    sendCode(channel, codes, PrinterRole::ItalicsOff);
}

// Leaves the line open, so that a shifted label can follow on it; a caller with no label ends the
// line itself.
void italicLine(PrinterChannel& channel, const PrinterDefinition& codes,
                std::initializer_list<std::string_view> parts) {
    sendCode(channel, codes, PrinterRole::ItalicsOn);
    channel.send(Indent);
    sendLine(channel, parts);
    sendCode(channel, codes, PrinterRole::ItalicsOff);
}

void addresseeLines(PrinterChannel& channel, const PageSources& sources) {
    const Marsgram& m = sources.marsgram;
    // The state in the addressee's address comes from the operator's configuration, not from the
    // MARSgram.
    const std::string& state = sources.config.operatorState;
    sendLine(channel, {Indent, first30(m.addresseeName)});
    channel.tab(LabelColumn);
    sendLine(channel, {"DATE SENT:  ", dateSent(m.dateTimeGroup)});
    channel.lineEnd();
    sendLine(channel, {Indent, first30(m.addressLine1)});
    channel.tab(LabelColumn);
    sendLine(channel, {"PLACE OF ORIGIN:  ", m.placeOfOrigin});
    channel.lineEnd();
    // The second line of the place of origin always goes on the third line of the block. Without a
    // second address line the city moves up to share it, and everything below prints one line
    // higher.
    if (!m.addressLine2.empty()) {
        sendLine(channel, {Indent, first30(m.addressLine2)});
        channel.tab(PlaceColumn);
        channel.send(m.placeOfOrigin2);
        channel.lineEnd();
        indentedLine(channel, {m.city, " ", state, " ", m.zip});
    } else {
        sendLine(channel, {Indent, m.city, " ", state, " ", m.zip});
        channel.tab(PlaceColumn);
        channel.send(m.placeOfOrigin2);
        channel.lineEnd();
    }
    channel.lineEnd();
    indentedLine(channel, {"PHONE:  ", m.phone});
}

void messageLines(PrinterChannel& channel, const Marsgram& m) {
    channel.tab(33);
    channel.send("MESSAGE TEXT:");
    channel.lineEnd();
    channel.lineEnd();
    // Empty text lines are printed too, so the signature stays at the same distance below the
    // heading however short the message is.
    for (int i = 1; i <= TextLineCount; ++i)
        indentedLine(channel, {m.line(i)});
    channel.lineEnd();
    indentedLine(channel, {"SIGNED:  ", m.sender});
}

void stationBlock(PrinterChannel& channel, const PageSources& sources) {
    const Marsgram& m = sources.marsgram;
    const Configuration& config = sources.config;
    const PrinterDefinition& codes = sources.definition;
    indentedLine(channel, {"THIS MESSAGE HANDLED BY"});
    sendLine(channel, {Indent, "NAVY-MARINE CORPS MARS"});
    channel.tab(LabelColumn);
    // Sent after the tab, so the blanks before the label are not underlined.
    sendCode(channel, codes, PrinterRole::UnderlineOn);
    channel.send("MESSAGE IDENTIFICATION:");
    sendCode(channel, codes, PrinterRole::UnderlineOff);
    channel.lineEnd();
    sendLine(channel, {Indent, "RADIO STATION:"});
    italics(channel, codes, config.stationCall);
    shiftedLabel(channel, codes, "PRECEDENCE: ROUTINE", "");
    // No italics on this line, so the plain column is right without a shift.
    channel.tab(LabelColumn);
    sendLine(channel, {"DATE-TIME GROUP: ", m.dateTimeGroup});
    channel.lineEnd();
    italicLine(channel, codes, {config.operatorName});
    shiftedLabel(channel, codes, "STATION OF ORIGIN: ", m.stationOfOrigin);
    italicLine(channel, codes, {config.operatorAddress1});
    shiftedLabel(channel, codes, "TOR: ", m.timeOfReceipt);
    if (!config.operatorAddress2.empty()) {
        italicLine(channel, codes, {config.operatorAddress2});
        channel.lineEnd();
    }
    italicLine(channel, codes,
               {config.operatorCity, " ", config.operatorState, " ", config.operatorZip});
    channel.lineEnd();
    channel.lineEnd();
    sendLine(channel, {Indent, "PHONE: "});
    italics(channel, codes, config.operatorPhone);
    channel.lineEnd();
    channel.lineEnd();
}

// Expects the page to be begun and the channel at the start of a line; ends the page itself, so
// callers send nothing after it.
void body(PrinterChannel& channel, const PageSources& sources) {
    addresseeLines(channel, sources);
    rule(channel);
    channel.lineEnd();
    messageLines(channel, sources.marsgram);
    channel.lineEnd();
    rule(channel);
    channel.lineEnd();
    stationBlock(channel, sources);
    rule(channel);
    channel.lineEnd();
    for (std::string_view line : ReplyNotice)
        indentedLine(channel, {line});
    endPage(channel, sources.framing, sources.definition);
}

void headingLine(PrinterChannel& channel, int column,
                 std::initializer_list<std::string_view> parts) {
    channel.tab(column);
    sendLine(channel, parts);
    channel.lineEnd();
}

// Enlarged where the printer has a code for it, or where the destination
// draws enlarged print without one.
void heading(PrinterChannel& channel, const PrinterDefinition& codes) {
    if (codes.horEnlargedOn.empty() && !channel.drawsEveryRole()) {
        headingLine(channel, 25, {"MILITARY AFFILIATE RADIO SYSTEM"});
        channel.lineEnd();
        headingLine(channel, 32, {"NAVY-MARINE CORPS"});
        channel.lineEnd();
        headingLine(channel, 36, {"MARSGRAM"});
        return;
    }
    const auto enlarged = [&](int column, std::string_view text, bool tall) {
        // The blanks go out before the enlarging code and keep their normal width. The columns
        // suit letters of double width: 31 letters take 62 of 80 places, which leaves 9 blanks on
        // the left and starts the text in column 10.
        channel.tab(column);
        sendCode(channel, codes, PrinterRole::HorEnlargedOn);
        if (tall) sendCode(channel, codes, PrinterRole::VertEnlargedOn);
        channel.send(text);
        if (tall) sendCode(channel, codes, PrinterRole::VertEnlargedOff);
        sendCode(channel, codes, PrinterRole::HorEnlargedOff);
        channel.lineEnd();
    };
    enlarged(10, "MILITARY AFFILIATE RADIO SYSTEM", false);
    channel.lineEnd();
    enlarged(23, "NAVY-MARINE CORPS", false);
    channel.lineEnd();
    enlarged(32, "MARSGRAM", true);
}

} // namespace

// Day, month and year without the time: "151200Z JAN 85" gives "15" and " JAN 85", so "15 JAN 85".
// A group of any length but 14 gives an empty date, and the label prints alone.
std::string dateSent(std::string_view dateTimeGroup) {
    if (dateTimeGroup.size() != 14) return "";
    return text::left(dateTimeGroup, 2) + text::right(dateTimeGroup, 7);
}

// Bytes the channel counts but the paper does not show. With codes of 2 bytes each the shift is 4,
// and a tab to 44 prints in column 40.
int codeShift(const PrinterDefinition& definition) {
    return static_cast<int>(definition.italicsOn.size() + definition.italicsOff.size());
}

void printFormTextSide(PrinterChannel& channel, const PageSources& sources) {
    beginPage(channel, sources.framing, sources.definition);
    sendLineFeeds(channel, sources.definition.linesFormText);
    // Sets the column count back to 0 after the framing and line feeds; the tabs in the body
    // measure from there.
    channel.lineEnd();
    body(channel, sources);
}

void printPlainTextPage(PrinterChannel& channel, const PageSources& sources) {
    beginPage(channel, sources.framing, sources.definition);
    channel.lineEnd();
    heading(channel, sources.definition);
    channel.lineEnd();
    for (std::string_view line : PlainNotice)
        indentedLine(channel, {line});
    rule(channel);
    channel.lineEnd();
    body(channel, sources);
}

} // namespace brevane
