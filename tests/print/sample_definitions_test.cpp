// The sample printer definitions that come with the program, read the way
// the print menu reads the one in the station's directory.
#include <gtest/gtest.h>

#include "epson_codes.h"
#include "print/printer_definition.h"
#include "support/temp_directory.h"

namespace brevane {
namespace {

const std::filesystem::path Samples = BREVANE_SAMPLES_DIR;

PrinterDefinition loaded(const std::string& name) {
    PrinterDefinition definition;
    EXPECT_EQ(readPrinterDefinitionFile(Samples, name, definition), 0) << name;
    EXPECT_TRUE(definition.isLoaded()) << name << " was not read to its end";
    // Stored as the code editor would write it, so a copy the operator
    // changes there keeps its form.
    EXPECT_EQ(testing::readBytes(Samples / name), printerDefinitionLine(definition) + "\r\n")
        << name;
    return definition;
}

TEST(SamplePrinters, LoadWithFormCounts) {
    const PrinterDefinition codes = loaded("DEFPRNTR.PTR");
    const PrinterDefinition plain = loaded("PLAIN.PTR");
    const PrinterDefinition expected = testing::epsonCodes();
    for (PrinterCodeField code : PrinterCodeFields) {
        EXPECT_EQ(codes.*code, expected.*code);
        EXPECT_EQ(plain.*code, "");
    }
    for (PrinterNumberField count : PrinterNumberFields)
        EXPECT_EQ(plain.*count, codes.*count);
    for (int lines : {codes.linesPlainAddress, codes.linesFormAddress, codes.linesFormText}) {
        EXPECT_GE(lines, 0);
        EXPECT_LE(lines, 66);
    }
}

} // namespace
} // namespace brevane
