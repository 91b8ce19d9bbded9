/*
 * Checks how a printer definition goes between its one-line file and memory. The parser and the
 * writer are tested against the same sample line, then the parser against damaged content. The
 * fixture tests load files from a temporary directory and look at the definition, the current file
 * name and the warning on the screen. A definition counts as loaded only when the last field of
 * the line, the flag, was read and is not zero.
 */
#include "print/printer_definition.h"

#include <gtest/gtest.h>

#include "epson_codes.h"
#include "files/quoted_fields.h"
#include "support/headless_ui.h"
#include "support/program_run.h"
#include "support/temp_directory.h"
#include "text/text_positions.h"

namespace brevane {
namespace {

using namespace std::string_literals;

// An Epson-style definition: escape sequences, a NUL, a comma and a line
// end inside codes, which the quotes must keep.
PrinterDefinition epson() {
    PrinterDefinition d = testing::epsonCodes();
    d.letterQualityOn = "\x1bx\x01";
    // The s suffix keeps the NUL; a plain literal would end the string before it.
    d.letterQualityOff = "\x1bx\0"s;
    d.vertEnlargedOn = ",\r\n";
    d.vertEnlargedOff = "";
    d.linesPlainAddress = 3;
    d.linesFormAddress = 12;
    d.linesFormText = 66;
    return d;
}

// Seventeen fields: 13 quoted codes, three line counts and the loaded flag. Literals are split
// where a digit follows an escape, which would otherwise swallow it. The s suffix covers the whole
// joined literal, so the NUL in the second code does not cut it short.
const std::string EpsonFile = "\"\x1bx\x01\",\"\x1bx\0\",\"\x1b"
                              "4\",\"\x1b"
                              "5\",\"\x1bW1\","s
                              "\"\x1bW0\",\"\x1b-1\",\"\x1b-0\",\",\r\n\",\"\",\"\x1b\x19"
                              "1\","
                              "\"\x1b\x19R\",\"\x1b@\",3,12,66,-1\r\n";

TEST(PrinterFile, ReadsTheWholeLine) {
    PrinterDefinition read;
    EXPECT_EQ(parsePrinterDefinition(EpsonFile, read), PrinterDefinitionFieldCount);
    PrinterDefinition expected = epson();
    expected.definitionLoaded = DefinitionLoaded;
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(read.isLoaded());
}

TEST(PrinterFile, WritesTheLineItReads) {
    EXPECT_EQ(printerDefinitionLine(epson()) + "\r\n", EpsonFile);
    // Every byte but the double quote, which cannot be stored, survives.
    PrinterDefinition all;
    // 13 codes of up to 20 bytes have room for 260, enough for all 256 values; the last code gets
    // 16. The quote uses up its turn without being stored, so the second code holds 19.
    int byte = 0;
    for (PrinterCodeField code : PrinterCodeFields)
        for (int i = 0; i < 20 && byte < 256; ++i, ++byte)
            if (byte != '"') all.*code += static_cast<char>(byte);
    all.linesFormText = 7;
    PrinterDefinition back;
    // The line is parsed without a line end here, and the last field is still read.
    EXPECT_EQ(parsePrinterDefinition(printerDefinitionLine(all), back),
              PrinterDefinitionFieldCount);
    // The writer stores the flag as loaded even though this definition was never marked so, hence
    // the change before comparing.
    all.definitionLoaded = DefinitionLoaded;
    EXPECT_EQ(back, all);
}

TEST(PrinterFile, DamagedFiles) {
    struct Case {
        const char* name;
        std::string content;
        int fieldsRead;
        bool loaded;
    };
    const std::string codes = "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\",\"K\","
                              "\"L\",\"M\"";
    // The count returned is of fields found, not of valid ones: X in place of a number still
    // counts, and the definition still loads. With 16 fields the flag is missing and it does not.
    // A comma inside quotes belongs to the code, so the last two cases give one field each.
    const Case cases[] = {
        {"empty file", "", 0, false},
        {"codes only", codes + "\r\n", 13, false},
        {"no loaded flag", codes + ",1,2,3\r\n", 16, false},
        {"line feed alone as line end", codes + ",1,2,3,-1\n", 17, true},
        {"loaded flag stored as 0", codes + ",1,2,3,0\r\n", 17, false},
        {"text where a count belongs", codes + ",X,2,3,-1\r\n", 17, true},
        {"text after a closing quote is dropped", "\"A,\"B\r\n", 1, false},
        {"an unclosed quote runs to the end", "\"A,1,2", 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PrinterDefinition read;
        EXPECT_EQ(parsePrinterDefinition(test.content, read), test.fieldsRead);
        EXPECT_EQ(read.isLoaded(), test.loaded);
    }
}

class PrinterLoad : public ::testing::Test {
  protected:
    // The text of the warning window the operator saw last.
    std::string warningText() const {
        if (ui.headless.screensAtPauses().empty()) return "";
        const ScreenImage& screen = ui.headless.screensAtPauses().back();
        // The message stands on the row below the title, so the search stops one row early to keep
        // r + 1 on the screen.
        for (int r = 1; r < ScreenRows; ++r) {
            if (textRow(screen, r).find("[ Warning! ]") == std::string::npos) continue;
            std::string inside;
            for (char c : textRow(screen, r + 1))
                if (c >= ' ' && c <= '~') inside += c; // the frame is line drawing
            return text::trimRight(text::trimLeft(inside));
        }
        return "";
    }

    // The order matters, as members are built from top to bottom: path needs the directory, and
    // file is given the path, the definition and the screen.
    testing::TempDirectory directory;
    std::filesystem::path path = directory.path();
    HeadlessUi ui;
    PrinterDefinition definition;
    PrinterDefinitionFile file{definition, path, ui.state, ui.ui.messages};
};

TEST_F(PrinterLoad, LoadsTheDefaultFile) {
    directory.write("DEFPRNTR.PTR", EpsonFile);
    file.loadPrinterDefinition();
    EXPECT_EQ(file.printerFileName(), "DEFPRNTR.PTR");
    EXPECT_EQ(ui.state.currentFileName, "DEFPRNTR.PTR");
    EXPECT_TRUE(definition.isLoaded());
    EXPECT_EQ(definition.resetPrinter, "\x1b@");
    EXPECT_TRUE(ui.headless.screensAtPauses().empty()) << "no warning";
}

TEST_F(PrinterLoad, MissingFileKeepsCodes) {
    // A mark to show that a failed load leaves the codes in memory alone.
    definition.italicsOn = "KEPT";
    file.loadPrinterDefinition();
    EXPECT_EQ(warningText(), "File DEFPRNTR.PTR not found!");
    EXPECT_EQ(definition.italicsOn, "KEPT");
    EXPECT_FALSE(definition.isLoaded());
}

TEST_F(PrinterLoad, ShortFileReportedRetried) {
    // The cut leaves the 13 codes; with the counts added back, only the flag is missing. What was
    // read before the end stays in the definition, but it does not count as loaded.
    const std::string codes = EpsonFile.substr(0, EpsonFile.find(",3,12,66"));
    directory.write("DEFPRNTR.PTR", codes + ",3,12,66\r\n");
    file.loadPrinterDefinition();
    EXPECT_EQ(warningText(), "Error  62 opening file DEFPRNTR.PTR");
    EXPECT_EQ(definition.resetPrinter, "\x1b@");
    EXPECT_EQ(definition.linesFormText, 66);
    EXPECT_FALSE(definition.isLoaded());

    directory.write("DEFPRNTR.PTR", EpsonFile);
    file.loadPrinterDefinition();
    EXPECT_TRUE(definition.isLoaded());
}

TEST_F(PrinterLoad, NameKeptAsTyped) {
    directory.write("EPSON.PTR", EpsonFile);
    // Finds no file under the default name, so the flag is raised by hand below to show that
    // choosing a new name drops it.
    file.loadPrinterDefinition();
    definition.definitionLoaded = DefinitionLoaded;
    file.setPrinterFileName("epson");
    // The extension is added in capitals while the typed letters keep their case.
    EXPECT_EQ(file.printerFileName(), "epson.PTR");
    EXPECT_FALSE(definition.isLoaded());
    // Names ignore letter case, as they did on the station's machine.
    file.loadPrinterDefinition();
    EXPECT_EQ(ui.state.currentFileName, "epson.PTR");
    EXPECT_TRUE(definition.isLoaded());
    EXPECT_EQ(definition.linesFormAddress, 12);
}

} // namespace
} // namespace brevane
