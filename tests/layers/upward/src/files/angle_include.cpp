// The shell reached through an angle-bracket include: refused as well.
#include <shell/program.h>

void startOver(brevane::Program& program) {
    program.run();
}
