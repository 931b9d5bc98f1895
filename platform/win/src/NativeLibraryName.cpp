/*
 * Turns a Windows library name into the native one: backslashes become slashes and a final ".dll",
 * in upper or lower case, becomes ".so", so "Bin\Foo.DLL" gives "Bin/Foo.so". A name with another
 * ending keeps it, and null gives an empty string.
 */
#include "WinStubControl.h"

#include <cctype>
#include <cstring>

namespace winstub {

std::string NativeLibraryName(const char* windowsName) {
    if (windowsName == nullptr) {
        return {};
    }
    std::string name = windowsName;
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    static constexpr char kWindowsSuffix[] = ".dll";
    const std::size_t suffixLength = std::strlen(kWindowsSuffix);
    if (name.size() >= suffixLength) {
        bool isDll = true;
        for (std::size_t i = 0; i < suffixLength; ++i) {
            const auto c = static_cast<unsigned char>(name[name.size() - suffixLength + i]);
            isDll = isDll && std::tolower(c) == kWindowsSuffix[i];
        }
        if (isDll) {
            name.replace(name.size() - suffixLength, suffixLength, ".so");
        }
    }
    return name;
}

}  // namespace winstub
