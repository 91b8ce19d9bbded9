#include "cups_printer_port.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "job_progress.h"

namespace brevane {

namespace {

using namespace std::chrono_literals;

// A page usually completes within a second; the first looks come soon,
// then the print system is asked no more than five times a second, which
// is also how soon Esc is seen.
constexpr auto FirstLook = 10ms;
constexpr auto LongestLook = 200ms;

constexpr const char* RawFormat = "application/vnd.cups-raw";
constexpr const char* PdfFormat = "application/pdf";

PrintSystemStatus statusFrom(const BrevaneCupsJobStatus& raw) {
    return {raw.jobState,   raw.printerState,   raw.jobReasons,
            raw.jobMessage, raw.printerReasons, raw.printerMessage};
}

std::string titleOf(JobFollower* follower) {
    std::string title = follower != nullptr ? follower->jobTitle() : "";
    return title.empty() ? "MARSgram" : title;
}

} // namespace

CupsPrinterPort::~CupsPrinterPort() {
    // A page never finished must not print later.
    if (job_ > 0) cancelJob();
    closeQueue();
}

std::string CupsPrinterPort::clientFault() const {
    const char* fault = cups_ != nullptr ? cups_->lastFault() : nullptr;
    return fault != nullptr && *fault != '\0' ? fault : "The print system failed";
}

bool CupsPrinterPort::openQueue() const {
    if (queue_ != nullptr) return true;
    if (asked_ && !openFault_.empty()) return false;
    const bool decided = asked_;
    asked_ = true;
    if (moduleFile_.empty()) moduleFile_ = cupsModuleFile();
    if (cups_ == nullptr) cups_ = loadCupsModule(moduleFile_, openFault_);
    if (cups_ == nullptr) return false;
    queue_ = cups_->openQueue(queueName_.c_str());
    if (queue_ == nullptr) {
        openFault_ = clientFault();
        return false;
    }
    openFault_.clear();
    resolvedName_ = cups_->queueName(queue_);
    // What the queue takes is asked once a job: its pages are drawn for it.
    if (!decided) pdf_ = takesPdf(cups_->formats(queue_), cups_->makeAndModel(queue_));
    return true;
}

void CupsPrinterPort::closeQueue() const {
    if (queue_ != nullptr) cups_->closeQueue(queue_);
    queue_ = nullptr;
}

PrinterInput CupsPrinterPort::input() const {
    if (!asked_) openQueue();
    return pdf_ ? PrinterInput::PdfForEachPage : PrinterInput::PrinterBytes;
}

std::string CupsPrinterPort::destination() const {
    return "cups:" + (queueName_.empty() ? resolvedName_ : queueName_);
}

void CupsPrinterPort::fail(const std::string& reason) {
    failed_ = true;
    if (reason_.empty()) reason_ = reason;
}

bool CupsPrinterPort::startDocument() {
    if (!openQueue()) {
        fail(openFault_);
        return false;
    }
    job_ = cups_->startJob(queue_, titleOf(follower_).c_str(), pdf_ ? PdfFormat : RawFormat,
                           mediaName(paper_));
    if (job_ <= 0) {
        job_ = 0;
        fail(clientFault());
    }
    return job_ > 0;
}

bool CupsPrinterPort::send(const std::string& bytes) {
    if (failed_) return false;
    if (bytes.empty()) return true;
    if (job_ == 0 && !startDocument()) return false;
    if (cups_->writeDocument(queue_, bytes.data(), bytes.size()) == 0) {
        fail(clientFault());
        cancelJob();
    }
    return !failed_;
}

bool CupsPrinterPort::endPage() {
    if (job_ > 0 && !failed_) finishDocument();
    return !failed_;
}

// The reset after the last page is a job of its own, and whatever becomes
// of it, the pages before it have printed.
void CupsPrinterPort::sendIgnoringFaults(const std::string& bytes) {
    if (failed_) return;
    send(bytes);
    endPage();
    if (job_ > 0) cancelJob();
    failed_ = false;
    reason_.clear();
}

bool CupsPrinterPort::endJob() {
    if (job_ > 0 && !failed_) finishDocument();
    if (job_ > 0) cancelJob();
    const bool succeeded = !failed_;
    lastReason_ = succeeded ? std::string() : reason_;
    if (!succeeded && lastReason_.empty()) lastReason_ = "The printer did not take the whole job";
    failed_ = false;
    reason_.clear();
    closeQueue();
    asked_ = false;
    openFault_.clear();
    return succeeded;
}

bool CupsPrinterPort::finishDocument() {
    if (cups_->finishDocument(queue_) == 0) {
        fail(clientFault());
        cancelJob();
        return false;
    }
    const bool printed = followJob();
    job_ = 0;
    // The operator may take minutes over the next page (turning the form
    // over), longer than the print system keeps a quiet connection open:
    // the next page connects anew.
    closeQueue();
    return printed;
}

void CupsPrinterPort::cancelJob() {
    if (job_ > 0 && queue_ != nullptr) cups_->cancelJob(queue_, job_);
    job_ = 0;
}

bool CupsPrinterPort::followJob() {
    std::string shown;
    for (auto wait = FirstLook;;
         wait = std::min<std::chrono::milliseconds>(wait * 2, LongestLook)) {
        BrevaneCupsJobStatus raw{};
        if (cups_->jobStatus(queue_, job_, &raw) == 0) {
            fail(clientFault());
            cancelJob();
            return false;
        }
        const JobProgress progress = jobProgress(statusFrom(raw), resolvedName_);
        if (progress.stage == JobProgress::Stage::Printed) return true;
        if (progress.stage == JobProgress::Stage::Failed) {
            cancelJob();
            fail(progress.text);
            return false;
        }
        if (follower_ != nullptr && progress.text != shown)
            follower_->showJobState(shown = progress.text);
        if (follower_ != nullptr && follower_->stopAsked()) {
            cancelJob();
            fail("cancelled at the keyboard");
            return false;
        }
        std::this_thread::sleep_for(wait);
    }
}

} // namespace brevane
