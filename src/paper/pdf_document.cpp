#include "pdf_document.h"

#include <vector>

#include "pdf_library.h"

namespace brevane {

namespace {

constexpr float PointsPerInch = 72;
constexpr float CellWidth = PointsPerInch / 10;
constexpr float LineHeight = PointsPerInch / 6;
constexpr float FontSize = 12; // Courier is 0.6 em wide: 7.2 points, 10 to the inch
// From the bottom of a line to the baseline of its letters, and from the
// baseline to the underline (Courier's own underline position and
// thickness).
constexpr float BaselineRise = 3;
constexpr float UnderlineDrop = 1.2F;
constexpr float UnderlineThickness = 0.6F;
constexpr float LetterWidth = 8.5F * PointsPerInch;
constexpr float LetterHeight = 11 * PointsPerInch;
constexpr float A4Width = 595.276F;
constexpr float A4Height = 841.89F;

void HPDF_STDCALL noteFailure(HPDF_STATUS, HPDF_STATUS, void* failed) {
    *static_cast<bool*>(failed) = true;
}

// A run of neighbouring cells of one face on one line, drawn as one text.
struct Run {
    int column = 0;
    int columns = 0;
    Face face;
    std::string bytes;
};

// The line's runs, from the left; blanks that are not underlined are left
// out, so a run never begins with one.
std::vector<Run> runsOf(const PrintedPage& page, int line) {
    std::vector<Run> runs;
    for (int column = 1; column <= page.width(line); ++column) {
        const PrintedCell& cell = page.cell(line, column);
        if (cell.character == PrintedCell::Covered) {
            ++runs.back().columns;
            continue;
        }
        const bool blank = cell.character == U' ' && !cell.face.underline;
        // A blank that shows nothing may join a run whose letters are as
        // wide as it is and draw no rule under it.
        const bool joins =
            !runs.empty() && runs.back().column + runs.back().columns == column &&
            (runs.back().face == cell.face ||
             (blank && !runs.back().face.underline && !runs.back().face.doubleWidth));
        if (!joins && blank) continue;
        if (!joins) runs.push_back({column, 0, cell.face, {}});
        runs.back().bytes += pdfFontByte(cell.character);
        ++runs.back().columns;
    }
    return runs;
}

// The horizontal scaling that keeps a letter in its cells: a double-width
// one is twice as wide, a double-height one is drawn in twice the size.
float scalingOf(const Face& face) {
    return (face.doubleWidth ? 200.0F : 100.0F) / (face.doubleHeight ? 2.0F : 1.0F);
}

} // namespace

struct PdfDocument::Library {
    Library(const PdfLibrary& functions, bool& failed)
        : hpdf(functions), document(hpdf.New(noteFailure, &failed)) {}
    ~Library() {
        if (document != nullptr) hpdf.Free(document);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    const PdfLibrary& hpdf;
    HPDF_Doc document;
};

char pdfFontByte(char32_t character) {
    // Code page 1252's characters 128-159 that are not Latin-1's.
    constexpr char32_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if ((character >= 32 && character < 127) || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (int i = 0; i < 32; ++i)
        if (High[i] != 0 && High[i] == character) return static_cast<char>(128 + i);
    return '?';
}

PdfDocument::PdfDocument(PaperSize paper) : PdfDocument(paper, pdfLibraryFile()) {}

PdfDocument::PdfDocument(PaperSize paper, const std::string& libraryFile) : paper_(paper) {
    const PdfLibrary* functions = loadPdfLibrary(libraryFile, libraryFault_);
    if (functions == nullptr) {
        failed_ = true;
        return;
    }
    library_ = std::make_unique<Library>(*functions, failed_);
    if (library_->document == nullptr) {
        failed_ = true;
        return;
    }
    library_->hpdf.SetCompressionMode(library_->document, HPDF_COMP_ALL);
    library_->hpdf.SetInfoAttr(library_->document, HPDF_INFO_CREATOR, "Brevane");
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::add(const PrintedPage& page) {
    if (failed_) return;
    const PdfLibrary& hpdf = library_->hpdf;
    HPDF_Page sheet = hpdf.AddPage(library_->document);
    const float width = paper_ == PaperSize::A4 ? A4Width : LetterWidth;
    const float height = paper_ == PaperSize::A4 ? A4Height : LetterHeight;
    hpdf.Page_SetWidth(sheet, width);
    hpdf.Page_SetHeight(sheet, height);
    const float left = (width - PrintedPage::ColumnCount * CellWidth) / 2;
    const float top = height - (height - PrintedPage::LineCount * LineHeight) / 2;
    HPDF_Font upright = hpdf.GetFont(library_->document, "Courier", "WinAnsiEncoding");
    HPDF_Font oblique = hpdf.GetFont(library_->document, "Courier-Oblique", "WinAnsiEncoding");
    hpdf.Page_SetLineWidth(sheet, UnderlineThickness);
    for (int line = 1; line <= PrintedPage::LineCount; ++line) {
        const float baseline = top - static_cast<float>(line) * LineHeight + BaselineRise;
        for (const Run& run : runsOf(page, line)) {
            const float x = left + static_cast<float>(run.column - 1) * CellWidth;
            hpdf.Page_BeginText(sheet);
            hpdf.Page_SetFontAndSize(sheet, run.face.italics ? oblique : upright,
                                     run.face.doubleHeight ? 2 * FontSize : FontSize);
            hpdf.Page_SetHorizontalScalling(sheet, scalingOf(run.face));
            hpdf.Page_TextOut(sheet, x, baseline, run.bytes.c_str());
            hpdf.Page_EndText(sheet);
            if (!run.face.underline) continue;
            hpdf.Page_MoveTo(sheet, x, baseline - UnderlineDrop);
            hpdf.Page_LineTo(sheet, x + static_cast<float>(run.columns) * CellWidth,
                             baseline - UnderlineDrop);
            hpdf.Page_Stroke(sheet);
        }
    }
    ++pages_;
}

std::string PdfDocument::bytes() {
    if (failed_) return {};
    const PdfLibrary& hpdf = library_->hpdf;
    if (hpdf.SaveToStream(library_->document) != HPDF_OK) return {};
    std::string bytes(hpdf.GetStreamSize(library_->document), '\0');
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    hpdf.ResetStream(library_->document);
    // The stream reports its end when the read takes its last byte.
    const HPDF_STATUS read =
        hpdf.ReadFromStream(library_->document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if ((read != HPDF_OK && read != HPDF_STREAM_EOF) || size != bytes.size() || failed_) return {};
    return bytes;
}

} // namespace brevane
