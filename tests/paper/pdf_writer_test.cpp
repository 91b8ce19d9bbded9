#include "paper/pdf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <regex>
#include <sstream>

#include "paper/paper_printer.h"
#include "platform/code_page_437.h"
#include "print/address_side.h"
#include "print/printed_page_fixture.h"
#include "print/text_side.h"
#include "support/code_printer.h"
#include "support/pdf_reader.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

// A word as it stands on a printed page: where it starts, how many
// columns it fills, and whether its letters are twice as tall.
struct PlacedWord {
    int page;
    int line;
    int column;
    int columns;
    bool tall;
    std::string text;
    bool operator==(const PlacedWord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlacedWord& w) {
    return out << "page " << w.page << " line " << w.line << " column " << w.column << " ("
               << w.columns << (w.tall ? " tall" : "") << ") " << w.text;
}

// The words of the printed pages, read from their cells.
std::vector<PlacedWord> wordsOf(const std::vector<PrintedPage>& pages) {
    std::vector<PlacedWord> words;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (int line = 1; line <= PrintedPage::LineCount; ++line)
            for (int column = 1; column <= pages[p].width(line); ++column) {
                const PrintedCell& cell = pages[p].cell(line, column);
                const bool inWord = cell.character != U' ';
                if (inWord && (words.empty() || words.back().page != static_cast<int>(p) + 1 ||
                               words.back().line != line ||
                               words.back().column + words.back().columns != column))
                    words.push_back(
                        {static_cast<int>(p) + 1, line, column, 0, cell.face.doubleHeight, ""});
                if (!inWord) continue;
                ++words.back().columns;
                if (cell.character != PrintedCell::Covered)
                    words.back().text += static_cast<char>(cell.character);
            }
    return words;
}

// The words poppler finds on the sheets, placed back in lines and columns
// of a sheet with the 80 by 66 cells centred on it.
std::vector<PlacedWord> wordsRead(const std::string& boxes, double width, double height) {
    const double left = (width - 80 * 7.2) / 2;
    const double top = (height - 66 * 12.0) / 2;
    const std::regex word(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        const double xMin = std::stod(m[1]), yMin = std::stod(m[2]), xMax = std::stod(m[3]),
                     yMax = std::stod(m[4]);
        // The letters stand on a baseline 3 points above the line's foot and
        // reach less than 2 points below it.
        words.push_back({page, static_cast<int>(std::ceil((yMax - top - 1) / 12)),
                         static_cast<int>(std::lround((xMin - left) / 7.2)) + 1,
                         static_cast<int>(std::lround((xMax - xMin) / 7.2)), yMax - yMin > 12,
                         m[5]});
    }
    // In the order of the page's lines and columns, not poppler's reading order.
    std::ranges::sort(words, {},
                      [](const PlacedWord& w) { return std::tuple(w.page, w.line, w.column); });
    return words;
}

std::vector<PrintedPage> plainPaperPages(const testing::PrintedPageCase& page) {
    return testing::codePrinterPages(page.definition,
                                     testing::printed(page, printPlainAddressPage) +
                                         testing::printed(page, printPlainTextPage));
}

// The lines that hold text, each with its blanks run together: what a
// reader of the page sees, line after line.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) {
        std::istringstream words(line);
        std::string joined;
        for (std::string w; words >> w;)
            joined += (joined.empty() ? "" : " ") + w;
        if (!joined.empty()) lines.push_back(joined);
    }
    return lines;
}

// The document of the pages, as the writer hands it over.
std::string documentOf(const std::vector<PrintedPage>& pages, PaperSize paper,
                       PrinterPaper on = PrinterPaper::Form) {
    std::string bytes;
    PdfWriter writer(paper, [&](const std::string& piece) {
        bytes += piece;
        return true;
    });
    for (const PrintedPage& page : pages)
        EXPECT_TRUE(writer.add(page, on));
    EXPECT_EQ(writer.pageCount(), static_cast<int>(pages.size()));
    EXPECT_TRUE(writer.finish());
    return bytes;
}

class PdfWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string missing = testing::popplerMissing(); !missing.empty())
            GTEST_SKIP() << missing;
    }
    // The document of the pages, written to a file of the directory.
    std::filesystem::path written(const std::vector<PrintedPage>& pages, PaperSize paper,
                                  PrinterPaper on = PrinterPaper::Form) {
        directory_.write("pages.pdf", documentOf(pages, paper, on));
        return directory_ / "pages.pdf";
    }
    testing::TempDirectory directory_;
};

