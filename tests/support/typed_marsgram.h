#pragma once
#include <string>

namespace brevane::testing {

// The answers of a TEXT MARSgram typed at the keyboard. The ZIP and phone
// are typed as digits, so the run shows how they are stored.
struct TypedMarsgram {
    std::string sender = "SGT JOHN DOE";
    std::string place = "FORT LEONARD WOOD MISSOURI";
    std::string text = "hello mom<Enter>all is well";
};

// The keys from the main menu to the review question: "Run TEXT MARSgrams
// from KEYBOARD", every field question in its order, the text and Ctrl-Z.
inline std::string typedTextMarsgram(const TypedMarsgram& typed = {}) {
    const std::string toAddressee = "ABC BOSTON<Enter>"  // SUFFIX
                                    "MARY DOE<Enter>"    // ADDEE NAME
                                    "12 ELM ST<Enter>"   // ADDRESS 1
                                    "<Enter>"            // ADDRESS 2
                                    "SPRINGFIELD<Enter>" // CITY
                                    "123456789<Enter>"   // ZIP
                                    "6195551234<Enter>"; // PHONE
    return "<Enter>221430Z DEC 26<Enter>" + typed.sender + "<Enter>" + typed.place + "<Enter>" +
           toAddressee + typed.text + "<CtrlZ>";
}

} // namespace brevane::testing
