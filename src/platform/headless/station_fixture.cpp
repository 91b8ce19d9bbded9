/*
 * Holds the contents of a small data directory as string constants and writes them out as files.
 * One table pairs each file name with its content; both the accessor and the writer use it, so a
 * file added there reaches both. The data is made to agree with the random keys, which type the
 * traffic file's name and a call sign found in it.
 */
#include "station_fixture.h"

#include <array>
#include <fstream>

namespace brevane {

namespace {

// The saved path is empty, so saved MARSgrams and the print file lie in
// the data directory beside MARSGRAM.DAT.
constexpr std::string_view Configuration =
    "\"NNN0XYZ\",\"JOHN OPERATOR\",\"1 MAIN ST\",\"\",\"SAN DIEGO\",\"CA\",\"92140\","
    "\"555-1234\",\"PST\",1,\"\",\"REGION HQ\",\"LINE 2\",\"LINE 3\",\"\",7,14,79,31,47,63,30,1"
    "\r\n";

// A single record: thirteen quoted strings, then four bare numbers.
constexpr std::string_view PrinterDefinition =
    "\"x1\",\"x0\",\"4\",\"5\",\"W1\",\"W0\",\"-1\",\"-0\",\"w1\",\"w0\",\"1\",\"R\",\"@\","
    "3,12,66,-1\r\n";

// The two messages differ on purpose-relevant points: the first has a BT before UNCLAS, an empty
// line within its text and a closing NNNN, and the second has none of these. ARL 46 ends a line in
// digit form, while NMAT ONE begins a line in word form, so both positions and both spellings
// occur.
constexpr std::string_view Traffic = "ZCZC AB123\r\n"
                                     "DE ABCD034\r\n"
                                     "R 221430Z DEC 26\r\n"
                                     "FM SGT JOHN Q DOE FORT BRAGG NC/AAA1BBB\r\n"
                                     "TO M/M JOHN DOE\r\n"
                                     "12 ELM ST\r\n"
                                     "SPRINGFIELD IL 62701\r\n"
                                     "217-555-1234\r\n"
                                     "BT\r\n"
                                     "UNCLAS\r\n"
                                     "HELLO MOM ALL IS WELL ARL 46\r\n"
                                     "\r\n"
                                     "LOVE JOHN\r\n"
                                     "BT\r\n"
                                     "NNNN\r\n"
                                     "ZCZC AB125\r\n"
                                     "DE ABCD035\r\n"
                                     "R 231000Z DEC 26\r\n"
                                     "FM PVT JOE SMITH SAN DIEGO CA/NNN0MSD\r\n"
                                     "TO JANE SMITH\r\n"
                                     "4 OAK AVE\r\n"
                                     "DENVER CO 80202-1234\r\n"
                                     "303-555-0101\r\n"
                                     "UNCLAS\r\n"
                                     "NMAT ONE PVT JOE SMITH 123-45-6789\r\n"
                                     "PLT 1234 A CO 1 RTBN MCRD SAN DIEGO CA 92140-5121\r\n"
                                     "BT\r\n";

// One record of 22 quoted fields: twelve for the heading and addresses, then ten for the text.
// Unused text fields stay as empty strings to keep the count, and the quotes let a comma stand
// inside a field, as in the first text line.
constexpr std::string_view Saved =
    "\"221430Z DEC 26\",\"1430 22 DEC 26 PST\",\"SGT JOHN DOE\",\"FORT LEONARD WOOD\","
    "\"MISSOURI\",\"NNN0ABC BOSTON\",\"MARY DOE\",\"12 ELM ST\",\"\",\"SPRINGFIELD\","
    "\"12345-6789\",\"(619) 555-1234\",\"HELLO MOM, ALL IS WELL\",\"LOVE, JOHN\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// Two records in the same 22-field layout as the saved message, each ended by CR LF. Each has one
// line of text followed by nine empty fields.
constexpr std::string_view PrintFile =
    "\"221430Z DEC 26\",\"1430 22 DEC 26 PST\",\"SGT JOHN DOE\",\"FORT LEONARD WOOD\","
    "\"MISSOURI\",\"NNN0ABC BOSTON\",\"MARY DOE\",\"12 ELM ST\",\"\",\"SPRINGFIELD\","
    "\"12345-6789\",\"(619) 555-1234\",\"HELLO MOM\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""
    "\r\n"
    "\"231000Z DEC 26\",\"1000 23 DEC 26 PST\",\"PVT JOE SMITH\",\"SAN DIEGO,\","
    "\"CALIFORNIA\",\"NNN0MSD SCA\",\"JANE SMITH\",\"4 OAK AVE\",\"\",\"DENVER\","
    "\"80202-1234\",\"303-555-0101\",\"ARRIVED SAFELY\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\"\r\n";

// The array takes its size from this list. Its entries are views of string literals, which last as
// long as the program.
constexpr auto Files = std::to_array<FixtureFile>({
    {FixtureConfiguration, Configuration},
    {FixturePrinterDefinition, PrinterDefinition},
    {FixtureTraffic, Traffic},
    {FixtureSaved, Saved},
    {FixturePrintFile, PrintFile},
});

} // namespace

// The span refers to the static table, so callers may keep it without copying.
std::span<const FixtureFile> stationFixture() {
    return Files;
}

// The directory has to exist beforehand, since opening an output stream creates a file but no
// directories.
void writeStationFixture(const std::filesystem::path& directory) {
    for (const FixtureFile& file : Files) {
        // Binary mode writes the CR LF pairs unchanged; in text mode Windows would turn each LF
        // into another CR LF. Truncation removes the tail of a longer file left by an earlier run.
        std::ofstream out(directory / file.name, std::ios::binary | std::ios::trunc);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
    }
}

} // namespace brevane
