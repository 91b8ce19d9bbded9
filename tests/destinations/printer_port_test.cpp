#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "destinations/device_printer_port.h"
#include "print/address_side.h"
#include "print/printed_page_fixture.h"
#include "print/printer_channel.h"
#include "print/text_side.h"
#include "support/temp_directory.h"
#include "text/text_positions.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;

using testing::readBytes;

class PrinterPortTest : public ::testing::Test {
  protected:
    void SetUp() override { ignoreBrokenPipes(); } // as the program's start-up does
    void TearDown() override { fs::current_path(previous_); }
    testing::TempDirectory directory_;
    const fs::path& dir_ = directory_.path();
    fs::path previous_ = fs::current_path();
};

TEST_F(PrinterPortTest, DefaultIsLpt1Prn) {
    fs::current_path(dir_);
    DevicePrinterPort printer("");
    EXPECT_TRUE(printer.send("FIRST\r\n"));
    printer.endJob();
    EXPECT_TRUE(printer.send("SECOND\r\n"));
    printer.endJob();
    EXPECT_EQ(readBytes(dir_ / "LPT1.PRN"), "FIRST\r\nSECOND\r\n");
}

TEST_F(PrinterPortTest, PathIsAppendedTo) {
    const fs::path device = dir_ / "printer.out";
    std::ofstream(device, std::ios::binary) << "OLD\x0c";
    DevicePrinterPort printer(device.string());
    EXPECT_TRUE(printer.send(std::string("\x1b@NEW\0", 6)));
    printer.endJob();
    EXPECT_EQ(readBytes(device), std::string("OLD\x0c\x1b@NEW\0", 10));
}

TEST_F(PrinterPortTest, UnopenableFailsJob) {
    DevicePrinterPort printer((dir_ / "no-such-directory" / "printer").string());
    EXPECT_FALSE(printer.send("A"));
    EXPECT_FALSE(printer.send("B"));
    printer.endJob();
    EXPECT_FALSE(printer.send("C"));
}

TEST_F(PrinterPortTest, OneCommandRunPerJob) {
    // Every run writes a file of its own, so the runs can be counted.
    DevicePrinterPort printer("|cat > \"$(mktemp -p '" + dir_.string() + "' job.XXXXXX)\"");
    ASSERT_TRUE(printer.send("JOB ONE "));
    ASSERT_TRUE(printer.send("LINE 2"));
    printer.endJob();
    ASSERT_TRUE(printer.send("JOB TWO"));
    printer.endJob();
    std::multiset<std::string> jobs;
    for (const auto& entry : fs::directory_iterator(dir_))
        jobs.insert(readBytes(entry.path()));
    EXPECT_EQ(jobs, (std::multiset<std::string>{"JOB ONE LINE 2", "JOB TWO"}));
}

