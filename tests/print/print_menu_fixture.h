#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "print/page_sources.h"
#include "print/printer_channel.h"
#include "support/program_run.h"
#include "support/seen_screens.h"
#include "support/typed_marsgram.h"

namespace brevane::testing {

// A printer whose codes are readable markers, so the printed bytes show
// which code went where. Three line counts, then the loaded flag.
inline const std::string MarkerPrinterFile =
    "\"<LQ1>\",\"<LQ0>\",\"<I1>\",\"<I0>\",\"\",\"\",\"<U1>\",\"<U0>\",\"\",\"\",\"<GET>\","
    "\"<EJECT>\",\"<RESET>\",2,3,4,-1\r\n";

// A TEXT MARSgram typed from the main menu up to the review question.
inline std::string typedMarsgram(const std::string& sender = "SGT JOHN DOE") {
    return typedTextMarsgram({.sender = sender});
}
// ... answered 0 (all correct), the editor left at once ("Exit Editor" is
// highlighted), which opens the print menu.
inline std::string toPrintMenu(const std::string& sender = "SGT JOHN DOE") {
    return typedMarsgram(sender) + "0<Enter><Enter>";
}

inline int occurrences(const std::string& haystack, const std::string& needle) {
    int count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size()))
        ++count;
    return count;
}

// How many pauses showed the text: a warning stays for one pause.
inline int pausesShowing(ProgramRun& run, const std::string& text) {
    int count = 0;
    for (const ScreenImage& image : run.platform().screensAtPauses())
        count += screenHolds(image, text) ? 1 : 0;
    return count;
}

// The bytes the layouts make of a run of pages, printed through a channel
// of its own as the print menu prints them.
class ExpectedPrint {
  public:
    explicit ExpectedPrint(const PrinterDefinition& definition) : definition_(definition) {}
    using Page = void (*)(PrinterChannel&, const PageSources&);
    ExpectedPrint& page(Page layout, const Marsgram& m, const Configuration& config,
                        const PageFraming& framing = {}) {
        layout(channel_, {m, config, definition_, framing});
        return *this;
    }
    // A sheet-feeder pass over the print file: the page for each sender in
    // turn, the MARSgram otherwise as given.
    ExpectedPrint& pass(Page layout, Marsgram m, const Configuration& config,
                        const std::vector<std::string>& senders) {
        for (std::size_t i = 0; i < senders.size(); ++i) {
            m.sender = senders[i];
            const int number = static_cast<int>(i) + 1;
            page(layout, m, config, {true, number, i + 1 < senders.size()});
        }
        return *this;
    }
    ExpectedPrint& code(PrinterRole role, const std::string& code) {
        channel_.sendCode(role, code);
        return *this;
    }
    std::string bytes() {
        channel_.flush();
        return port_.printed();
    }

  private:
    PrinterDefinition definition_;
    HeadlessPlatform port_;
    PrinterChannel channel_{port_};
};

} // namespace brevane::testing
