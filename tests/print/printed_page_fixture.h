#pragma once
#include <string>

#include "configuration/configuration.h"
#include "epson_codes.h"
#include "platform/headless/headless_platform.h"
#include "print/page_sources.h"
#include "print/printer_channel.h"
#include "record/marsgram.h"

namespace brevane::testing {

// Two MARSgrams that between them print every optional part of the pages.
// The first: a 14-character date-time group, a 35-character addressee, a
// second address line and an 8-character station call, on a printer with
// two-byte italic codes and enlarged print. The second: a 13-character
// date-time group, no second address line, a 7-character call, no second
// operator address line, an empty fourth return address line, on a printer
// without codes but the one for tall print.
struct PrintedPageCase {
    Marsgram marsgram;
    Configuration config;
    PrinterDefinition definition;
    PageFraming framing;

    PageSources sources() const { return {marsgram, config, definition, framing}; }
};

inline PrintedPageCase fullCase() {
    PrintedPageCase c;
    Marsgram& m = c.marsgram;
    m.dateTimeGroup = "271530Z JAN 91";
    m.timeOfReceipt = "271604Z JAN 91";
    m.sender = "PVT ROBERT A SMITH USMC";
    m.placeOfOrigin = "MCRD SAN DIEGO";
    m.placeOfOrigin2 = "CALIF";
    m.stationOfOrigin = "NNN0MCR";
    m.addresseeName = "PFC JONATHAN QUINCY ALEXANDERSON JR";
    m.addressLine1 = "1234 EUCALYPTUS AVENUE NORTHWEST";
    m.addressLine2 = "APARTMENT 5B";
    m.city = "SPRINGFIELD";
    m.zip = "62704";
    m.phone = "217-555-0142";
    m.line(1) = "ARRIVED SAFELY AT MCRD SAN DIEGO. ALL IS WELL. WILL WRITE SOON.";
    m.line(2) = "LOVE TO ALL.";
    Configuration& s = c.config;
    s.stationCall = "NNN0ABCD";
    s.operatorName = "JOHN Q DOE";
    s.operatorAddress1 = "12 MAIN ST";
    s.operatorAddress2 = "SUITE 4";
    s.operatorCity = "SAN DIEGO";
    s.operatorState = "CA";
    s.operatorZip = "92101";
    s.operatorPhone = "619-555-0100";
    s.returnAddress1 = "NAVY-MARINE CORPS MARS";
    s.returnAddress2 = "RADIO STATION NNN0ABCD";
    s.returnAddress3 = "12 MAIN ST";
    s.returnAddress4 = "SAN DIEGO CA 92101";
    PrinterDefinition& d = c.definition;
    d = epsonCodes();
    d.linesPlainAddress = 2;
    d.linesFormAddress = 4;
    d.linesFormText = 3;
    return c;
}

inline PrintedPageCase plainCase() {
    PrintedPageCase c = fullCase();
    Marsgram& m = c.marsgram;
    m.dateTimeGroup = "271530Z JAN 9";
    m.addresseeName = "MRS MARY SMITH";
    m.addressLine1 = "77 ELM ST";
    m.addressLine2 = "";
    c.config.stationCall = "NNN0XYZ";
    c.config.operatorAddress2 = "";
    c.config.returnAddress4 = "";
    c.definition = PrinterDefinition{};
    // Tall print alone does not make the heading enlarged.
    c.definition.vertEnlargedOn = "\x1bw1";
    c.definition.linesPlainAddress = 1;
    c.definition.linesFormText = 2;
    return c;
}

// The bytes one page of the case prints on a printer of its own.
template <class Layout> std::string printed(const PrintedPageCase& c, Layout layout) {
    HeadlessPlatform printer;
    PrinterChannel channel(printer);
    layout(channel, c.sources());
    channel.flush();
    return printer.printed();
}

} // namespace brevane::testing
