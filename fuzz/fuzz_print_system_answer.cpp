// What the print system answers about a job, its printer and its
// destinations, as the program reads it: the input's first two bytes are
// the job's and the printer's states, the rest is cut at NUL bytes into
// the job's reasons and message, the printer's reasons and message, the
// formats and the printer's make and model. Every answer gives a stage
// and a text for the operator, and a printer list whose every line is
// printable.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "destinations/job_progress.h"
#include "destinations/printer_list.h"

namespace {

std::vector<std::string> pieces(std::string_view content, std::size_t count) {
    std::vector<std::string> out(1);
    for (char c : content) {
        if (c == '\0' && out.size() < count)
            out.emplace_back();
        else
            out.back() += c;
    }
    out.resize(count);
    return out;
}

void readAnswer(int jobState, int printerState, const std::vector<std::string>& said) {
    const brevane::PrintSystemStatus status{jobState, printerState, said[0],
                                            said[1],  said[2],      said[3]};
    const brevane::JobProgress progress = brevane::jobProgress(status, said[5]);
    if (progress.text.empty()) std::abort();
    if (progress.stage == brevane::JobProgress::Stage::Printed && jobState != 9) std::abort();
    const bool pdf = brevane::takesPdf(said[4], said[5]);
    const std::string table = brevane::printerTable(
        {{said[0], jobState % 2 == 0, printerState, pdf, brevane::paperName(said[3])}});
    for (const char c : table)
        if (static_cast<unsigned char>(c) < ' ' && c != '\n') std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 2, size - 2);
    readAnswer(static_cast<std::int8_t>(data[0]), static_cast<std::int8_t>(data[1]),
               pieces(content, 6));
    return 0;
}
