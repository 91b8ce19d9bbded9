#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brevane {

// Random operators for the whole program: bytes (from a fuzzer or a seeded
// generator) become a key script of the headless keyboard. The keys are
// weighted the way an operator presses them (Enter, Esc, digits, arrows,
// F1/F2, Ctrl-Z, letters) and a few whole answers ("0<Enter>", a good
// date-time group, the fixture's traffic file name) stand as one key, so a
// random run gets past the questions deep into the flows.

// One byte's key: a piece of key script.
std::string_view monkeyKey(std::uint8_t byte);

// The script of the first maxKeys bytes, one key each.
std::string monkeyScript(std::string_view bytes, std::size_t maxKeys);

// A script of keyCount keys drawn from a small generator of its own
// seeded with seed, so a failing run is found again from its seed alone
// on any machine.
std::string seededMonkeyScript(std::uint32_t seed, std::size_t keyCount);

} // namespace brevane
