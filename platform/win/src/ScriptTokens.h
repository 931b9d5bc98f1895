// The tokens of a resource script: numbers, names, quoted texts and single
// punctuation characters, each with its line for messages.
#pragma once

#include <string>
#include <vector>

namespace winstub {
namespace detail {

enum class TokenKind { Number, Name, Text, Symbol };

struct Token {
    TokenKind kind;
    std::string text;   ///< a name, a text without its quotes, or the symbol
    long long number;   ///< of a Number
    int line;
};

/// The script's tokens. Preprocessor lines and comments are passed over. A
/// text keeps "" as one quote and the escapes \n, \t, \r, \\ and \".
/// False (with `error`) for a text that does not end or an unknown character.
bool Tokenize(const char* script, std::vector<Token>* tokens, std::string* error);

}  // namespace detail
}  // namespace winstub
