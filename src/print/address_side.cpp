/*
 * Prints the part of a MARSgram that carries the address, either on the form or as a full
 * plain-paper page. Both layouts run between beginPage and endPage, which move the paper, and
 * share the helpers for the station sign and the addressee. Output goes to the channel strictly
 * from top to bottom, so a line added or removed shifts everything below it.
 */
#include "address_side.h"

#include "page_lines.h"
#include "text/text_positions.h"

namespace brevane {

namespace {

constexpr std::string_view Dashes = "-----";
constexpr int AddressColumn = 30;

// The addressee, three lines or four with a second address line. The
// record has no state of its own: the city line carries the station's.
void addresseeBlock(PrinterChannel& channel, const PageSources& sources) {
    const Marsgram& m = sources.marsgram;
    // Only an empty second address line is left out; an empty name or first line still takes up
    // its line, which keeps the block at three or four lines.
    for (const std::string* line : {&m.addresseeName, &m.addressLine1, &m.addressLine2}) {
        if (line == &m.addressLine2 && line->empty()) continue;
        channel.tab(AddressColumn);
        channel.send(*line);
        channel.lineEnd();
    }
    channel.tab(AddressColumn);
    sendLine(channel, {m.city, " ", sources.config.operatorState, " ", m.zip});
    channel.lineEnd();
}

// The column is the caller's, as the sign stands at 10 on the form and at 5 on the plain page.
void stationSignLine(PrinterChannel& channel, const PageSources& sources, int column) {
    channel.tab(column);
    channel.send(stationSign(sources.config.stationCall, sources.config.operatorState));
    channel.lineEnd();
}

void textLine(PrinterChannel& channel, std::string_view text) {
    channel.send(text);
    channel.lineEnd();
}

} // namespace

std::string stationSign(std::string_view stationCall, std::string_view operatorState) {
    // With the state "TX", the call "ABCDEFGH" gives "EFGH-TX" and "ABCDEF" gives "DEF-TX".
    const long kept = stationCall.size() == 8 ? 4 : 3;
    return text::right(stationCall, kept) + "-" + std::string(operatorState);
}

void printFormAddressSide(PrinterChannel& channel, const PageSources& sources) {
    const PrinterDefinition& codes = sources.definition;
    beginPage(channel, sources.framing, codes);
    sendCode(channel, codes, PrinterRole::LetterQualityOn);
    sendLineFeeds(channel, codes.linesFormAddress);
    channel.lineEnd();
    stationSignLine(channel, sources, 10);
    channel.lineEnd();
    addresseeBlock(channel, sources);
    endPage(channel, sources.framing, codes);
}

void printPlainAddressPage(PrinterChannel& channel, const PageSources& sources) {
    const PrinterDefinition& codes = sources.definition;
    const Configuration& config = sources.config;
    const bool secondAddressLine = !sources.marsgram.addressLine2.empty();
    beginPage(channel, sources.framing, codes);
    sendCode(channel, codes, PrinterRole::LetterQualityOn);
    sendLineFeeds(channel, codes.linesPlainAddress);
    textLine(channel, Dashes);
    textLine(channel, "DEPARTMENT OF THE NAVY");
    channel.lineEnd();
    textLine(channel, config.returnAddress1);
    textLine(channel, config.returnAddress2);
    textLine(channel, config.returnAddress3);
    // Only the last return address line is underlined; the code goes off before the line ends, so
    // the station sign below stays plain.
    sendCode(channel, codes, PrinterRole::UnderlineOn);
    channel.send(config.returnAddress4);
    sendCode(channel, codes, PrinterRole::UnderlineOff);
    channel.lineEnd();
    stationSignLine(channel, sources, 5);
    channel.lineEnd();
    channel.lineEnd();
    addresseeBlock(channel, sources);
    // Without a second address line the closing dashes stand one line
    // lower, as the page has always been printed.
    if (!secondAddressLine) channel.lineEnd();
    // Counted from the first addressee line, the dashes come 4 + 6 + 1 = 11 lines down with a
    // second address line, and 3 + 1 + 7 + 1 = 12 without one. A change to addresseeBlock must
    // keep these sums.
    sendLineFeeds(channel, secondAddressLine ? 6 : 7);
    channel.lineEnd();
    textLine(channel, Dashes);
    endPage(channel, sources.framing, codes);
}

} // namespace brevane
