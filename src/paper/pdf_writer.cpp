#include "pdf_writer.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>
#include <zlib.h>

namespace brevane {

namespace {

// Lengths on the page are kept in tenths of a point: the grid's 7.2 and 12
// points are whole tenths, so every position is written exactly.
constexpr long CellWidth = 72;
constexpr long LineHeight = 120;
// From the foot of a line to the baseline of its letters, and from the
// baseline to the underline (Courier's own underline position and
// thickness).
constexpr long BaselineRise = 30;
constexpr long UnderlineTop = 9;
constexpr long UnderlineThickness = 6;
constexpr int FontSize = 12; // Courier is 0.6 em wide: 7.2 points, 10 to the inch

constexpr double GridWidth = PrintedPage::ColumnCount * 7.2;
constexpr double GridHeight = PrintedPage::LineCount * 12.0;
// The marks any page can hold, around the grid (in points from its lower
// left corner): the glyph boxes of the characters the fonts draw, in
// Courier and Courier-Oblique as the PDF names them and in the URW faces
// that print systems draw them with (-31 -250 849 825 in thousandths of
// the size, at their widest), at 24 points, the size of a tall letter and
// the width of a double-width one, in the first and last columns, on the
// first line's baseline (9 points under the grid's top) and on the last
// line's (3 points over its foot).
constexpr double InkLeft = -31 * 24 / 1000.0;
constexpr double InkRight = GridWidth + (849 - 600) * 24 / 1000.0;
constexpr double InkBottom = 3 - 250 * 24 / 1000.0;
constexpr double InkTop = GridHeight - 9 + 825 * 24 / 1000.0;
// Where office printers cannot print, a quarter inch, and a point to spare
// for the rounding of a mark's edge to the printer's dots.
constexpr double Margin = 18 + 1;

constexpr int FirstPageObject = 7;
constexpr int ObjectsPerPage = 2;

struct Sheet {
    const char* mediaBox;
    double width;
    double height;
};

Sheet sheetOf(PaperSize paper) {
    if (paper == PaperSize::A4) return {"[0 0 595.276 841.89]", 595.276, 841.89};
    return {"[0 0 612 792]", 612, 792};
}

void appendNumber(std::string& out, double value) {
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    out.append(digits, end.ptr);
}

void appendTenths(std::string& out, long tenths) {
    if (tenths < 0) out += '-';
    const long magnitude = tenths < 0 ? -tenths : tenths;
    out += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) out += '.' + std::to_string(magnitude % 10);
}

// The grid's place on the sheet, as the matrix that takes the grid's
// points (from its lower left corner) to the sheet's.
std::string placement(const Sheet& sheet, PrinterPaper paper) {
    double scale = 1;
    double x = (sheet.width - GridWidth) / 2;
    double y = (sheet.height - GridHeight) / 2;
    if (paper == PrinterPaper::Plain) {
        const double inkWidth = InkRight - InkLeft;
        const double inkHeight = InkTop - InkBottom;
        scale = std::min(
            {1.0, (sheet.width - 2 * Margin) / inkWidth, (sheet.height - 2 * Margin) / inkHeight});
        x = (sheet.width - scale * inkWidth) / 2 - scale * InkLeft;
        y = (sheet.height - scale * inkHeight) / 2 - scale * InkBottom;
    }
    std::string matrix;
    for (double value : {scale, 0.0, 0.0, scale, x, y}) {
        appendNumber(matrix, value);
        matrix += ' ';
    }
    return matrix + "cm\n";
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

// The text state of a page's content as it is written, so that only what
// changes from one run to the next is set again.
class TextState {
  public:
    explicit TextState(std::string& out) : out_(out) {}

    void draw(const Run& run, long x, long baseline) {
        const int font = run.face.italics ? 2 : 1;
        const int size = run.face.doubleHeight ? 2 * FontSize : FontSize;
        if (font != font_ || size != size_)
            out_ += "/F" + std::to_string(font) + ' ' + std::to_string(size) + " Tf\n";
        font_ = font;
        size_ = size;
        // A double-width letter is twice as wide, a double-height one is
        // drawn in twice the size and kept to its cell's width.
        const int scaling = (run.face.doubleWidth ? 200 : 100) / (run.face.doubleHeight ? 2 : 1);
        if (scaling != scaling_) out_ += std::to_string(scaling) + " Tz\n";
        scaling_ = scaling;
        appendTenths(out_, x - x_);
        out_ += ' ';
        appendTenths(out_, baseline - y_);
        out_ += " Td(";
        x_ = x;
        y_ = baseline;
        for (char byte : run.bytes) {
            if (byte == '(' || byte == ')' || byte == '\\') out_ += '\\';
            out_ += byte;
        }
        out_ += ")Tj\n";
    }

  private:
    std::string& out_;
    int font_ = 0;
    int size_ = 0;
    int scaling_ = 100;
    long x_ = 0;
    long y_ = 0;
};

// The page's content: its text, then the rules under underlined runs.
void drawContent(const PrintedPage& page, std::string& out) {
    std::string rules;
    out += "BT\n";
    TextState text(out);
    for (int line = 1; line <= PrintedPage::LineCount; ++line) {
        const long baseline = (PrintedPage::LineCount - line) * LineHeight + BaselineRise;
        for (const Run& run : runsOf(page, line)) {
            const long x = (run.column - 1) * CellWidth;
            text.draw(run, x, baseline);
            if (!run.face.underline) continue;
            for (long value : {x, baseline - UnderlineTop - UnderlineThickness,
                               run.columns * CellWidth, UnderlineThickness}) {
                appendTenths(rules, value);
                rules += ' ';
            }
            rules += "re\n";
        }
    }
    out += "ET\n";
    if (!rules.empty()) out += rules + "f\n";
}

std::string objectHead(std::size_t number) {
    return std::to_string(number) + " 0 obj\n";
}

constexpr const char* EndObject = "\nendobj\n";

// The objects before the pages: 1 the catalogue, 3 and 4 the faces, 5 the
// pages' resources, 6 the document's information; 2, the page tree, comes
// last, once its pages are known.
const char* const HeadObjects[] = {
    "<</Type/Catalog/Pages 2 0 R>>",
    nullptr,
    "<</Type/Font/Subtype/Type1/BaseFont/Courier/Encoding/WinAnsiEncoding>>",
    "<</Type/Font/Subtype/Type1/BaseFont/Courier-Oblique/Encoding/WinAnsiEncoding>>",
    "<</Font<</F1 3 0 R/F2 4 0 R>>>>",
    "<</Creator(Brevane)/Producer(Brevane)>>",
};

// The document up to its first page, and where each of its objects starts
// (object 2's place held for it).
std::string documentHead(std::vector<std::uint64_t>& offsets) {
    std::string head = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    offsets.clear();
    for (std::size_t i = 0; i < std::size(HeadObjects); ++i) {
        offsets.push_back(head.size());
        if (HeadObjects[i] != nullptr) head += objectHead(i + 1) + HeadObjects[i] + EndObject;
    }
    return head;
}

std::string xrefEntry(std::uint64_t offset) {
    std::string entry = std::to_string(offset);
    return std::string(10 - std::min<std::size_t>(entry.size(), 10), '0') + entry + " 00000 n \n";
}

} // namespace

struct PdfWriter::Deflater {
    Deflater() { ok = deflateInit(&stream, Z_BEST_COMPRESSION) == Z_OK; }
    ~Deflater() {
        if (ok) deflateEnd(&stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // The data, compressed whole; false when zlib failed.
    bool compress(const std::string& data, std::string& out) {
        if (!ok || deflateReset(&stream) != Z_OK) return false;
        out.resize(deflateBound(&stream, data.size()));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return false;
        out.resize(stream.total_out);
        return true;
    }

    z_stream stream{};
    bool ok = false;
};

PdfWriter::PdfWriter(PaperSize paper, Sink sink)
    : paper_(paper), sink_(std::move(sink)), deflater_(std::make_unique<Deflater>()) {}

PdfWriter::~PdfWriter() = default;

void PdfWriter::startOver() {
    written_ = 0;
    pageSizes_.clear();
    failed_ = false;
}

bool PdfWriter::put(const std::string& bytes) {
    if (failed_ || !sink_(bytes)) failed_ = true;
    written_ += bytes.size();
    return !failed_;
}

std::string PdfWriter::pageObject(std::size_t index) const {
    const std::size_t number = FirstPageObject + ObjectsPerPage * index;
    return objectHead(number) + "<</Type/Page/Parent 2 0 R/MediaBox" + sheetOf(paper_).mediaBox +
           "/Resources 5 0 R/Contents " + std::to_string(number + 1) + " 0 R>>" + EndObject;
}

bool PdfWriter::add(const PrintedPage& page, PrinterPaper paper) {
    if (failed_) return false;
    std::vector<std::uint64_t> headOffsets;
    out_ = written_ == 0 ? documentHead(headOffsets) : std::string();
    const std::size_t pageStart = out_.size();
    content_ = placement(sheetOf(paper_), paper);
    drawContent(page, content_);
    std::string compressed;
    if (!deflater_->compress(content_, compressed)) {
        failed_ = true;
        return false;
    }
    out_ += pageObject(pageSizes_.size());
    out_ += objectHead(FirstPageObject + ObjectsPerPage * pageSizes_.size() + 1) + "<</Length " +
            std::to_string(compressed.size()) + "/Filter/FlateDecode>>\nstream\n";
    out_ += compressed;
    out_ += "\nendstream";
    out_ += EndObject;
    pageSizes_.push_back(static_cast<std::uint32_t>(out_.size() - pageStart));
    return put(out_);
}

bool PdfWriter::finish() {
    if (failed_) return false;
    std::vector<std::uint64_t> headOffsets;
    const std::string head = documentHead(headOffsets);
    if (pageSizes_.empty() && !put(head)) return false;
    std::uint64_t offset = head.size();
    // The page tree and the table, a piece at a time, so that a long
    // document needs no more memory for them than a short one.
    constexpr std::size_t Piece = 8 * 1024;
    headOffsets[1] = written_;
    out_ = objectHead(2) + "<</Type/Pages/Count " + std::to_string(pageSizes_.size()) + "/Kids[";
    for (std::size_t i = 0; i < pageSizes_.size(); ++i) {
        out_ += std::to_string(FirstPageObject + ObjectsPerPage * i) + " 0 R ";
        if (out_.size() >= Piece && !put(std::exchange(out_, {}))) return false;
    }
    out_ += "]>>";
    out_ += EndObject;
    const std::uint64_t table = written_ + out_.size();
    const std::size_t objects = FirstPageObject + ObjectsPerPage * pageSizes_.size();
    out_ += "xref\n0 " + std::to_string(objects) + "\n0000000000 65535 f \n";
    for (std::uint64_t headOffset : headOffsets)
        out_ += xrefEntry(headOffset);
    for (std::size_t i = 0; i < pageSizes_.size(); ++i) {
        out_ += xrefEntry(offset) + xrefEntry(offset + pageObject(i).size());
        offset += pageSizes_[i];
        if (out_.size() >= Piece && !put(std::exchange(out_, {}))) return false;
    }
    out_ += "trailer\n<</Size " + std::to_string(objects) +
            "/Root 1 0 R/Info 6 0 R>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return put(std::exchange(out_, {}));
}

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

} // namespace brevane
