#pragma once
#include <optional>
#include <string>
#include <vector>

#include "screen/ui.h"
#include "station_log.h"

namespace brevane {

// The station log on the screen, newest entry first, one a row, with the
// MARSgrams printed, saved and appended this month and the month before
// under it. The operator scrolls it as any long list and takes an entry's
// MARSgram with Enter.
class StationLogScreen {
  public:
    StationLogScreen(Ui& ui, StationLog& log) : ui_(ui), log_(log) {}

    // The entry chosen with Enter, or nothing on Esc.
    std::optional<LogEntry> choose();

  private:
    Ui& ui_;
    StationLog& log_;
};

// An entry's row: the date without its zone, the action, the traffic
// number and date-time group, the addressee and the file or printer.
std::string logRow(const LogEntry& entry);
// The titles of those columns.
std::string logHeading();
// The counts of a month ("JAN 27: 3 printed, 1 saved, 2 appended").
std::string monthCountsLine(int month, const MonthCounts& counts);

} // namespace brevane
