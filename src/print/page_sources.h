#pragma once
#include "configuration/configuration.h"
#include "page_framing.h"
#include "printer_definition.h"
#include "record/marsgram.h"

namespace brevane {

// What a printed page is made of: the MARSgram, the station's data, the
// printer's codes and how the paper moves.
struct PageSources {
    const Marsgram& marsgram;
    const Configuration& config;
    const PrinterDefinition& definition;
    const PageFraming& framing;
};

} // namespace brevane
