#pragma once
#include "record/marsgram.h"
#include "screen/ui.h"

namespace brevane {

// F1 makes the MARSgram an NMAT ONE, F2 a TEXT MARSgram, at whatever point
// the program waits for a key, once armed after the phone number. Either
// redraws the information screen, puts the cursor back and beeps; the key
// is consumed and the interrupted step goes on.
class FunctionKeys {
  public:
    FunctionKeys(Ui& ui, SharedState& state, Marsgram& marsgram, Speaker& speaker);

    void arm() { armed_ = true; }
    void disarm() { armed_ = false; }
    bool armed() const { return armed_; }

    // The hook of the wait for a key: true when the key was F1 or F2 and
    // has been acted on.
    bool take(const Key& key);

  private:
    Ui& ui_;
    SharedState& state_;
    Marsgram& marsgram_;
    Speaker& speaker_;
    bool armed_ = false;
};

} // namespace brevane
