// The shell reached through a path with "..": refused, whatever it names.
#include "../shell/program.h"

void startFresh(brevane::Program& program) {
    program.run();
}
