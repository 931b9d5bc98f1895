/*
 * Cuts a resource script into tokens in one pass. Tokenize passes over space, comments and
 * preprocessor lines, and elsewhere lets the first character choose between a number, a name, a
 * quoted text and a one-character symbol. The line it counts on the way goes into each token and
 * each error message, so every branch that passes a newline has to count it.
 */
#include "ScriptTokens.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace winstub {
namespace detail {
namespace {

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// Reads a quoted text starting after its opening quote; the position after
/// its closing quote, or null when it does not end on its line.
const char* ReadText(const char* c, std::string* text) {
    for (;; ++c) {
        if (*c == '\0' || *c == '\n') {
            return nullptr;
        }
        if (*c == '"') {
            // A doubled quote stands for one quote and does not end the text: "say ""hi""" gives
            // say "hi".
            if (c[1] != '"') {
                return c + 1;
            }
            ++c;
            *text += '"';
        } else if (*c == '\\' && c[1] != '\0' && c[1] != '\n') {
            ++c;
            switch (*c) {
            case 'n': *text += '\n'; break;
            case 't': *text += '\t'; break;
            case 'r': *text += '\r'; break;
            default: *text += *c; break;
            }
        } else {
            *text += *c;
        }
    }
}

}  // namespace

bool Tokenize(const char* script, std::vector<Token>* tokens, std::string* error) {
    int line = 1;
    // Stays true through leading space, so an indented '#' still begins a preprocessor line; after
    // a token on the same line, '#' is an unexpected character.
    bool lineStart = true;
    for (const char* c = script; *c != '\0';) {
        if (*c == '\n') {
            ++line;
            lineStart = true;
            ++c;
        } else if (std::isspace(static_cast<unsigned char>(*c)) != 0) {
            ++c;
        } else if (lineStart && *c == '#') {
            while (*c != '\0' && *c != '\n') {
                ++c;
            }
        } else if (c[0] == '/' && c[1] == '/') {
            while (*c != '\0' && *c != '\n') {
                ++c;
            }
        } else if (c[0] == '/' && c[1] == '*') {
            // An unclosed comment runs to the end of the script. Its newlines are counted here
            // because the jump below passes over them.
            const char* end = std::strstr(c + 2, "*/");
            for (const char* n = c; n != (end != nullptr ? end : c + std::strlen(c)); ++n) {
                line += *n == '\n' ? 1 : 0;
            }
            c = end != nullptr ? end + 2 : c + std::strlen(c);
        } else {
            lineStart = false;
            Token token{TokenKind::Symbol, std::string(), 0, line};
            if (std::isdigit(static_cast<unsigned char>(*c)) != 0) {
                char* end = nullptr;
                token.kind = TokenKind::Number;
                // Base 0 follows the C prefixes: 0x10 gives 16 and 010 gives 8. The text keeps the
                // digits as written, without the suffix.
                token.number = std::strtoll(c, &end, 0);
                token.text.assign(c, static_cast<std::size_t>(end - c));
                c = end;
                // Type suffixes of the C preprocessor's numbers.
                while (*c == 'L' || *c == 'l' || *c == 'U' || *c == 'u') {
                    ++c;
                }
            } else if (IsNameStart(*c)) {
                token.kind = TokenKind::Name;
                while (IsNamePart(*c)) {
                    token.text += *c++;
                }
            } else if (*c == '"') {
                token.kind = TokenKind::Text;
                c = ReadText(c + 1, &token.text);
                if (c == nullptr) {
                    *error = "line " + std::to_string(line) + ": a text does not end";
                    return false;
                }
            } else if (std::strchr(",|(){}-+", *c) != nullptr) {
                // strchr would also find the terminating null, but the loop condition has already
                // ruled that out.
                token.text = std::string(1, *c++);
            } else {
                *error = "line " + std::to_string(line) + ": unexpected character '" +
                         std::string(1, *c) + "'";
                return false;
            }
            tokens->push_back(token);
        }
    }
    return true;
}

}  // namespace detail
}  // namespace winstub
