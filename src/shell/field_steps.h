#pragma once
#include <initializer_list>
#include <string>

#include "configuration/configuration.h"
#include "function_keys.h"
#include "message/time_of_receipt.h"
#include "record/marsgram.h"
#include "review_mode.h"
#include "screen/ui.h"

namespace brevane {

// Items of the information screen that the review loop accepts: 1 to 12
// for a TEXT MARSgram or one from a file, 1 to 17 for an NMAT ONE.
inline constexpr int TextItems = 12;
inline constexpr int NmatOneItems = 17;

// The named field steps of a MARSgram: each asks one question, stores the
// answer by its field's rule and redraws the information screen. The first
// pass of a keyboard run strings them together in its order; the review
// loop runs one of them by its item number. The same step behaves as the
// review wants it in ReviewMode::Reviewing (no first-pass
// derivations, a rejected answer asked again).
class FieldSteps {
  public:
    FieldSteps(Ui& ui, SharedState& state, const Configuration& config, Marsgram& marsgram,
               TimeOfReceipt& tor, FunctionKeys& functionKeys)
        : ui_(ui), state_(state), config_(config), m_(marsgram), tor_(tor),
          functionKeys_(functionKeys) {}

    using Step = void (FieldSteps::*)();
    // Runs the steps in order; false when one was left with Esc.
    bool runSteps(std::initializer_list<Step> steps);
    // The step of an item number of the information screen (1 to 17); any
    // other number does nothing.
    void runItem(int item);

    void stepTor();
    void stepDtg();
    void stepSender();
    void stepLocation();
    void stepSuffix();
    void stepAddeeName();
    void stepAddress1();
    void stepAddress2();
    void stepCity();
    void stepZip();
    void stepPhone();
    void stepSsn();
    void stepPlatoon();
    void stepCompany();
    void stepRtbn();
    void stepOrdinal();
    void stepZipSuffix();
    void expandLocationItem();

  private:
    // Asks the question in its window; false on Esc.
    bool ask(const std::string& question, int maximumLength);
    void clearPromptArea();
    void redraw();
    void applyLocation(const std::string& answer);
    void stepSimple(const std::string& question, int maximumLength, std::string& field);

    Ui& ui_;
    SharedState& state_;
    const Configuration& config_;
    Marsgram& m_;
    TimeOfReceipt& tor_;
    FunctionKeys& functionKeys_;
};

} // namespace brevane
