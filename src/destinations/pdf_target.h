#pragma once
#include <string>
#include <sys/types.h>

namespace brevane {

// What the name of a pdf: file holds when a job starts. The kinds are the
// file type bits of a mode (S_IFREG, S_IFLNK, ...), 0 for nothing there.
struct PdfTargetFound {
    // What the name itself is, without following a link; errno when even
    // that could not be learnt.
    mode_t kind = 0;
    int error = 0;
    // For a link: what opening it as the kernel follows it reached, or
    // errno when the kernel would not follow it (a missing target, a loop,
    // a link the system's link protection refuses).
    mode_t linkedKind = 0;
    int linkedError = 0;
};

// How a job writes its document there.
enum class PdfTargetWrite {
    // Beside the name, renamed over it at the end: a regular file, kept
    // whole until the new one is, or a name not there yet.
    ReplaceName,
    // Into the regular file that a link leads to, at the end, the link
    // left as it is.
    ThroughLink,
    Refused,
};

struct PdfTargetPlan {
    PdfTargetWrite write = PdfTargetWrite::Refused;
    // Why a target is refused, for the operator.
    std::string reason;
};

// Only a regular file is replaced, or a name where nothing is; a link is
// written through when the kernel follows it to a regular file, and
// refused (never replaced) when it leads nowhere; anything else (a FIFO, a
// device, a directory, a socket) is refused for what it is.
PdfTargetPlan planPdfTarget(const PdfTargetFound& found);

// Looks at the name as the rule needs it: lstat, and for a link an open
// that the kernel follows by its own rules (O_PATH: no device is opened).
PdfTargetFound findPdfTarget(const std::string& name);

} // namespace brevane
