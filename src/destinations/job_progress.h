#pragma once
#include <string>
#include <string_view>

#include "platform/interfaces.h"

namespace brevane {

// What the print system says of a job and of its printer, with IPP's
// states (0 when not known) and keywords.
struct PrintSystemStatus {
    int jobState = 0;     // 3 pending, 4 held, 5 processing, 6 stopped, 7 cancelled,
                          // 8 aborted, 9 completed
    int printerState = 0; // 3 idle, 4 processing, 5 stopped
    std::string jobReasons;
    std::string jobMessage;
    std::string printerReasons;
    std::string printerMessage;
};

// Where a job stands for the operator: still on its way, printed, or
// failed so that it must not come out later; and the words for the
// notice or for the warning's second line ("waiting in queue Office",
// "printer stopped: Paused").
struct JobProgress {
    enum class Stage { Waiting, Printed, Failed };
    Stage stage = Stage::Waiting;
    std::string text;
};

// A job counts as printed only once it is completed. A printer that is
// stopped, or a job that is held, stopped, aborted or cancelled, fails it:
// it would come out only after the operator has moved on, if at all.
JobProgress jobProgress(const PrintSystemStatus& status, std::string_view queue);

// Whether a queue is given PDF pages: one whose formats (document-format-
// supported, separated by commas) include PDF, unless it is the print
// system's raw queue (set up without a driver), which passes any format
// on to the printer unchanged and so lists them all; that one, and any
// queue that takes no PDF, gets the code printer's bytes.
bool takesPdf(std::string_view formats, std::string_view makeAndModel);

// The PWG name of the paper, as the job's media.
const char* mediaName(PaperSize paper);

// The paper a PWG media name stands for, as the operator knows it ("A4",
// "Letter"), or the name itself.
std::string paperName(std::string_view media);

} // namespace brevane
