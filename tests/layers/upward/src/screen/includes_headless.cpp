// A file of the screen layer that reaches the test platform: the headless
// platform is no layer below the screen, so the layer check must refuse it.
#include "platform/headless/headless_platform.h"

void showOnce(brevane::HeadlessPlatform& platform) {
    platform.platform();
}
