/*
 * Prints a traffic file's messages as rows of tab-separated fields, each with a mark that joins
 * its repeat state to what the station log says. stationLogMarks reads the log once and returns a
 * lookup, which printMessageList calls for each row. Failures to read the traffic file end in
 * refuse, which writes one line and gives the exit status.
 */
#include "message_listing.h"

#include <memory>

#include "command_line.h"
#include "configuration/configuration.h"
#include "files/file_errors.h"
#include "files/text_file.h"
#include "saved/station_log.h"
#include "traffic/traffic_file.h"

namespace brevane {

namespace {

// DeviceError, which printMessageList passes for a failed read, has no case of its own and gets
// the general wording.
std::string reason(int error) {
    switch (error) {
    case files::FileNotFound:
        return "no such file";
    case files::PathNotFound:
        return "no such directory";
    case files::PermissionDenied:
        return "permission denied";
    case files::AccessError:
        return "not a regular file";
    default:
        return "it cannot be read";
    }
}

int refuse(const std::string& fileName, int error, std::ostream& err) {
    err << "brevane: cannot read the traffic file \"" << escapedName(fileName)
        << "\": " << reason(error) << '\n';
    return 1;
}

} // namespace

MessageMarks stationLogMarks(const std::filesystem::path& stationDirectory) {
    // Without MARSGRAM.DAT the saved MARSgrams, and the log, are in the
    // station's directory itself.
    Configuration config;
    loadConfiguration(config, stationDirectory, TimeZoneTarget::StartUp);
    // Shared, so the index outlives this function and copies of the returned lookup use the same
    // one.
    auto index =
        std::make_shared<const StationLogIndex>(readStationLogIndex(stationDirectory, config));
    return [index](const std::string& number, const std::string& dtg) {
        return index->mark({number, dtg});
    };
}

int printMessageList(const std::string& fileName, const MessageMarks& marks, std::ostream& out,
                     std::ostream& err) {
    TrafficFile traffic;
    if (const int error = traffic.open(files::resolveName({}, fileName)); error != files::NoError)
        return refuse(fileName, error, err);
    // The repeats are known only once the whole file is read, so the rows
    // come in a second pass.
    const MessageList list(traffic.stream());
    // Building the list has read the stream to its end, so the file must be rewound before the
    // rows are read.
    if (list.failed() || !traffic.seek(0)) return refuse(fileName, files::DeviceError, err);
    const bool read = forEachRow(traffic, list, [&](const MessageRow& row) {
        // An empty marks function is allowed and leaves only the repeat to mark.
        const std::string logMark = marks ? marks(row.number, row.dtg) : std::string();
        // Escaping turns tabs and line ends inside a field into visible text, so each row has
        // exactly four tabs and one line end.
        out << escapedName(row.number) << '\t' << escapedName(row.dtg) << '\t'
            << escapedName(row.addressee) << '\t' << escapedName(row.city) << '\t'
            << escapedName(markText(row.repeat, logMark)) << '\n';
    });
    // Flushed first, so rows already written come out ahead of an error line from the second pass.
    out.flush();
    return read ? 0 : refuse(fileName, files::DeviceError, err);
}

} // namespace brevane
