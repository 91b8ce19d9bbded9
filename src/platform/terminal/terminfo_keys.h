#pragma once
#include <span>
#include <string>
#include <vector>

#include "key_sequences.h"

namespace brevane {

// A key the program uses, by its terminfo capability name.
struct TerminfoKeyName {
    const char* capability;
    Key key;
};

// F1, F2, the cursor keys, Home, End, PgUp, PgDn, Backspace and the keypad,
// in the order their sequences are taken.
std::span<const TerminfoKeyName> terminfoKeyNames();

// What the running terminal's entry gives for one of those keys.
struct TerminfoKey {
    Key key;
    std::string string;
};

// The sequences the terminal's entry adds to the built-in table. The
// built-in table comes first: a string it holds already keeps the built-in
// key. Only what the decoder can read as one sequence is taken (an Esc and
// a whole sequence); a single byte is a key of its own already, and where
// two keys share a string the first keeps it. The strings are outside data
// (TERMINFO may name any file), so none is trusted to be well formed.
std::vector<KeySequence> addedKeySequences(const std::vector<TerminfoKey>& strings);

} // namespace brevane
