#pragma once
#include <string>

#include "finishing_sequence.h"
#include "function_keys.h"
#include "record/marsgram.h"
#include "message/text_window.h"
#include "message/time_of_receipt.h"
#include "screen/ui.h"

namespace brevane {

// A TEXT or NMAT ONE MARSgram typed field by field, then reviewed item by
// item until the operator answers 0 and the finishing sequence takes over.
// Esc at any question goes back to the main menu, keeping what was typed.
class KeyboardRun {
  public:
    KeyboardRun(Ui& ui, SharedState& state, const Configuration& config, Marsgram& marsgram,
                TimeOfReceipt& tor, TextWindow& textWindow, FunctionKeys& functionKeys,
                FinishingSequence& finishing)
        : ui_(ui), state_(state), config_(config), m_(marsgram), tor_(tor), textWindow_(textWindow),
          functionKeys_(functionKeys), finishing_(finishing) {}

    // The first pass through the fields for marsgramKind 1 or 2.
    void run();
    void reviewLoop();

  private:
    bool escaped() const { return state_.escapePressed != 0; }
    bool reviewing() const { return state_.runMode == 1; }
    // Asks the question in its window; false on Esc.
    bool ask(const std::string& question, int maximumLength);
    void clearPromptArea();
    void redraw();
    using Step = void (KeyboardRun::*)();
    // Runs the steps in order; false when one was left with Esc.
    bool runSteps(std::initializer_list<Step> steps);
    void runItem(int item);

    void stepTor();
    void stepDtg();
    void stepSender();
    void stepLocation();
    void applyLocation(const std::string& answer);
    void stepSuffix();
    void stepSimple(const std::string& question, int maximumLength, std::string& field);
    void stepAddeeName();
    void stepAddress1();
    void stepCity();
    void stepAddress2();
    void stepZip();
    void stepPhone();
    void stepSsn();
    void stepPlatoon();
    void stepCompany();
    void stepRtbn();
    void stepOrdinal();
    void stepZipSuffix();
    void stepText();
    void expandLocationItem();

    Ui& ui_;
    SharedState& state_;
    const Configuration& config_;
    Marsgram& m_;
    TimeOfReceipt& tor_;
    TextWindow& textWindow_;
    FunctionKeys& functionKeys_;
    FinishingSequence& finishing_;
};

} // namespace brevane
