#pragma once
#include <string>

#include "cups_module.h"
#include "platform/interfaces.h"

namespace brevane {

// A queue of the print system ("cups:Office", or "cups:" for its default
// destination), spoken to through its client library as a print client
// does. A queue that takes PDF is given the pages drawn as PDF; any other
// (the raw queue of a code printer) the code printer's bytes. Each page is
// a job of its own, named by the job follower, on the paper of the
// setting at its real size; the port then follows the job until the
// printer has it, so that the address side has come out before the
// operator is asked to turn the form. A job that cannot come out now (a
// stopped printer, a job held, stopped, aborted or cancelled) is
// cancelled, so it cannot print later, and fails the print job with the
// print system's reason, as does Esc while waiting.
//
// The client library is loaded when the first job starts; one that cannot
// be loaded fails the job with the loader's reason.
class CupsPrinterPort final : public PrinterPort {
  public:
    // moduleFile names the client module to load; empty for the one
    // installed with the program, looked for when the first job starts.
    CupsPrinterPort(std::string queue, PaperSize paper, std::string moduleFile = {})
        : queueName_(std::move(queue)), paper_(paper), moduleFile_(std::move(moduleFile)) {}
    ~CupsPrinterPort() override;
    CupsPrinterPort(const CupsPrinterPort&) = delete;
    CupsPrinterPort& operator=(const CupsPrinterPort&) = delete;

    bool send(const std::string& bytes) override;
    bool endPage() override;
    void sendIgnoringFaults(const std::string& bytes) override;
    bool endJob() override;
    std::string destination() const override;
    std::string faultReason() const override { return lastReason_; }
    // Asks the queue what it takes, the first time in a job.
    PrinterInput input() const override;
    PaperSize paperSize() const override { return paper_; }
    void followJobsWith(JobFollower* follower) override { follower_ = follower; }

  private:
    // Loads the client and opens the queue, once a job; false (with the
    // reason kept) when either fails.
    bool openQueue() const;
    void closeQueue() const;
    bool startDocument();
    // Hands the page's document over and follows its job.
    bool finishDocument();
    bool followJob();
    void cancelJob();
    void fail(const std::string& reason);
    std::string clientFault() const;

    std::string queueName_;
    PaperSize paper_;
    mutable std::string moduleFile_;
    JobFollower* follower_ = nullptr;
    // The queue as opened for the job now running; asked for by input(),
    // which must not change what it answers within a job.
    mutable const BrevaneCupsFunctions* cups_ = nullptr;
    mutable BrevaneCupsQueue* queue_ = nullptr;
    mutable bool asked_ = false;
    mutable bool pdf_ = false;
    mutable std::string openFault_;
    mutable std::string resolvedName_;
    int job_ = 0; // the job whose document is being written
    bool failed_ = false;
    std::string reason_;     // why the job now running failed
    std::string lastReason_; // why the job that ended last failed
};

} // namespace brevane
