#include <gtest/gtest.h>

#include "destinations/cups_printer_port.h"
#include "destinations/job_progress.h"

namespace brevane {
namespace {

using Stage = JobProgress::Stage;

// The states, then the job's reasons and message, then the printer's.
PrintSystemStatus said(int job, int printer, std::string jobReasons = {},
                       std::string jobMessage = {}, std::string printerReasons = {},
                       std::string printerMessage = {}) {
    return {job,
            printer,
            std::move(jobReasons),
            std::move(jobMessage),
            std::move(printerReasons),
            std::move(printerMessage)};
}

struct ProgressCase {
    PrintSystemStatus status;
    Stage stage;
    std::string text;
};

TEST(JobProgress, EachStateOfJobAndPrinter) {
    const ProgressCase cases[] = {
        {said(3, 3), Stage::Waiting, "waiting in queue Office"},
        {said(5, 4, "", "", "", "Sending data to printer."), Stage::Waiting,
         "printing: Sending data to printer."},
        {said(5, 4, "", "", "none"), Stage::Waiting, "printing"},
        {said(5, 4, "", "", "", "Printing."), Stage::Waiting, "printing"},
        {said(9, 5), Stage::Printed, "printed"},
        // A pending job on a stopped printer would print only once it is
        // started again, after the operator has moved on.
        {said(3, 5, "", "", "paused", "Paused"), Stage::Failed, "printer stopped: Paused"},
        {said(3, 5, "", "", "paused"), Stage::Failed, "printer stopped: paused"},
        {said(3, 5), Stage::Failed, "printer stopped: stopped"},
        {said(4, 3, "job-hold-until-specified"), Stage::Failed,
         "job held: job-hold-until-specified"},
        {said(6, 3, "", "Out of paper"), Stage::Failed, "job stopped: Out of paper"},
        {said(7, 3, "job-canceled-by-user"), Stage::Failed, "job cancelled: job-canceled-by-user"},
        {said(8, 3, "none"), Stage::Failed, "job aborted"},
        // What the print system has not said yet is waited for.
        {said(0, 0), Stage::Waiting, "waiting in queue Office"},
    };
    for (const ProgressCase& c : cases) {
        const JobProgress progress = jobProgress(c.status, "Office");
        EXPECT_EQ(progress.stage, c.stage) << c.text;
        EXPECT_EQ(progress.text, c.text);
    }
}

TEST(JobProgress, PdfWhereTheQueueTakesIt) {
    EXPECT_TRUE(takesPdf("application/octet-stream,application/pdf,image/urf", "Printer"));
    EXPECT_TRUE(takesPdf("application/pdf", ""));
    EXPECT_FALSE(takesPdf("application/pdfx,image/urf", "Printer"));
    EXPECT_FALSE(takesPdf("", "Printer"));
    // The raw queue lists every format, and passes each on unchanged.
    EXPECT_FALSE(takesPdf("application/octet-stream,application/pdf", "Local Raw Printer"));
}

TEST(JobProgress, PaperNames) {
    EXPECT_STREQ(mediaName(PaperSize::A4), "iso_a4_210x297mm");
    EXPECT_STREQ(mediaName(PaperSize::Letter), "na_letter_8.5x11in");
    EXPECT_EQ(paperName("iso_a4_210x297mm"), "A4");
    EXPECT_EQ(paperName("na_letter_8.5x11in"), "Letter");
    EXPECT_EQ(paperName("om_small-photo_100x150mm"), "om_small-photo_100x150mm");
}

// Without its client library the print system cannot be reached: the job
// fails at once with the loader's reason, naming the file.
TEST(CupsPort, MissingClientIsAFault) {
    CupsPrinterPort port("Office", PaperSize::A4, "/nonexistent/brevane-cups.so");
    EXPECT_EQ(port.input(), PrinterInput::PrinterBytes);
    EXPECT_FALSE(port.send("PAGE"));
    EXPECT_FALSE(port.endJob());
    EXPECT_NE(port.faultReason().find("/nonexistent/brevane-cups.so: cannot open shared object"),
              std::string::npos)
        << port.faultReason();
    EXPECT_EQ(port.destination(), "cups:Office");
}

} // namespace
} // namespace brevane
