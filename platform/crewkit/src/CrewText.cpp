#include "CrewText.h"

#include <cstring>

namespace crewkit {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Appends `text` to `out` (holding `length` characters), within `size`.
void Append(char* out, std::size_t size, std::size_t& length, const char* text) {
    // One place is held back for the terminator: a size of 40 takes at most 39 characters, and the
    // rest is dropped silently. `length` must be below `size` on entry.
    for (; *text != '\0' && length + 1 < size; ++text) {
        out[length++] = *text;
    }
    out[length] = '\0';
}

}  // namespace

void CleanName(const char* name, char (&out)[CrewKit::kNameLength + 1]) {
    std::size_t length = 0;
    if (name != nullptr) {
        for (; name[length] != '\0' && length < CrewKit::kNameLength; ++length) {
            out[length] = IsAsciiLetterOrDigit(name[length]) ? name[length] : ' ';
        }
    }
    out[length] = '\0';
}

void CutFunction(const char* function, char (&out)[CrewKit::kFunctionLength + 1]) {
    std::size_t length = 0;
    if (function != nullptr) {
        for (; function[length] != '\0' && length < CrewKit::kFunctionLength; ++length) {
            out[length] = function[length];
        }
    }
    out[length] = '\0';
}

void OnFootName(const CrewMember& member, char (&out)[kOnFootNameSize]) {
    std::size_t length = 0;
    out[0] = '\0';
    Append(out, sizeof out, length, CrewKit::kOnFootPrefix);
    const std::size_t identifierStart = length;
    if (member.function[0] != '\0') {
        Append(out, sizeof out, length, member.function);
        Append(out, sizeof out, length, "-");
    }
    Append(out, sizeof out, length, member.name);
    // Starting behind the prefix leaves its own characters alone. Function "Doc" and name "Ann
    // Lee" give "UMmu_Doc-Ann_Lee".
    for (std::size_t i = identifierStart; i < length; ++i) {
        if (out[i] == ' ') {
            out[i] = '_';
        }
    }
}

void SplitIdentifier(const char* identifier, char (&function)[CrewKit::kFunctionLength + 1],
                     char (&name)[CrewKit::kNameLength + 1]) {
    function[0] = '\0';
    name[0] = '\0';
    if (identifier == nullptr) {
        return;
    }
    const char* dash = std::strchr(identifier, '-');
    // "Doc-Ann_Lee" splits into "Doc" and "Ann Lee". The name starts right after the dash even
    // when the function is cut, and later dashes stay in the name.
    const char* nameStart = dash != nullptr ? dash + 1 : identifier;
    std::size_t length = 0;
    if (dash != nullptr) {
        for (const char* c = identifier; c < dash && length < CrewKit::kFunctionLength; ++c) {
            function[length++] = *c == '_' ? ' ' : *c;
        }
        function[length] = '\0';
    }
    length = 0;
    for (const char* c = nameStart; *c != '\0' && length < CrewKit::kNameLength; ++c) {
        name[length++] = *c == '_' ? ' ' : *c;
    }
    name[length] = '\0';
}

bool StartsWith(const char* text, const char* prefix) {
    return text != nullptr && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool SameIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b)) {
            return false;
        }
    }
    // At least one text has ended here, so they are equal only if both have: "ab" and "ABC" differ
    // at this point.
    return *a == *b;
}

std::size_t BoundedLength(const char* text, std::size_t limit) {
    std::size_t length = 0;
    // The limit is tested first, so text[limit] is not read and an unterminated field may be
    // passed. A result equal to `limit` tells the caller that no terminator was found.
    while (length < limit && text[length] != '\0') {
        ++length;
    }
    return length;
}

}  // namespace crewkit
