// The scan for ARL and NMAT references reads the MARSgram text, which
// comes from received traffic: any bytes, one text line per input line.
// A found reference is also cut out and its wording put in, as the
// finishing sequence does, so the positions it reports are exercised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/resequence.h"
#include "editor/text_cuts.h"
#include "numbered/numbered_text_table.h"
#include "numbered/reference_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brevane;
    Marsgram m;
    int n = 1;
    for (size_t i = 0; i < size && n <= TextLineCount; ++i) {
        if (data[i] == '\n')
            ++n;
        else
            m.line(n) += static_cast<char>(data[i]);
    }
    ScannedReference found = scanForReference(m.textLines);
    if (found.outcome == ScanOutcome::None) return 0;
    if (found.fromLine < 1 || found.fromLine > TextLineCount) std::abort();
    if (found.outcome != ScanOutcome::Found) return 0;
    if (found.toLine < found.fromLine || found.toLine > TextLineCount) std::abort();
    if (!found.referenceText.starts_with("ARL ") && !found.referenceText.starts_with("NMAT "))
        std::abort();
    auto entry = lookUpNumberedText(found.referenceText);
    EditRange r{found.fromLine, found.fromWord, found.toLine, found.toWord, ""};
    m.buildWordIndex(m.line(r.editFromLine), 1);
    m.buildWordIndex(m.line(r.editToLine), 2);
    deleteRange(m, r);
    if (!entry) return 0;
    m.buildWordIndex(m.line(r.editFromLine), 1);
    std::string wording = (found.atLineStart ? "&&" : "") + std::string(entry->wording);
    m.line(r.editFromLine) =
        insertAfterWord(m.line(r.editFromLine), wording, r.editFromWord - 1, m);
    resequenceText(m, r.editFromLine, r.editFromLine);
    return 0;
}
