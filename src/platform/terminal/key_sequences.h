#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace brevane {

// The bytes of an escape sequence after its Esc, and the key they stand for.
struct KeySequence {
    std::string bytes;
    Key key;
};

// The longest sequence, Esc left off, that is a key of any terminal; a
// longer one is still read to its end, so its bytes are not typed, and
// then dropped.
inline constexpr std::size_t LongestSequence = 16;

// How the byte after the ones held so far of a sequence (Esc left off)
// carries it on: one more byte of it, its last byte, or no sequence at all.
// A sequence is "[" or "O", parameter bytes, and one final byte; the Linux
// console's F1-F5 are "[[" and any one character.
enum class SequenceStep { More, Last, Broken };
SequenceStep nextSequenceStep(std::string_view held, unsigned char byte);

// True when the bytes are one whole sequence as the decoder reads it.
bool isWholeSequence(std::string_view bytes);

// The key of a sequence the common terminals send whatever their terminfo
// entry says, or nothing for a sequence unknown to the built-in table.
std::optional<Key> builtInKey(std::string_view bytes);

// True when some built-in sequence begins with these bytes.
bool beginsBuiltInSequence(std::string_view bytes);

} // namespace brevane
