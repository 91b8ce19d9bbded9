#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "traffic/message_list.h"

namespace brevane {

// brevane --list: the messages of the traffic file (its name found as the
// file run finds it, in the current directory), one line each on out with
// the number, date-time group, addressee, city and mark apart by tabs, each
// field's control characters escaped. Returns 0; or 1, with one line on err
// and nothing on out, when the file cannot be read.
// The marks of the station log of the station's directory, where its
// MARSGRAM.DAT names the saved MARSgrams' directory; none when there is no
// log.
MessageMarks stationLogMarks(const std::filesystem::path& stationDirectory);

int printMessageList(const std::string& fileName, const MessageMarks& marks, std::ostream& out,
                     std::ostream& err);

} // namespace brevane
