/*
 * Turns a chord such as "Ctrl+Shift+F1" into scan codes by cutting it at each plus sign: all parts
 * but the last are looked up as modifiers and held in the order written, and the last is the key.
 * Case does not matter.
 */
#include "KeyNames.h"

#include "ScanCodeNames.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace runner {
namespace {

struct NamedKey {
    const char* name;
    unsigned code;
};

// The modifiers a chord may hold before its key, by scan code (right-hand
// keys 0x80 up); the key itself is named as in every tool (ScanCodeNames.h).
constexpr NamedKey kModifiers[] = {
    {"ALT", 0x38},   {"LALT", 0x38},   {"RALT", 0xB8},  {"CTRL", 0x1D},
    {"LCTRL", 0x1D}, {"RCTRL", 0x9D},  {"SHIFT", 0x2A}, {"LSHIFT", 0x2A},
    {"RSHIFT", 0x36},
};

template <std::size_t N>
bool Find(const NamedKey (&table)[N], const std::string& name, unsigned& code) {
    for (const NamedKey& key : table) {
        if (name == key.name) {
            code = key.code;
            return true;
        }
    }
    return false;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

bool ParseKeyChord(const std::string& text, KeyChord& chord, std::string& error) {
    chord = KeyChord{};
    chord.text = text;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = text.find('+', start);
        // "Ctrl+Shift+F1" gives CTRL and SHIFT, held as 0x1D and 0x2A, then F1, which has no plus
        // after it and goes to KeyCode. The error messages cut from the text itself, so they show
        // the script's own spelling. On failure the chord may be partly filled.
        const std::string part = Upper(text.substr(start, plus == std::string::npos ? plus : plus - start));
        if (plus == std::string::npos) {
            const std::optional<std::int32_t> code = scan_codes::KeyCode(part);
            if (!code) {
                error = "unknown key \"" + text.substr(start) + "\" in \"" + text + "\"";
                return false;
            }
            chord.code = static_cast<unsigned>(*code);
            return true;
        }
        unsigned code = 0;
        if (!Find(kModifiers, part, code)) {
            error = "unknown modifier \"" + text.substr(start, plus - start) + "\" in \"" + text +
                    "\" (Alt, RAlt, Ctrl, RCtrl, Shift, RShift)";
            return false;
        }
        chord.held.push_back(code);
        start = plus + 1;
    }
}

}  // namespace runner
