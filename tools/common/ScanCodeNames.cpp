/*
 * Translates between keyboard scan codes and key names by searching one table from the front in
 * both directions. Several codes appear twice, so the order of the entries decides which name a
 * code gets, while either name leads back to the code. Names are compared without regard to case.
 * A code that is not in the table gives null, and an unknown name gives an empty optional.
 */
#include "ScanCodeNames.h"

#include <cctype>
#include <cstddef>

namespace scan_codes {

namespace {

// The names are string literals, so a pointer handed out by KeyName stays valid for the whole run.
struct KeyEntry {
    std::int32_t code;
    const char* name;
};

// The keys of a standard keyboard by their scan codes; keys of the
// extended block have bit 0x80 set.
constexpr KeyEntry kKeys[] = {
    {0x01, "Escape"},     {0x02, "1"},          {0x03, "2"},          {0x04, "3"},
    {0x05, "4"},          {0x06, "5"},          {0x07, "6"},          {0x08, "7"},
    {0x09, "8"},          {0x0A, "9"},          {0x0B, "0"},          {0x0C, "Minus"},
    {0x0D, "Equals"},     {0x0E, "Backspace"},  {0x0F, "Tab"},        {0x10, "Q"},
    {0x11, "W"},          {0x12, "E"},          {0x13, "R"},          {0x14, "T"},
    {0x15, "Y"},          {0x16, "U"},          {0x17, "I"},          {0x18, "O"},
    {0x19, "P"},          {0x1A, "LeftBracket"}, {0x1B, "RightBracket"}, {0x1C, "Return"},
    {0x1D, "LeftControl"}, {0x1E, "A"},         {0x1F, "S"},          {0x20, "D"},
    {0x21, "F"},          {0x22, "G"},          {0x23, "H"},          {0x24, "J"},
    {0x25, "K"},          {0x26, "L"},          {0x27, "Semicolon"},  {0x28, "Apostrophe"},
    {0x29, "Grave"},      {0x2A, "LeftShift"},  {0x2B, "Backslash"},  {0x2C, "Z"},
    {0x2D, "X"},          {0x2E, "C"},          {0x2F, "V"},          {0x30, "B"},
    {0x31, "N"},          {0x32, "M"},          {0x33, "Comma"},      {0x34, "Period"},
    {0x35, "Slash"},      {0x36, "RightShift"}, {0x37, "NumpadMultiply"}, {0x38, "LeftAlt"},
    {0x39, "Space"},      {0x3A, "CapsLock"},   {0x3B, "F1"},         {0x3C, "F2"},
    {0x3D, "F3"},         {0x3E, "F4"},         {0x3F, "F5"},         {0x40, "F6"},
    {0x41, "F7"},         {0x42, "F8"},         {0x43, "F9"},         {0x44, "F10"},
    {0x45, "NumLock"},    {0x46, "ScrollLock"}, {0x47, "Numpad7"},    {0x48, "Numpad8"},
    {0x49, "Numpad9"},    {0x4A, "NumpadMinus"}, {0x4B, "Numpad4"},   {0x4C, "Numpad5"},
    {0x4D, "Numpad6"},    {0x4E, "NumpadPlus"}, {0x4F, "Numpad1"},    {0x50, "Numpad2"},
    {0x51, "Numpad3"},    {0x52, "Numpad0"},    {0x53, "NumpadPeriod"}, {0x57, "F11"},
    {0x58, "F12"},        {0x9C, "NumpadEnter"}, {0x9D, "RightControl"}, {0xB5, "NumpadSlash"},
    {0xB8, "RightAlt"},   {0xC7, "Home"},       {0xC8, "Up"},         {0xC9, "PageUp"},
    {0xCB, "Left"},       {0xCD, "Right"},      {0xCF, "End"},        {0xD0, "Down"},
    {0xD1, "PageDown"},   {0xD2, "Insert"},     {0xD3, "Delete"},
    // Second names, after the first so that KeyName gives the first.
    {0x01, "Esc"},        {0x1C, "Enter"},      {0x1D, "Ctrl"},       {0x38, "Alt"},
    {0x2A, "Shift"},      {0x9D, "RCtrl"},      {0xB8, "RAlt"},       {0x36, "RShift"},
};

// `a` is bounded by its size and need not end in a zero, while `b` must.
bool SameName(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 0x7F can be, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // Both names must end together: "Esc" against "Escape" stops at i = 3 with 'a' still to come,
    // so they differ. An empty name matches no entry for the same reason.
    return i == a.size() && b[i] == '\0';
}

}  // namespace

// 0x1C gives "Return", as "Enter" stands later in the table.
const char* KeyName(std::int32_t code) {
    for (const KeyEntry& key : kKeys) {
        if (key.code == code) {
            return key.name;
        }
    }
    return nullptr;
}

// "enter" passes "Return" and matches the later entry "Enter", which gives 0x1C. A digit is taken
// as a key's name and not as a code: "1" gives 0x02.
std::optional<std::int32_t> KeyCode(std::string_view name) {
    for (const KeyEntry& key : kKeys) {
        if (SameName(name, key.name)) {
            return key.code;
        }
    }
    return std::nullopt;
}

}  // namespace scan_codes