TEST_F(PrinterPortTest, OutputKeptOffScreen) {
    DevicePrinterPort printer("|cat; echo request id is lp-1; echo trouble >&2");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(printer.send("PAGE"));
    printer.endJob();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(PrinterPortTest, JobFailsWithCommand) {
    struct Case {
        const char* setting;
        bool succeeds;
    };
    const Case cases[] = {
        {"|cat > /dev/null", true},
        {"|cat > /dev/null; echo 'lp: request id is lp-1'", true},
        {"|cat > /dev/null; exit 3", false},
        {"|cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2", false},
        {"|cat > /dev/null; kill -9 $$", false},
        {"|no-such-printer-command-here", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        DevicePrinterPort printer(test.setting);
        printer.send("PAGE\x0c");
        EXPECT_EQ(printer.endJob(), test.succeeds);
        EXPECT_EQ(printer.destination(), test.setting);
    }
}

TEST_F(PrinterPortTest, FileDestinationNamed) {
    fs::current_path(dir_);
    DevicePrinterPort lpt1("");
    EXPECT_EQ(lpt1.destination(), "LPT1.PRN");
    EXPECT_TRUE(lpt1.send("A"));
    EXPECT_TRUE(lpt1.endJob());
    DevicePrinterPort missing((dir_ / "no-such-directory" / "printer").string());
    EXPECT_FALSE(missing.send("A"));
    EXPECT_FALSE(missing.endJob());
}

TEST_F(PrinterPortTest, OneCommandRunPerPage) {
    // Every run of the command keeps what it received in a file of its own.
    const fs::path pages = dir_ / "pages";
    fs::create_directory(pages);
    DevicePrinterPort port("|cat > \"$(mktemp -p '" + pages.string() + "' page.XXXXXX)\"");
    PrinterChannel channel(port);
    const brevane::testing::PrintedPageCase page = brevane::testing::fullCase();
    printFormAddressSide(channel, page.sources());
    // Between the pages the program waits for the operator to turn the form
    // over: the address side must have been printed by then.
    EXPECT_EQ(std::distance(fs::directory_iterator(pages), fs::directory_iterator()), 1);
    printFormTextSide(channel, page.sources());
    channel.sendFinalCode(PrinterRole::Reset, page.definition.resetPrinter);
    EXPECT_TRUE(channel.endJob());
    std::multiset<std::string> received;
    for (const auto& entry : fs::directory_iterator(pages))
        received.insert(readBytes(entry.path()));
    EXPECT_EQ(received,
              (std::multiset<std::string>{brevane::testing::printed(page, printFormAddressSide),
                                          brevane::testing::printed(page, printFormTextSide),
                                          page.definition.resetPrinter}));
}

TEST_F(PrinterPortTest, ResetRunMayFail) {
    // Every run keeps its bytes; a run too short to be a page fails, as a
    // queue may refuse a job of two bytes. The reset is such a run: the job
    // has printed all the same.
    const fs::path pages = dir_ / "pages";
    fs::create_directory(pages);
    DevicePrinterPort port("|f=$(mktemp -p '" + pages.string() +
                           "' run.XXXXXX); cat > \"$f\"; [ $(wc -c < \"$f\") -gt 2 ]");
    PrinterChannel channel(port);
    channel.send("TEXT SIDE");
    channel.formFeed();
    EXPECT_TRUE(channel.finishPage());
    channel.sendFinalCode(PrinterRole::Reset, "\x1b@");
    EXPECT_TRUE(channel.endJob());
    EXPECT_EQ(port.faultReason(), "");
    std::multiset<std::string> received;
    for (const auto& entry : fs::directory_iterator(pages))
        received.insert(readBytes(entry.path()));
    EXPECT_EQ(received, (std::multiset<std::string>{"TEXT SIDE\x0c", "\x1b@"}));
    // A job whose page failed sends no reset at all.
    DevicePrinterPort refusing("|cat > /dev/null; exit 1");
    PrinterChannel refused(refusing);
    refused.send("PAGE");
    EXPECT_FALSE(refused.finishPage());
    refused.sendFinalCode(PrinterRole::Reset, "\x1b@");
    EXPECT_FALSE(refused.endJob());
}

TEST_F(PrinterPortTest, FaultSaysWhy) {
    struct Case {
        std::string setting;
        std::string reason; // what the reason starts with
    };
    const Case cases[] = {
        {(dir_ / "no-such-directory" / "printer").string(), "No such file or directory"},
        {"/dev/full", "No space left on device"},
        {"|cat > /dev/null; echo; echo 'lp: No default destination.' >&2; exit 1",
         "lp: No default destination."},
        {"|cat > /dev/null; printf 'lp:\\tfull\\r\\n' >&2", "lp: full"},
        {"|cat > /dev/null; exit 3", "The printer command ended with status 3"},
        {"|cat > /dev/null; kill -9 $$", "The printer command was ended by signal 9"},
        {"|head -c 1 > /dev/null", "The printer did not take the whole job"},
        {"|no-such-printer-command-here", "sh: 1: no-such-printer-command-here: not found"},
        {"|exec sleep 600", "timed out after 200 ms"},
        {"|  ", "No printer command given"},
        {"|cat > /dev/null", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        DevicePrinterPort printer(test.setting, std::chrono::milliseconds(200));
        // More than a pipe holds, so a command that does not read is seen.
        for (int i = 0; i < 4; ++i)
            printer.send(std::string(64 * 1024, 'X'));
        EXPECT_EQ(printer.endJob(), test.reason.empty());
        EXPECT_EQ(printer.faultReason().substr(0, test.reason.size()), test.reason);
        // The next job starts afresh.
        printer.endJob();
        EXPECT_EQ(printer.faultReason(), "");
    }
}

// Asks again until the condition holds, for a long while at most, so a
// loaded machine makes a test slower, never wrong.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Gone, or a zombie that its new parent has not yet reaped.
bool processGone(const std::string& pid) {
    const std::string state = readBytes("/proc/" + pid + "/stat");
    return state.empty() || state.find(") Z ") != std::string::npos;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST_F(PrinterPortTest, EveryLeftoverEnds) {
    // Each page's command leaves something running when it ends: the pages
    // have printed, and what every one of them left is ended when the
    // program ends: by Exit (the port goes), or by a signal.
    for (const bool bySignal : {false, true}) {
        const fs::path pidFile = dir_ / (bySignal ? "signal.pids" : "exit.pids");
        std::vector<std::string> pids;
        {
            DevicePrinterPort printer("|cat > /dev/null; sleep 77 & echo $! >> '" +
                                      pidFile.string() + "'");
            for (const char* page : {"PAGE 1", "PAGE 2", "PAGE 3"}) {
                EXPECT_TRUE(printer.send(page));
                EXPECT_TRUE(printer.endPage());
            }
            EXPECT_TRUE(printer.endJob());
            pids = linesOf(readBytes(pidFile));
            ASSERT_EQ(pids.size(), 3u);
            for (const std::string& pid : pids)
                EXPECT_FALSE(processGone(pid)) << "the leftovers run while the program does";
            if (bySignal) endPrinterCommand();
        }
        for (const std::string& pid : pids)
            EXPECT_TRUE(eventually([&] { return processGone(pid); })) << pid;
    }
}

TEST_F(PrinterPortTest, StuckCommandStopped) {
    // A command that never reads its job: the job fails once the time limit
    // has passed, and the command is stopped with what it started. The
    // command names itself (through a rename, so its number is read whole)
    // before the job is stuck, however slowly it starts.
    const fs::path pidFile = dir_ / "command.pid";
    const std::string file = "\"" + pidFile.string() + "\"";
    const std::string draft = "\"" + pidFile.string() + ".new\"";
    DevicePrinterPort printer("|sh -c 'echo $$ > " + draft + "; mv " + draft + " " + file +
                                  "; exec sleep 600'",
                              std::chrono::milliseconds(200));
    ASSERT_TRUE(printer.send("X"));
    std::string pid;
    ASSERT_TRUE(eventually([&] {
        pid = text::trimRight(readBytes(pidFile));
        return !pid.empty();
    }));
    const std::string page(64 * 1024, 'X');
    bool sent = true;
    for (int i = 0; i < 4 && sent; ++i)
        sent = printer.send(page);
    EXPECT_FALSE(sent);
    EXPECT_FALSE(printer.endJob());
    // Gone, or a zombie that its new parent has not yet reaped.
    std::string state;
    EXPECT_TRUE(eventually([&] {
        state = readBytes("/proc/" + pid + "/stat");
        return state.empty() || state.find(") Z ") != std::string::npos;
    })) << state;
}

TEST_F(PrinterPortTest, PipeNoReaderFails) {
    const fs::path fifo = dir_ / "printer.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    DevicePrinterPort printer(fifo.string());
    EXPECT_FALSE(printer.send("PAGE"));
    EXPECT_FALSE(printer.endJob());
}

TEST_F(PrinterPortTest, StoppedCommandFails) {
    DevicePrinterPort printer("|exit 3");
    const std::string page(64 * 1024, 'X');
    bool sent = true;
    for (int i = 0; i < 16 && sent; ++i)
        sent = printer.send(page);
    EXPECT_FALSE(sent);
    printer.endJob();
    EXPECT_TRUE(DevicePrinterPort("|cat > /dev/null").send("still running"));
}

TEST_F(PrinterPortTest, AnEmptyCommandFails) {
    DevicePrinterPort printer("|  ");
    EXPECT_FALSE(printer.send("A"));
}

} // namespace
} // namespace brevane
