// A file of the file layer that reaches up into the shell: the layer
// check must refuse it.
#include "shell/program.h"

void startAgain(brevane::Program& program) {
    program.run();
}
