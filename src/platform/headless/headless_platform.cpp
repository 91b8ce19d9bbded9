#include "headless_platform.h"

#include "key_script.h"

namespace brevane {

HeadlessPlatform::HeadlessPlatform() = default;

void HeadlessPlatform::type(std::string_view script) {
    for (const Key& key : parseKeyScript(script))
        pending_.push_back(key);
}

Key HeadlessPlatform::readKey() {
    atKeyWaits_.push_back(shown_);
    if (pending_.empty()) throw ScriptEnded();
    Key key = pending_.front();
    pending_.pop_front();
    return key;
}

void HeadlessPlatform::pause(int seconds) {
    pauses_.push_back(seconds);
    atPauses_.push_back(shown_);
}

void HeadlessPlatform::show(const ScreenImage& image) {
    shown_ = image;
}

bool HeadlessPlatform::send(const std::string& bytes) {
    if (printerOffline_ || jobRefused_) return false;
    if (faultArmed_ && bytes.size() > bytesBeforeFault_) {
        printed_ += bytes.substr(0, bytesBeforeFault_);
        jobRefused_ = true;
        return false;
    }
    if (faultArmed_) bytesBeforeFault_ -= bytes.size();
    printed_ += bytes;
    return true;
}

bool HeadlessPlatform::endJob() {
    ++printJobs_;
    const bool failed = jobRefused_ || printerOffline_ || jobsFail_;
    jobRefused_ = false;
    faultArmed_ = false;
    return !failed;
}

} // namespace brevane
