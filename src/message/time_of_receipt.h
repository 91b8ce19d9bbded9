#pragma once
#include <string>
#include <string_view>

#include "configuration/configuration.h"
#include "platform/interfaces.h"
#include "screen/field_input.h"
#include "screen/shared_state.h"

namespace brevane {

// Hours to add to local time in the zone to get GMT (0 for an unknown zone).
int hoursToGmt(std::string_view zone);
// "HHMM DD MON YY ZONE" in local time, the day with a leading zero.
std::string localTimeOfReceipt(const DateTime& now, std::string_view zone);
// The same converted to GMT, the day padded with a blank, zone "GMT".
std::string gmtTimeOfReceipt(const DateTime& now, std::string_view zone);

// The time of receipt of a MARSgram: from the clock in local time (mode 1)
// or GMT (mode 2), or typed by the operator (mode 3).
class TimeOfReceipt {
  public:
    TimeOfReceipt(Clock& clock, FieldInput& input, SharedState& state, const Configuration& config)
        : clock_(clock), input_(input), state_(state), config_(config) {}

    // The TOR text (empty after Esc or a rejected typed time); sets
    // inputValid (1 when the text is to be used) and escapePressed.
    std::string computeTimeOfReceipt(int mode);

  private:
    Clock& clock_;
    FieldInput& input_;
    SharedState& state_;
    const Configuration& config_;
};

} // namespace brevane
