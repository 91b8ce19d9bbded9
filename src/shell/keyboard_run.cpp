#include "keyboard_run.h"

#include "record/nmat_one_text.h"

namespace brevane {

void KeyboardRun::run() {
    using S = FieldSteps;
    // A typed MARSgram is no traffic message, whatever came before it.
    m_.origin = {};
    // An NMAT ONE MARSgram comes from the depot: no place or station is asked.
    bool header = nmatOne() ? steps_.runSteps({&S::stepTor, &S::stepDtg, &S::stepSender})
                            : steps_.runSteps({&S::stepTor, &S::stepDtg, &S::stepSender,
                                               &S::stepLocation, &S::stepSuffix});
    if (!header || !steps_.runSteps({&S::stepAddeeName, &S::stepAddress1, &S::stepAddress2,
                                     &S::stepCity, &S::stepZip, &S::stepPhone}))
        return;
    // The kind as it stands now: F1 or F2 may have changed it at the phone.
    if (nmatOne()) {
        m_.stationOfOrigin = NmatOneStation;
        m_.placeOfOrigin = NmatOnePlace;
        m_.placeOfOrigin2 = NmatOnePlace2;
        if (!steps_.runSteps({&S::stepSsn, &S::stepPlatoon, &S::stepCompany, &S::stepOrdinal,
                              &S::stepZipSuffix}))
            return;
    }
    stepText();
}

void KeyboardRun::stepText() {
    for (;;) {
        clearRunMode(state_);
        if (nmatOne()) break;
        if (state_.marsgramKind == marsgram_kind::File) {
            finishing_.run();
            return;
        }
        state_.windowLines[1] = "Enter MARSgram text.  Type <CTRL>Z to end.";
        ui_.messages.usePromptArea();
        ui_.messages.clearArea();
        ui_.messages.showInformation();
        m_.clearText();
        textWindow_.enterText();
        if (escaped(state_)) return;
        if (succeeded(state_)) break;
        state_.inputValid = 1;
    }
    reviewLoop_.run();
}

} // namespace brevane
