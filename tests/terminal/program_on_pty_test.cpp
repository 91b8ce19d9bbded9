// The real program on a pseudo-terminal of its own: how it starts, refuses
// and ends at the terminal.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

#include "pty_session.h"
#include "saved/saved_record.h"
#include "saved/station_log_entry.h"
#include "support/program_run.h"
#include "support/temp_directory.h"
#include "support/typed_marsgram.h"

namespace brevane {
namespace {

using namespace std::chrono_literals;

PtySession::Options programOptions(const testing::TempDirectory& directory) {
    directory.write("MARSGRAM.DAT", testing::standardConfigurationLine());
    return {
        .arguments = {BREVANE_PROGRAM},
        .directory = directory.path(),
        .environment = {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}}};
}

TEST(ProgramOnPty, EndsWhenTerminalCloses) {
    testing::TempDirectory directory;
    PtySession::Options options = programOptions(directory);
    options.ignoreHangUp = true; // as under nohup, so no signal ends it
    PtySession session(options);
    ASSERT_TRUE(session.waitFor("Main Menu", 10s)) << session.output();
    session.closeTerminal();
    const std::optional<int> status = session.waitForExit(5s);
    ASSERT_TRUE(status) << "the program went on running with no terminal";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by a signal: " << *status;
}

TEST(ProgramOnPty, EndsWhenTerminalHangsUp) {
    testing::TempDirectory directory;
    PtySession session(programOptions(directory));
    ASSERT_TRUE(session.waitFor("Main Menu", 10s)) << session.output();
    session.closeTerminal();
    ASSERT_TRUE(session.waitForExit(5s)) << "the program went on running with no terminal";
}

// The keys of a script as a terminal sends them.
std::string terminalBytes(std::string script) {
    for (const auto& [name, bytes] : {std::pair{"<Enter>", "\r"}, {"<CtrlZ>", "\x1a"}})
        for (auto at = script.find(name); at != std::string::npos; at = script.find(name))
            script.replace(at, std::string_view(name).size(), bytes);
    return script;
}

// Over a slow link the rest of an arrow comes 60 ms after its Esc: it is
// still the arrow, not an Esc and two letters.
TEST(ProgramOnPty, SplitArrowMovesBar) {
    testing::TempDirectory directory;
    PtySession::Options options = programOptions(directory);
    options.environment.emplace_back("ESCDELAY", std::nullopt);
    PtySession session(options);
    ASSERT_TRUE(session.waitFor("Exit", 10s)) << session.output();
    session.waitForQuiet(200ms, 5s);
    for (int i = 0; i < 2; ++i) {
        session.send("\x1b");
        std::this_thread::sleep_for(60ms);
        session.send("OB");
        session.waitForQuiet(150ms, 5s);
    }
    const std::size_t before = session.output().size();
    session.send("\r"); // the third item: Run MARSgrams from a FILE
    EXPECT_TRUE(session.waitFor("Recall saved", 5s, before)) << session.output().substr(before);
}

// Terminals whose F1 is not in the built-in table: their terminfo entry
// gives it, and F1 at the review makes the MARSgram an NMAT ONE one.
TEST(ProgramOnPty, TerminfoF1MakesNmatOne) {
    const struct {
        const char* term;
        const char* f1;
    } cases[] = {{"cons25", "\x1b[M"}, {"sun", "\x1b[224z"}};
    for (const auto& c : cases) {
        testing::TempDirectory directory;
        PtySession::Options options = programOptions(directory);
        options.environment.emplace_back("TERM", c.term);
        PtySession session(options);
        ASSERT_TRUE(session.waitFor("Exit", 10s)) << c.term;
        session.send(terminalBytes(testing::typedTextMarsgram()));
        ASSERT_TRUE(session.waitFor("0 or <CR> if all correct", 10s)) << c.term;
        const std::size_t before = session.output().size();
        session.send(c.f1);
        EXPECT_TRUE(session.waitFor("SSN", 5s, before))
            << c.term << ": " << session.output().substr(before);
    }
}

// Too small from the start: nothing has been typed, so Esc may leave, and
// the terminal is given back as the shell had it.
TEST(ProgramOnPty, EscLeavesNoticeAtStart) {
    testing::TempDirectory directory;
    PtySession::Options options = programOptions(directory);
    options.rows = 20;
    options.columns = 60;
    PtySession session(options);
    ASSERT_TRUE(session.waitFor("Esc ends Brevane.", 10s)) << session.output();
    const std::size_t before = session.output().size();
    session.send("\x1b");
    const std::optional<int> status = session.waitForExit(5s);
    ASSERT_TRUE(status) << "Esc did not end the program at the notice";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    const std::string after = session.output().substr(before);
    EXPECT_NE(after.find("\x1b[?1049l"), std::string::npos) << "the screen was not given back";
    EXPECT_NE(after.find("brevane: left at the notice"), std::string::npos) << after;
}

// Once the operator has typed, the notice waits for the terminal to grow,
// and the answer in progress is there again.
TEST(ProgramOnPty, NoticeMidFlowWaits) {
    testing::TempDirectory directory;
    PtySession session(programOptions(directory));
    ASSERT_TRUE(session.waitFor("Exit", 10s)) << session.output();
    session.send("\r221430Z DEC 26\rSGT JOHN");
    ASSERT_TRUE(session.waitFor("SGT JOHN", 5s));
    session.resize(20, 60);
    ASSERT_TRUE(session.waitFor("Please enlarge it.", 5s));
    EXPECT_EQ(session.output().find("Esc ends"), std::string::npos);
    session.send("\x1b");
    EXPECT_FALSE(session.waitForExit(500ms)) << "Esc at the notice ended the run";
    const std::size_t before = session.output().size();
    session.resize(24, 80);
    EXPECT_TRUE(session.waitFor("SGT JOHN", 5s, before)) << session.output().substr(before);
}

// Under a file-size limit (ulimit -f) an append that would pass it is
// refused whole and reported like a full disk; the program goes on.
TEST(ProgramOnPty, FileSizeLimitReported) {
    testing::TempDirectory directory;
    Marsgram old;
    old.sender = "SGT OLD";
    std::string records;
    while (records.size() < 3900)
        records += savedRecordLine(old) + "\r\n";
    directory.write("MARSGRAM.LIS", records);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lowered = saved;
    lowered.rlim_cur = 4096; // the program inherits it; this test gets its own back
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    PtySession session(programOptions(directory));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_TRUE(session.waitFor("Exit", 10s)) << session.output();
    session.send(terminalBytes(testing::typedTextMarsgram() + "0<Enter>"));
    ASSERT_TRUE(session.waitFor("Exit Editor", 10s)) << session.output();
    session.send("\r");
    ASSERT_TRUE(session.waitFor("Special Options", 10s));
    session.send("\x1bOA\r"); // Up to Special Options, the last item
    ASSERT_TRUE(session.waitFor("Append MARSgram", 10s));
    const std::size_t before = session.output().size();
    session.send("\r");
    EXPECT_TRUE(session.waitFor("77 opening file MARSGRAM.LIS", 10s, before))
        << session.output().substr(before);
    EXPECT_TRUE(session.waitFor("Print Menu", 20s, before)); // with the MARSgram kept
    EXPECT_FALSE(session.waitForExit(100ms)) << "the limit ended the program";
    EXPECT_EQ(directory.read("MARSGRAM.LIS"), records);
}

struct Finished {
    int status = -1;
    std::string output;
};

// The program with these arguments and TERM on a terminal of its own,
// run to its end.
Finished runOnPty(std::vector<std::string> arguments, std::optional<std::string> term) {
    testing::TempDirectory directory;
    PtySession::Options options = programOptions(directory);
    arguments.insert(arguments.begin(), BREVANE_PROGRAM);
    options.arguments = arguments;
    options.environment.emplace_back("TERM", term);
    PtySession session(options);
    const std::optional<int> status = session.waitForExit(5s);
    if (!status || !WIFEXITED(*status)) return {};
    return {WEXITSTATUS(*status), session.output()};
}

bool hasEscape(const std::string& output) {
    return output.find('\x1b') != std::string::npos;
}

TEST(ProgramOnPty, VersionHelpNoTerminal) {
    const Finished version = runOnPty({"--version"}, "xterm");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "Brevane " BREVANE_VERSION "\r\n");
    const Finished help = runOnPty({"--help"}, "xterm");
    EXPECT_EQ(help.status, 0);
    EXPECT_FALSE(hasEscape(help.output));
    for (const char* part :
         {"Usage: brevane", "-C DIR", "MARSGRAM.DAT", "BREVANE_PRINTER", "Ctrl-Z"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part;
}

TEST(ProgramOnPty, RefusesUnusableTerminal) {
    const struct {
        std::optional<std::string> term;
        const char* message;
    } cases[] = {
        {std::nullopt, "brevane: TERM is not set.\r\n"},
        {"", "brevane: TERM is not set.\r\n"},
        {"dumb", "brevane: the terminal type \"dumb\" cannot place the cursor"},
        {"no-such-terminal", "brevane: cannot use the terminal type \"no-such-terminal\"."},
    };
    for (const auto& c : cases) {
        const Finished run = runOnPty({}, c.term);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_TRUE(run.output.starts_with(c.message)) << run.output;
        EXPECT_FALSE(hasEscape(run.output)) << "the screen was taken over: " << c.message;
    }
}

// The station's directory of -C: a missing one is refused at the shell,
// before the terminal is touched; the files of an existing one are found.
TEST(ProgramOnPty, StartsInDirectoryOfC) {
    testing::TempDirectory elsewhere;
    const std::string missing = (elsewhere.path() / "no-such-station").string();
    const Finished refused = runOnPty({"-C", missing}, "xterm");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output, "brevane: cannot enter the directory \"" + missing +
                                  "\": No such file or directory\r\n");

    testing::TempDirectory station;
    PtySession::Options options = programOptions(station);
    options.directory = elsewhere.path();
    options.arguments = {BREVANE_PROGRAM, "--directory=" + station.path().string()};
    PtySession session(options);
    ASSERT_TRUE(session.waitFor("Main Menu", 10s)) << session.output();
    EXPECT_EQ(session.output().find("non-existant"), std::string::npos) << "MARSGRAM.DAT not found";
}

// Misuse goes to the error output with status 2; the answers to standard
// output with status 0.
TEST(CommandLine, StatusAndWhereTextGoes) {
    const struct {
        const char* arguments;
        int status;
        const char* out;
        const char* error;
    } cases[] = {
        {"--version", 0, "Brevane " BREVANE_VERSION "\n", ""},
        {"--help", 0, "Usage: brevane", ""},
        {"--colour", 2, "", "brevane: unknown option \"--colour\"\n\nUsage: brevane"},
        {"MARSGRAM.DAT", 2, "", "brevane: unexpected argument \"MARSGRAM.DAT\""},
        {"--help extra", 2, "", "brevane: unexpected argument \"extra\""},
        {"-C", 2, "", "brevane: option \"-C\" needs a directory\n\nUsage: brevane"},
        {"-C / --version", 0, "Brevane " BREVANE_VERSION "\n", ""},
        {"-C /dev/null", 1, "",
         "brevane: cannot enter the directory \"/dev/null\": Not a directory\n"},
        {"-C '\x1b[2J'", 1, "", "brevane: cannot enter the directory \"\\x1b[2J\": No such file"},
        {"--list NO-SUCH.TXT", 1, "",
         "brevane: cannot read the traffic file \"NO-SUCH.TXT\": no such file\n"},
        {"--list /", 1, "", "brevane: cannot read the traffic file \"/\": not a regular file\n"},
        {"--list", 2, "", "brevane: option \"--list\" needs a traffic file\n\nUsage: brevane"},
    };
    for (const auto& c : cases) {
        testing::TempDirectory directory;
        const std::string command = std::string(BREVANE_PROGRAM) + " " + c.arguments + " >" +
                                    (directory.path() / "out").string() + " 2>" +
                                    (directory.path() / "error").string() + " </dev/null";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
        EXPECT_TRUE(directory.read("out").starts_with(c.out)) << c.arguments;
        EXPECT_TRUE(directory.read("error").starts_with(c.error)) << c.arguments;
        if (*c.out == '\0') {
            EXPECT_EQ(directory.read("out"), "") << c.arguments;
        }
        if (*c.error == '\0') {
            EXPECT_EQ(directory.read("error"), "") << c.arguments;
        }
    }
}

// The list on standard output, one message a line, the file's name found
// whatever its letter case in the station's directory of -C, the marks
// from that station's log.
TEST(CommandLine, ListPrintsTabSeparated) {
    testing::TempDirectory station;
    station.write("TRAFFIC.TXT", "DE ABCD034\r\nR 221430Z DEC 26\r\nTO M/M JOHN DOE\r\n"
                                 "12 ELM ST\r\nSPRINGFIELD IL 62701\r\nUNK\r\nUNCLAS\r\nNNNN\r\n"
                                 "DE ABCD035\r\nTO JO\tROE\x1b[2J\r\nUNCLAS\r\n"
                                 "DE ABCD034\r\nR 221430Z DEC 26\r\n");
    // The log of the station: the message was saved.
    LogEntry saved;
    saved.date = "1530 02 JAN 27 PST";
    saved.origin = {"ABCD034", "221430Z DEC 26"};
    saved.destination = "MG001.TXT";
    station.write("MARSGRAM.LOG", logEntryLine(saved) + "\r\n");
    testing::TempDirectory elsewhere;
    const std::string command = std::string(BREVANE_PROGRAM) + " -C " + station.path().string() +
                                " --list traffic.txt >" + (elsewhere.path() / "out").string() +
                                " 2>" + (elsewhere.path() / "error").string() + " </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(elsewhere.read("out"),
              "ABCD034\t221430Z DEC 26\tMR. & MRS. JOHN DOE\tSPRINGFIELD\tSAVED\n"
              "ABCD035\t\tJO\\tROE\\x1b[2J\t\t\n"
              "ABCD034\t221430Z DEC 26\t\t\tREPEAT SAVED\n");
    EXPECT_EQ(elsewhere.read("error"), "");
}

} // namespace
} // namespace brevane
