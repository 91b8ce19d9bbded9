/*
 * Chooses the printer port for a setting by its prefix and reads the paper setting. A "pdf:"
 * setting splits once more, into a command run for each page or a file written for each job; a
 * setting without a known prefix goes whole to the device port.
 */
#include "printer_setting.h"

#include <cstdlib>
#include <strings.h>

#include "cups_printer_port.h"
#include "device_printer_port.h"
#include "pdf_file_port.h"

namespace brevane {

namespace {

constexpr std::string_view PdfPrefix = "pdf:";
constexpr std::string_view CupsPrefix = "cups:";

// True only when the setting is at least as long as the prefix, so the substr() calls that cut the
// prefix off stay in range.
bool startsWith(const std::string& setting, std::string_view prefix) {
    return setting.size() >= prefix.size() &&
           ::strncasecmp(setting.c_str(), prefix.data(), prefix.size()) == 0;
}

// A printer command that is handed every page as a PDF document of its
// own, under the rules of any printer command.
class PdfCommandPort final : public PrinterPort {
  public:
    // Puts back the "|" that openPrinterPort() cut off, since the device port is to take the text
    // as a command: "pdf:|lp -s" arrives here as "lp -s" and is passed on as "|lp -s".
    PdfCommandPort(const std::string& command, PaperSize paper)
        : command_("|" + command), paper_(paper) {}

    // Bytes, page ends and job ends go straight to the command's port, which also supplies the
    // fault reason; this class adds only the prefix, the kind of input and the paper.
    bool send(const std::string& bytes) override { return command_.send(bytes); }
    bool endPage() override { return command_.endPage(); }
    bool endJob() override { return command_.endJob(); }
    void sendIgnoringFaults(const std::string& bytes) override {
        command_.sendIgnoringFaults(bytes);
    }
    std::string destination() const override {
        return std::string(PdfPrefix) + command_.destination();
    }
    std::string faultReason() const override { return command_.faultReason(); }
    PrinterInput input() const override { return PrinterInput::PdfForEachPage; }
    PaperSize paperSize() const override { return paper_; }

  private:
    DevicePrinterPort command_;
    PaperSize paper_;
};

} // namespace

std::unique_ptr<PrinterPort> openPrinterPort(const std::string& setting, PaperSize paper,
                                             const std::string& cupsModule) {
    if (startsWith(setting, CupsPrefix))
        return std::make_unique<CupsPrinterPort>(setting.substr(CupsPrefix.size()), paper,
                                                 cupsModule);
    if (!startsWith(setting, PdfPrefix)) return std::make_unique<DevicePrinterPort>(setting);
    // "pdf:" alone leaves an empty rest and still gets a PdfFilePort, whose first send() then
    // fails with "No PDF file named".
    const std::string rest = setting.substr(PdfPrefix.size());
    if (!rest.empty() && rest.front() == '|')
        return std::make_unique<PdfCommandPort>(rest.substr(1), paper);
    return std::make_unique<PdfFilePort>(rest, paper);
}

PaperSize paperSizeFrom(const char* setting) {
    // The null test must come first, as strcasecmp() may not be given a null pointer.
    return setting != nullptr && ::strcasecmp(setting, "a4") == 0 ? PaperSize::A4
                                                                  : PaperSize::Letter;
}

std::unique_ptr<PrinterPort> openPrinterPortFromEnvironment() {
    // An unset variable is treated as an empty setting, which has no prefix and so opens a
    // DevicePrinterPort.
    const char* setting = std::getenv("BREVANE_PRINTER");
    return openPrinterPort(setting != nullptr ? setting : "",
                           paperSizeFrom(std::getenv("BREVANE_PAPER")));
}

} // namespace brevane
