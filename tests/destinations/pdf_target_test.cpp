#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "destinations/pdf_file_write.h"
#include "destinations/pdf_target.h"
#include "files/save_steps.h"
#include "support/file_size_limit.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

constexpr uid_t Nobody = 65534;

TEST(PdfTarget, PlanByWhatIsThere) {
    using W = PdfTargetWrite;
    struct Case {
        const char* name;
        PdfTargetFound found;
        PdfTargetWrite write;
        std::string reason;
    };
    const Case cases[] = {
        {"nothing there", {0, ENOENT, 0, 0}, W::ReplaceName, ""},
        {"a regular file", {S_IFREG, 0, 0, 0}, W::ReplaceName, ""},
        {"a folder that may not be searched", {0, EACCES, 0, 0}, W::Refused, "Permission denied"},
        {"a FIFO", {S_IFIFO, 0, 0, 0}, W::Refused, "A FIFO, not a regular file"},
        {"a character device", {S_IFCHR, 0, 0, 0}, W::Refused, "A device, not a regular file"},
        {"a block device", {S_IFBLK, 0, 0, 0}, W::Refused, "A device, not a regular file"},
        {"a folder", {S_IFDIR, 0, 0, 0}, W::Refused, "A folder, not a regular file"},
        {"a socket", {S_IFSOCK, 0, 0, 0}, W::Refused, "A socket, not a regular file"},
        {"a link to a regular file", {S_IFLNK, 0, S_IFREG, 0}, W::ThroughLink, ""},
        {"a link to nothing", {S_IFLNK, 0, 0, ENOENT}, W::Refused, "A link to a missing file"},
        {"a loop of links",
         {S_IFLNK, 0, 0, ELOOP},
         W::Refused,
         "Too many levels of symbolic links"},
        {"a link the kernel will not follow",
         {S_IFLNK, 0, 0, EACCES},
         W::Refused,
         "Permission denied"},
        {"a link to a device",
         {S_IFLNK, 0, S_IFCHR, 0},
         W::Refused,
         "A link to a device, not to a regular file"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PdfTargetPlan plan = planPdfTarget(test.found);
        EXPECT_EQ(plan.write, test.write);
        EXPECT_EQ(plan.reason, test.reason);
    }
}

// One job's document written to the name; its reason, empty when it was
// written.
std::string job(const fs::path& name, const std::string& document = "%PDF new") {
    PdfFileWrite write(name);
    if (!write.write(document) || !write.finish()) return write.reason();
    return "";
}

// Runs the step in a child process as the user nobody; what it returns
// comes back. Empty when it could not be run.
std::string asNobody(const std::function<std::string()>& step) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string result = "?";
        if (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0) result = "=" + step();
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result.starts_with("=") ? result.substr(1) : "";
}

struct DiskCase {
    const char* name;
    // Makes the target in the folder; the reason the case cannot run
    // here, or empty.
    std::function<std::string(const fs::path& folder)> make;
    std::string reason; // the job's, empty when it writes the document
    // What must hold of the folder afterwards.
    std::function<void(const fs::path& folder)> check;
};

