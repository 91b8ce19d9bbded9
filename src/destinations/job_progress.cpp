/*
 * Turns one snapshot of a job and its printer into a stage and the words the operator reads, and
 * answers small questions about a queue's formats and paper names. The job's own state is judged
 * first; the printer's state and words count only while the job is neither finished nor held.
 * Nothing is kept between calls, so each snapshot is judged alone.
 */
#include "job_progress.h"

#include <array>
#include <strings.h>

namespace brevane {

namespace {

enum JobState {
    Pending = 3,
    Held = 4,
    Processing = 5,
    Stopped = 6,
    Cancelled = 7,
    Aborted = 8,
    Completed = 9
};
constexpr int PrinterStopped = 5;

// The print system's own words when it has some, else its keywords; a
// reason that only says there is none is passed over.
std::string why(const std::string& message, const std::string& reasons) {
    // A message wins even when there are keywords too. An empty result makes withReason() leave
    // out the colon, so "job held" stands alone.
    if (!message.empty()) return message;
    if (reasons == "none") return {};
    return reasons;
}

std::string withReason(const std::string& what, const std::string& reason) {
    return reason.empty() ? what : what + ": " + reason;
}

JobProgress failed(std::string text) {
    return {JobProgress::Stage::Failed, std::move(text)};
}

} // namespace

JobProgress jobProgress(const PrintSystemStatus& status, std::string_view queue) {
    const std::string job = why(status.jobMessage, status.jobReasons);
    // Completed comes before any look at the printer, so a job that has printed stays printed even
    // if its printer has stopped since. Pending, Processing and unknown states such as 0 go on to
    // the printer's checks below.
    switch (status.jobState) {
    case Completed:
        return {JobProgress::Stage::Printed, "printed"};
    case Held:
        return failed(withReason("job held", job));
    case Stopped:
        return failed(withReason("job stopped", job));
    case Cancelled:
        return failed(withReason("job cancelled", job));
    case Aborted:
        return failed(withReason("job aborted", job));
    default:
        break;
    }
    std::string printer = why(status.printerMessage, status.printerReasons);
    // Tested before the job's Processing state, so a job already being printed fails too when its
    // printer stops.
    if (status.printerState == PrinterStopped)
        return failed(withReason("printer stopped", printer.empty() ? "stopped" : printer));
    // The print system often says no more than that it prints.
    if (::strncasecmp(printer.c_str(), "printing", 8) == 0 &&
        printer.find_first_not_of('.', 8) == std::string::npos)
        printer.clear();
    // "Printing..." was emptied above, as only dots follow its eighth character, and gives plain
    // "printing"; "Printing page 2" is kept and gives "printing: Printing page 2".
    if (status.jobState == Processing)
        return {JobProgress::Stage::Waiting, withReason("printing", printer)};
    return {JobProgress::Stage::Waiting, "waiting in queue " + std::string(queue)};
}

bool takesPdf(std::string_view formats, std::string_view makeAndModel) {
    if (makeAndModel == "Local Raw Printer") return false;
    // Whole items are compared, in exact letter case. In "image/png,application/pdf" the first
    // item ends at 9 and the second runs from 10 to 25, where find() meets no comma and min() puts
    // the end of the text instead; start then becomes 26 and would end the loop.
    for (std::size_t start = 0; start <= formats.size();) {
        const std::size_t end = std::min(formats.find(',', start), formats.size());
        if (formats.substr(start, end - start) == "application/pdf") return true;
        start = end + 1;
    }
    return false;
}

const char* mediaName(PaperSize paper) {
    return paper == PaperSize::A4 ? "iso_a4_210x297mm" : "na_letter_8.5x11in";
}

std::string paperName(std::string_view media) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Known = {{
        {"iso_a4_210x297mm", "A4"},
        {"na_letter_8.5x11in", "Letter"},
        {"na_legal_8.5x14in", "Legal"},
        {"iso_a5_148x210mm", "A5"},
    }};
    // A name not in the table comes back unchanged, and so does an empty one, which callers can
    // take as no paper known.
    for (const auto& [name, shown] : Known)
        if (media == name) return std::string(shown);
    return std::string(media);
}

} // namespace brevane
