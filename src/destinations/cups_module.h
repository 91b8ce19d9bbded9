#pragma once
#include <string>

#include "cups_client/cups_client.h"

namespace brevane {

// The print system's client module as the program is installed with it:
// found by its path from the folder of the running program.
std::string cupsModuleFile();

// The module's functions, loaded at the first call that succeeds and kept
// for the program's life. Null when it cannot be loaded or is of another
// interface; the reason is then the loader's, which names the file or the
// library missing ("libcups.so.2: cannot open shared object file: ...").
const BrevaneCupsFunctions* loadCupsModule(const std::string& file, std::string& reason);

} // namespace brevane