// The plain-paper MARSgram, with enlarged, tall, italic and underlined
// print, read back as a print system would read it, on the form's grid.
TEST_F(PdfWriterTest, PagesReadBackOnGrid) {
    struct Case {
        PaperSize paper;
        double width, height;
        const char* size;
    };
    for (const Case& sheet : {Case{PaperSize::Letter, 612, 792, "612 x 792 pts (letter)"},
                              Case{PaperSize::A4, 595.276, 841.89, "595.276 x 841.89 pts (A4)"}}) {
        SCOPED_TRACE(sheet.size);
        const std::vector<PrintedPage> pages = plainPaperPages(testing::fullCase());
        const std::filesystem::path file = written(pages, sheet.paper);
        const std::string info = testing::pdfTool("pdfinfo", "", file).value_or("");
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       " + std::string(sheet.size)), std::string::npos)
            << info;
        const std::string fonts = testing::pdfTool("pdffonts", "", file).value_or("");
        EXPECT_EQ(textLines(fonts).size(), 4u) << fonts; // two heading lines, two faces
        EXPECT_NE(fonts.find("\nCourier "), std::string::npos) << fonts;
        EXPECT_NE(fonts.find("\nCourier-Oblique "), std::string::npos) << fonts;
        const std::string boxes = testing::pdfTool("pdftotext", "-bbox", file).value_or("");
        EXPECT_EQ(wordsRead(boxes, sheet.width, sheet.height), wordsOf(pages));
        const std::string layout = testing::pdfTool("pdftotext", "-layout", file).value_or("");
        std::string printedText;
        for (const PrintedPage& page : pages)
            for (int line = 1; line <= PrintedPage::LineCount; ++line)
                for (char32_t c : page.text(line) + U"\n")
                    printedText += static_cast<char>(c);
        EXPECT_EQ(textLines(layout), textLines(printedText));
    }
}

// The characters 128-255 of the printer's code page that the fonts draw
// are those of code page 1252, as the C library's converter has it; the
// others print as '?'.
TEST(PdfWriter, FontBytesAsCodePage1252) {
    iconv_t converter = iconv_open("CP1252", "UTF-32LE");
    if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1252 converter here";
    for (int code = 128; code < 256; ++code) {
        char32_t in[1] = {codePage437[code]};
        char out[4] = {'?'};
        char* inPointer = reinterpret_cast<char*>(in);
        char* outPointer = out;
        std::size_t inLeft = sizeof in, outLeft = sizeof out;
        if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
            static_cast<std::size_t>(-1))
            out[0] = '?';
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(pdfFontByte(codePage437[code]), out[0]) << "code " << code;
    }
    iconv_close(converter);
}

TEST_F(PdfWriterTest, CodePageReadBack) {
    PaperPrinter printer;
    printer.feed("caf\x82 \x9f \xcd\xcd \xe1\xf8");
    printer.endJob();
    const std::filesystem::path file = written(printer.takePages(), PaperSize::Letter);
    EXPECT_EQ(textLines(testing::pdfTool("pdftotext", "-layout", file).value_or("")),
              std::vector<std::string>{"café ƒ ?? ß°"});
}

// Each page reaches the sink as it is added, in a few hundred bytes, and a
// long document is as sound as a short one.
TEST_F(PdfWriterTest, PagesGoOutAsTheyEnd) {
    const std::vector<PrintedPage> pages = plainPaperPages(testing::fullCase());
    std::vector<std::size_t> pieces;
    std::string bytes;
    PdfWriter writer(PaperSize::Letter, [&](const std::string& piece) {
        pieces.push_back(piece.size());
        bytes += piece;
        return true;
    });
    constexpr int PageCount = 2000;
    for (int i = 0; i < PageCount; ++i) {
        ASSERT_TRUE(writer.add(pages[static_cast<std::size_t>(i) % 2], PrinterPaper::Plain));
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(i) + 1);
    }
    // The head comes with the first page; the others are the page alone.
    EXPECT_LT(pieces[1], 1500u);
    EXPECT_LT(pieces[2], 1500u);
    ASSERT_TRUE(writer.finish());
    EXPECT_LT(bytes.size() / PageCount, 1000u);
    directory_.write("long.pdf", bytes);
    EXPECT_NE(testing::pdfTool("pdfinfo", "", directory_ / "long.pdf")
                  .value_or("")
                  .find("Pages:           2000\n"),
              std::string::npos);
}

// A writer started over writes each new document as a new writer would,
// also after one whose sink refused bytes.
TEST(PdfWriter, StartOverIsAFreshDocument) {
    const std::vector<PrintedPage> pages = plainPaperPages(testing::fullCase());
    const std::string fresh = documentOf({pages[1]}, PaperSize::Letter);
    std::string bytes;
    bool refuse = true;
    PdfWriter writer(PaperSize::Letter, [&](const std::string& piece) {
        bytes += piece;
        return !refuse;
    });
    EXPECT_FALSE(writer.add(pages[0], PrinterPaper::Form));
    for (int document = 0; document < 2; ++document) {
        refuse = false;
        bytes.clear();
        writer.startOver();
        ASSERT_TRUE(writer.add(pages[1], PrinterPaper::Form));
        ASSERT_TRUE(writer.finish());
        EXPECT_EQ(bytes, fresh) << "document " << document;
    }
}

