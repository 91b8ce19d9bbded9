#include "headless_platform.h"

#include "key_script.h"

namespace brevane {

HeadlessPlatform::HeadlessPlatform() = default;

void HeadlessPlatform::type(std::string_view script) {
    for (const Key& key : parseKeyScript(script))
        pending_.push_back(key);
}

void HeadlessPlatform::countSinceKey(int& count, int limit, const char* what) {
    // The limit itself is still allowed: with 500 pauses per key, the 501st throws.
    if (++count > limit) throw ProgramSpins(what);
}

bool HeadlessPlatform::keyWaiting() {
    countSinceKey(keyTestsSinceKey_, limits_.keyTests,
                  "asks for a key for ever without reading one");
    return !pending_.empty();
}

// An Esc taken here was typed at the screen as it then stood, as at a
// wait for a key.
bool HeadlessPlatform::takeWaitingEscape() {
    if (!keyWaiting() || pending_.front() != keys::ascii(keys::Escape)) return false;
    atKeyWaits_.push_back(shown_);
    pending_.pop_front();
    return true;
}

Key HeadlessPlatform::readKey() {
    pausesSinceKey_ = showsSinceKey_ = keyTestsSinceKey_ = 0;
    // The screen is recorded before the script is checked, so the wait that ends the run also
    // leaves its image.
    atKeyWaits_.push_back(shown_);
    if (pending_.empty()) throw ScriptEnded();
    Key key = pending_.front();
    pending_.pop_front();
    return key;
}

void HeadlessPlatform::pause(int seconds) {
    countSinceKey(pausesSinceKey_, limits_.pauses, "pauses for ever without reading a key");
    pauses_.push_back(seconds);
    atPauses_.push_back(shown_);
}

void HeadlessPlatform::show(const ScreenImage& image) {
    countSinceKey(showsSinceKey_, limits_.shows, "redraws for ever without reading a key");
    shown_ = image;
}

bool HeadlessPlatform::send(const std::string& bytes) {
    atPrinting_.push_back(shown_);
    if (printerOffline_ || jobRefused_) return false;
    // With 10 bytes left, a send of 6 leaves 4; another send of 6 then prints 4 bytes and refuses
    // the job. A send that exactly fits succeeds.
    if (faultArmed_ && bytes.size() > bytesBeforeFault_) {
        printed_ += bytes.substr(0, bytesBeforeFault_);
        jobRefused_ = true;
        return false;
    }
    if (faultArmed_) bytesBeforeFault_ -= bytes.size();
    printed_ += bytes;
    return true;
}

// A refusal from an earlier send stays in force, while one caused by this send is cleared.
void HeadlessPlatform::sendIgnoringFaults(const std::string& bytes) {
    if (jobRefused_) return;
    send(bytes);
    jobRefused_ = false;
}

bool HeadlessPlatform::endJob() {
    ++printJobs_;
    // The result is taken before the flags are cleared. The armed fault ends with the job even if
    // it wasn't reached; the offline and jobs-fail settings persist.
    const bool failed = jobRefused_ || printerOffline_ || jobsFail_;
    jobRefused_ = false;
    faultArmed_ = false;
    return !failed;
}

} // namespace brevane
