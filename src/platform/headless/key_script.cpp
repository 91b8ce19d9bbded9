#include "key_script.h"

#include <map>
#include <stdexcept>
#include <string>

namespace brevane {

namespace {

const std::map<std::string, Key>& namedKeys() {
    static const std::map<std::string, Key> names = {
        {"Enter", keys::ascii(keys::Enter)},
        {"Esc", keys::ascii(keys::Escape)},
        {"Bksp", keys::ascii(keys::Backspace)},
        {"Tab", keys::ascii(keys::Tab)},
        {"CtrlZ", keys::ascii(keys::CtrlZ)},
        {"CtrlC", keys::ascii(keys::CtrlC)},
        {"Up", keys::extended(keys::ScanUp)},
        {"Down", keys::extended(keys::ScanDown)},
        {"Left", keys::extended(keys::ScanLeft)},
        {"Right", keys::extended(keys::ScanRight)},
        {"F1", keys::extended(keys::ScanF1)},
        {"F2", keys::extended(keys::ScanF2)},
        {"Home", keys::extended(keys::ScanHome)},
        {"End", keys::extended(keys::ScanEnd)},
        {"PgUp", keys::extended(keys::ScanPageUp)},
        {"PgDn", keys::extended(keys::ScanPageDown)},
        {"lt", keys::ascii('<')},
    };
    return names;
}

Key namedKey(const std::string& name) {
    auto found = namedKeys().find(name);
    if (found != namedKeys().end()) return found->second;
    // Only capitals A to Z match: Ctrl-A gives 1 and Ctrl-Z gives 26.
    if (name.size() == 6 && name.rfind("Ctrl-", 0) == 0 && name[5] >= 'A' && name[5] <= 'Z')
        return keys::ascii(name[5] - 'A' + 1);
    throw std::invalid_argument("unknown key name in script: <" + name + ">");
}

} // namespace

std::vector<Key> parseKeyScript(std::string_view script) {
    std::vector<Key> out;
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c != '<') {
            // The cast keeps characters above 127 from becoming negative codes where char is
            // signed. A '>' outside a name is an ordinary key.
            out.push_back(keys::ascii(static_cast<unsigned char>(c)));
            continue;
        }
        std::size_t close = script.find('>', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unclosed '<' in key script");
        out.push_back(namedKey(std::string(script.substr(i + 1, close - i - 1))));
        // The loop's own increment then steps past the '>'.
        i = close;
    }
    return out;
}

} // namespace brevane