// Once the sink refuses bytes, nothing more is handed to it.
TEST(PdfWriter, StopsAtRefusedBytes) {
    const std::vector<PrintedPage> pages = plainPaperPages(testing::fullCase());
    int calls = 0;
    PdfWriter writer(PaperSize::A4, [&](const std::string&) { return ++calls < 2; });
    EXPECT_TRUE(writer.add(pages[0], PrinterPaper::Form));
    EXPECT_FALSE(writer.add(pages[1], PrinterPaper::Form));
    EXPECT_FALSE(writer.add(pages[0], PrinterPaper::Form));
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(calls, 2);
}

// How far the ink of each page of the document stays from the sheet's
// edges, in points: the pages rendered by poppler at 144 dots to the inch,
// every dot that is not white counted.
struct InkMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<InkMargins> inkMargins(const std::filesystem::path& pdf) {
    constexpr double DotsPerPoint = 2;
    const std::filesystem::path root = pdf.parent_path() / "ink";
    const std::string command =
        "pdftoppm -r 144 -gray '" + pdf.string() + "' '" + root.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::filesystem::path> images;
    for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path()))
        if (entry.path().extension() == ".pgm") images.push_back(entry.path());
    std::ranges::sort(images);
    std::vector<InkMargins> margins;
    for (const std::filesystem::path& image : images) {
        std::ifstream in(image, std::ios::binary);
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        std::vector<unsigned char> dots(static_cast<std::size_t>(width) * height);
        in.read(reinterpret_cast<char*>(dots.data()), static_cast<std::streamsize>(dots.size()));
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (dots[static_cast<std::size_t>(y) * width + x] < maximum) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        margins.push_back({left / DotsPerPoint, top / DotsPerPoint,
                           (width - 1 - right) / DotsPerPoint,
                           (height - 1 - bottom) / DotsPerPoint});
        std::filesystem::remove(image);
    }
    return margins;
}

// A page with marks as far out as marks go: tall, double-width, italic and
// underlined letters that reach up, down and right in the first and last
// lines and columns.
PrintedPage pageToTheEdges() {
    PrintedPage page;
    const Face widest{
        .italics = true, .doubleWidth = true, .underline = true, .doubleHeight = true};
    const std::u32string letters = U"\u00c5gW|";
    for (int column = 1; column < PrintedPage::ColumnCount; column += 2) {
        const char32_t letter = letters[static_cast<std::size_t>(column / 2) % letters.size()];
        page.print(1, column, letter, widest);
        page.print(PrintedPage::LineCount, column, letter, widest);
    }
    for (int line = 2; line < PrintedPage::LineCount; ++line) {
        page.print(line, 1, U'W', widest);
        page.print(line, PrintedPage::ColumnCount - 1, U'\u00c5', widest);
    }
    return page;
}

// On plain paper every mark stays at least a quarter inch inside each edge
// of the sheet, Letter and A4, the MARSgram's own pages and a page marked
// to its edges alike; on the form the grid keeps its place and size, and
// such a page's marks come closer to the edges.
TEST_F(PdfWriterTest, PlainInsideMargins) {
    std::vector<PrintedPage> pages = plainPaperPages(testing::fullCase());
    pages.push_back(pageToTheEdges());
    for (const PaperSize paper : {PaperSize::Letter, PaperSize::A4}) {
        SCOPED_TRACE(paper == PaperSize::A4 ? "A4" : "Letter");
        const std::vector<InkMargins> plain =
            inkMargins(written(pages, paper, PrinterPaper::Plain));
        ASSERT_EQ(plain.size(), pages.size());
        for (std::size_t p = 0; p < plain.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_GE(plain[p].left, 18);
            EXPECT_GE(plain[p].top, 18);
            EXPECT_GE(plain[p].right, 18);
            EXPECT_GE(plain[p].bottom, 18);
        }
        // Scaled no more than it takes: the widest page comes near the
        // margin on the side that sets the scale.
        const InkMargins edges = plain.back();
        EXPECT_LT(std::min({edges.left, edges.right, edges.top, edges.bottom}), 22);
        const std::vector<InkMargins> form = inkMargins(written(pages, paper, PrinterPaper::Form));
        EXPECT_LT(
            std::min({form.back().left, form.back().top, form.back().right, form.back().bottom}),
            18);
    }
}

} // namespace
} // namespace brevane