std::vector<DiskCase> diskCases() {
    const auto isKind = [](const fs::path& file, mode_t kind) {
        struct stat info {};
        return ::lstat(file.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
    };
    return {
        {"a missing name", [](const fs::path&) { return std::string(); }, "",
         [](const fs::path& folder) { EXPECT_EQ(readBytes(folder / "out.pdf"), "%PDF new"); }},
        {"a regular file keeps its mode and owner",
         [](const fs::path& folder) {
             writeBytes(folder / "out.pdf", "%PDF old");
             ::chmod((folder / "out.pdf").c_str(), 0640);
             // Root replaces another user's file as that user's.
             if (::geteuid() == 0) {
                 EXPECT_EQ(::chown((folder / "out.pdf").c_str(), Nobody, Nobody), 0);
             }
             return std::string();
         },
         "",
         [](const fs::path& folder) {
             EXPECT_EQ(readBytes(folder / "out.pdf"), "%PDF new");
             EXPECT_EQ(fs::status(folder / "out.pdf").permissions(), fs::perms(0640));
             struct stat info {};
             ::stat((folder / "out.pdf").c_str(), &info);
             EXPECT_EQ(info.st_uid, ::geteuid() == 0 ? Nobody : ::geteuid());
         }},
        {"a FIFO",
         [](const fs::path& folder) {
             return ::mkfifo((folder / "out.pdf").c_str(), 0600) == 0 ? "" : "no mkfifo here";
         },
         "A FIFO, not a regular file",
         [=](const fs::path& folder) { EXPECT_TRUE(isKind(folder / "out.pdf", S_IFIFO)); }},
        {"a device",
         [](const fs::path& folder) {
             // The null device's numbers, in a folder of the test's own.
             return ::mknod((folder / "out.pdf").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0
                        ? ""
                        : "a device node can be made only with CAP_MKNOD";
         },
         "A device, not a regular file",
         [=](const fs::path& folder) { EXPECT_TRUE(isKind(folder / "out.pdf", S_IFCHR)); }},
        {"a link to a regular file",
         [](const fs::path& folder) {
             writeBytes(folder / "target.pdf", "%PDF old, and longer than the new one");
             ::chmod((folder / "target.pdf").c_str(), 0604);
             fs::create_symlink("target.pdf", folder / "out.pdf");
             return std::string();
         },
         "",
         [=](const fs::path& folder) {
             EXPECT_TRUE(isKind(folder / "out.pdf", S_IFLNK));
             EXPECT_EQ(readBytes(folder / "target.pdf"), "%PDF new");
             EXPECT_EQ(fs::status(folder / "target.pdf").permissions(), fs::perms(0604));
         }},
        {"a link to a FIFO",
         [](const fs::path& folder) {
             fs::create_symlink("fifo", folder / "out.pdf");
             return ::mkfifo((folder / "fifo").c_str(), 0600) == 0 ? "" : "no mkfifo here";
         },
         "A link to a FIFO, not to a regular file",
         [=](const fs::path& folder) { EXPECT_TRUE(isKind(folder / "fifo", S_IFIFO)); }},
        {"a dangling link",
         [](const fs::path& folder) {
             fs::create_symlink("nowhere.pdf", folder / "out.pdf");
             return std::string();
         },
         "A link to a missing file",
         [=](const fs::path& folder) {
             EXPECT_TRUE(isKind(folder / "out.pdf", S_IFLNK));
             EXPECT_FALSE(fs::exists(folder / "nowhere.pdf"));
         }},
    };
}

// Every kind of target, as this user and, run as root, as another user
// too; nothing is left beside the target but what was there.
TEST(PdfTarget, TargetsOnDisk) {
    for (const bool other : {false, true}) {
        for (const DiskCase& test : diskCases()) {
            SCOPED_TRACE(std::string(test.name) + (other ? ", as nobody" : ""));
            if (other && ::geteuid() != 0) {
                std::cout << "[  SKIPPED ] as another user: only root may become one\n";
                break;
            }
            testing::TempDirectory directory;
            const fs::path folder = directory.path();
            const std::string cannot = test.make(folder);
            if (!cannot.empty()) {
                std::cout << "[  SKIPPED ] " << test.name << ": " << cannot << "\n";
                continue;
            }
            std::vector<std::string> expected = directory.names();
            if (std::ranges::find(expected, "out.pdf") == expected.end())
                expected.push_back("out.pdf");
            std::ranges::sort(expected);
            std::string reason;
            if (other) {
                for (const auto& entry : fs::recursive_directory_iterator(folder))
                    EXPECT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0);
                EXPECT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
                reason = asNobody([&] { return job(folder / "out.pdf"); });
            } else {
                reason = job(folder / "out.pdf");
            }
            EXPECT_EQ(reason, test.reason);
            test.check(folder);
            EXPECT_EQ(directory.names(), expected);
        }
    }
}

// A link that another user planted in a shared folder with the sticky bit
// (as /tmp is), to a file of root's: the kernel's link protection
// (fs.protected_symlinks) does not let root follow it, and the job is
// refused rather than writing root's file.
TEST(PdfTarget, StickyFolderLinkRefused) {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int protectedLinks = 0;
    setting >> protectedLinks;
    if (::geteuid() != 0) GTEST_SKIP() << "only root can plant a link of another user";
    if (protectedLinks != 1)
        GTEST_SKIP() << "fs.protected_symlinks is " << protectedLinks
                     << " here: the kernel follows any link, so the program does too";
    testing::TempDirectory directory;
    const fs::path shared = directory / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    writeBytes(directory / "secret", "root's");
    ::chmod((directory / "secret").c_str(), 0600);
    fs::create_symlink(directory / "secret", shared / "out.pdf");
    ASSERT_EQ(::lchown((shared / "out.pdf").c_str(), Nobody, Nobody), 0);
    EXPECT_EQ(job(shared / "out.pdf"), "Permission denied");
    EXPECT_EQ(readBytes(directory / "secret"), "root's");
}

// Through a link the file is rewritten in place; a document that does not
// fit under the file-size limit is refused before the old one is touched.
TEST(PdfTarget, LinkedFileKeptWhenFull) {
    testing::TempDirectory directory;
    writeBytes(directory / "target.pdf", "%PDF old");
    fs::create_symlink("target.pdf", directory / "out.pdf");
    {
        PdfFileWrite write(directory / "out.pdf");
        ASSERT_TRUE(write.write(std::string(20000, 'x')));
        const testing::FileSizeLimit limit(10000);
        EXPECT_FALSE(write.finish());
        EXPECT_EQ(write.reason(), "File too large");
    }
    EXPECT_EQ(readBytes(directory / "target.pdf"), "%PDF old");
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"out.pdf", "target.pdf"}));
}

// What a killed job left beside the file goes with the next job.
TEST(PdfTarget, KilledJobsLeftoversGo) {
    testing::TempDirectory directory;
    // A process id no process has, and a minute and more ago.
    const fs::path leftover = directory / files::temporaryName(999999999, 0);
    writeBytes(leftover, "%PDF half");
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    EXPECT_EQ(job(directory / "out.pdf"), "");
    EXPECT_EQ(directory.names(), std::vector<std::string>{"out.pdf"});
}

} // namespace
} // namespace brevane
