/*
 * Finds one dialog statement in a resource script and turns it into a DialogTemplate. The whole
 * script is cut into tokens first; ReadDialogTemplate then looks for the wanted name followed by
 * DIALOG or DIALOGEX and hands the tokens after that pair to a DialogReader. The reader is a
 * recursive descent parser around one shared position: its tests leave the position alone, while
 * its reading methods move it past what they take. The first failure stores a message, and the
 * false result passes up through the callers to end the reading.
 */
#include "ResourceScript.h"

#include "ScriptTokens.h"
#include "StyleNames.h"

#include <cctype>
#include <cstdint>

namespace winstub {
namespace detail {
namespace {

// The loop stops at the end of the shorter word, and the last line accepts only when both ended
// there, so "end" matches "END" but "ENDING" does not.
bool SameWord(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && b[i] == '\0';
}

/// Reads one DIALOG or DIALOGEX statement from the token after its keyword.
/// Every reader returns false at the first token it cannot take; the error
/// names that token's line.
class DialogReader {
public:
    DialogReader(const std::vector<Token>& tokens, std::size_t at, bool extended)
        : tokens_(tokens), at_(at), extended_(extended) {}

    bool Read(DialogTemplate* dialog) {
        // The memory flags of old scripts say nothing about the dialog.
        while (IsName("DISCARDABLE") || IsName("MOVEABLE") || IsName("PURE") ||
               IsName("PRELOAD") || IsName("LOADONCALL") || IsName("FIXED") || IsName("IMPURE")) {
            ++at_;
        }
        // Holds when the statement has no STYLE option; a STYLE option replaces this value as a
        // whole.
        dialog->style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        if (!Place(&dialog->x, &dialog->y, &dialog->width, &dialog->height)) {
            return false;
        }
        // The help id is read only to move past it. Without DIALOGEX a fifth number is not taken,
        // so its comma reaches Options and fails there.
        long long helpId = 0;
        if (extended_ && IsSymbol(",") && !(Expect(",") && Number(&helpId))) {
            return false;
        }
        return Options(dialog) && Controls(dialog);
    }

    std::string Error() const { return error_; }

private:
    bool AtEnd() const { return at_ >= tokens_.size(); }
    bool IsSymbol(const char* symbol) const {
        return !AtEnd() && tokens_[at_].kind == TokenKind::Symbol && tokens_[at_].text == symbol;
    }
    bool IsName(const char* word) const {
        return !AtEnd() && tokens_[at_].kind == TokenKind::Name && SameWord(tokens_[at_].text, word);
    }

    bool Fail(const std::string& expected) {
        // Past the last token there is no line to name, so the last token's line stands in for it.
        const int line = AtEnd() ? (tokens_.empty() ? 0 : tokens_.back().line) : tokens_[at_].line;
        error_ = "line " + std::to_string(line) + ": " + expected + " expected";
        return false;
    }

    bool Expect(const char* symbol) {
        if (!IsSymbol(symbol)) {
            return Fail(std::string("'") + symbol + "'");
        }
        ++at_;
        return true;
    }

    /// A number, with an optional sign.
    bool Number(long long* value) {
        // Each minus turns the sign round, so "- 5" gives -5 and "- - 5" gives 5. The signs are
        // separate tokens, since the tokenizer gives numbers without one.
        long long sign = 1;
        while (IsSymbol("-") || IsSymbol("+")) {
            sign = IsSymbol("-") ? -sign : sign;
            ++at_;
        }
        if (AtEnd() || tokens_[at_].kind != TokenKind::Number) {
            return Fail("a number");
        }
        *value = sign * tokens_[at_++].number;
        return true;
    }

    bool Int(int* value) {
        long long number = 0;
        if (!Number(&number)) {
            return false;
        }
        *value = static_cast<int>(number);
        return true;
    }

    bool Text(std::string* text) {
        if (AtEnd() || tokens_[at_].kind != TokenKind::Text) {
            return Fail("a quoted text");
        }
        *text = tokens_[at_++].text;
        return true;
    }

    /// Names and numbers joined by '|'; NOT clears what follows it.
    bool Style(DWORD* style) {
        // Terms apply from left to right, starting at zero, so NOT clears only bits that earlier
        // terms of the same expression have set: "7 | NOT 2" gives 5, but "NOT 2 | 7" gives 7.
        DWORD value = 0;
        do {
            if (IsSymbol("|")) {
                ++at_;
            }
            const bool clear = IsName("NOT");
            if (clear) {
                ++at_;
            }
            DWORD term = 0;
            if (IsSymbol("(")) {
                // A bracketed group is worked out from zero by a nested call and then set or
                // cleared as one term, so "7 | NOT (1 | 2)" gives 4.
                ++at_;
                if (!Style(&term) || !Expect(")")) {
                    return false;
                }
            } else if (!AtEnd() && tokens_[at_].kind == TokenKind::Name) {
                if (!StyleValue(tokens_[at_].text, &term)) {
                    return Fail("a known style name (not " + tokens_[at_].text + ")");
                }
                ++at_;
            } else {
                long long number = 0;
                if (!Number(&number)) {
                    return false;
                }
                term = static_cast<DWORD>(number);
            }
            value = clear ? (value & ~term) : (value | term);
        } while (IsSymbol("|"));
        *style = value;
        return true;
    }

    bool Place(int* x, int* y, int* width, int* height) {
        return Int(x) && Expect(",") && Int(y) && Expect(",") && Int(width) && Expect(",") &&
               Int(height);
    }

    /// Passes over one argument of an option the stand-in has no use for.
    bool SkipArgument() {
        // A symbol here can only be the sign of a number. Number reports any other symbol, and the
        // end of the tokens, so a comma with no argument after it is an error and is not passed
        // over.
        if (AtEnd() || tokens_[at_].kind == TokenKind::Symbol) {
            long long number = 0;
            return Number(&number);
        }
        ++at_;
        return true;
    }

    bool Options(DialogTemplate* dialog) {
        // Options may come in any order and may repeat. The loop leaves the opening BEGIN or brace
        // in place, and the step after it moves past that token, so Controls starts at the first
        // control.
        while (!AtEnd() && !IsName("BEGIN") && !IsSymbol("{")) {
            if (IsName("STYLE")) {
                ++at_;
                if (!Style(&dialog->style)) {
                    return false;
                }
            } else if (IsName("EXSTYLE")) {
                ++at_;
                if (!Style(&dialog->exStyle)) {
                    return false;
                }
            } else if (IsName("CAPTION")) {
                ++at_;
                if (!Text(&dialog->caption)) {
                    return false;
                }
                dialog->style |= WS_CAPTION;
            } else if (IsName("FONT")) {
                ++at_;
                if (!Int(&dialog->fontSize) || !Expect(",") || !Text(&dialog->fontName)) {
                    return false;
                }
                // Weight, italic flag and character set.
                while (IsSymbol(",")) {
                    ++at_;
                    if (!SkipArgument()) {
                        return false;
                    }
                }
                dialog->style |= DS_SETFONT;
            } else if (IsName("LANGUAGE") || IsName("CLASS") || IsName("MENU") ||
                       IsName("VERSION") || IsName("CHARACTERISTICS")) {
                ++at_;
                if (!SkipArgument()) {
                    return false;
                }
                // Arguments must be joined by commas, as in "LANGUAGE 9, 1"; the first token
                // without a comma before it is taken as the next option.
                while (IsSymbol(",")) {
                    ++at_;
                    if (!SkipArgument()) {
                        return false;
                    }
                }
            } else {
                return Fail("STYLE, EXSTYLE, CAPTION, FONT or BEGIN");
            }
        }
        if (AtEnd()) {
            return Fail("BEGIN");
        }
        ++at_;
        return true;
    }

    bool Controls(DialogTemplate* dialog) {
        // At the end of the tokens neither closing test holds, so the loop is entered once more
        // and the CONTROL test fails with "END expected". That is what stops the loop for a dialog
        // that is never closed.
        while (!IsName("END") && !IsSymbol("}")) {
            if (!IsName("CONTROL")) {
                return Fail(AtEnd() ? std::string("END") : "CONTROL (the stand-in reads generic control statements only)");
            }
            ++at_;
            ControlTemplate control;
            if (!AtEnd() && tokens_[at_].kind == TokenKind::Number) {
                // A number in the place of the text names an icon or bitmap.
                control.text = tokens_[at_++].text;
            } else if (!Text(&control.text)) {
                return false;
            }
            if (!Expect(",") || !Int(&control.id) || !Expect(",")) {
                return false;
            }
            // The class may be quoted or a bare word; both are kept as the text stands, without
            // checking that such a class exists.
            if (!AtEnd() && (tokens_[at_].kind == TokenKind::Text || tokens_[at_].kind == TokenKind::Name)) {
                control.className = tokens_[at_++].text;
            } else {
                return Fail("a class name");
            }
            if (!Expect(",") || !Style(&control.style) || !Expect(",") ||
                !Place(&control.x, &control.y, &control.width, &control.height)) {
                return false;
            }
            // The extended style may be left out, but a help id can only follow one. The help id
            // is dropped after reading, and here it is accepted for DIALOG as well.
            if (IsSymbol(",")) {
                ++at_;
                if (!Style(&control.exStyle)) {
                    return false;
                }
                long long helpId = 0;
                if (IsSymbol(",") && !(Expect(",") && Number(&helpId))) {
                    return false;
                }
            }
            dialog->controls.push_back(control);
        }
        return true;
    }

    // Held by reference, so the token list must outlive the reader; ReadDialogTemplate keeps both
    // as locals.
    const std::vector<Token>& tokens_;
    // Index of the next token to take. It may equal the number of tokens, so AtEnd has to be
    // tested before the token is looked at.
    std::size_t at_;
    bool extended_;
    std::string error_;
};

// An IS_INTRESOURCE name is a number carried in the pointer and must not be read as a string. It
// is compared by value, so 2000 also matches a script that writes 0x7D0. A real string matches a
// bare or a quoted name.
bool NamesTemplate(const Token& token, LPCSTR name) {
    if (IS_INTRESOURCE(name)) {
        return token.kind == TokenKind::Number &&
               token.number == static_cast<long long>(reinterpret_cast<std::uintptr_t>(name));
    }
    return (token.kind == TokenKind::Name || token.kind == TokenKind::Text) &&
           SameWord(token.text, name);
}

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const char* script, LPCSTR name,
                                                 std::string* error) {
    // Cleared first, so that a message from an earlier call cannot be taken for this one's. A null
    // script leaves it empty, as an absent template does, while a tokenizing error anywhere in the
    // script fails the call, even outside the wanted dialog.
    error->clear();
    std::vector<Token> tokens;
    if (script == nullptr || !Tokenize(script, &tokens, error)) {
        return std::nullopt;
    }
    // Looks at pairs of neighbouring tokens, which is how other statements are passed over without
    // being understood. Adding to i, not subtracting from the size, keeps the test right for an
    // empty list.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token& keyword = tokens[i + 1];
        if (!NamesTemplate(tokens[i], name) || keyword.kind != TokenKind::Name ||
            !(SameWord(keyword.text, "DIALOG") || SameWord(keyword.text, "DIALOGEX"))) {
            continue;
        }
        // The first match decides: if it cannot be read, the search ends with its error and no
        // later statement of that name is tried. i + 2 may lie just past the last token, which the
        // reader reports as a missing number.
        DialogReader reader(tokens, i + 2, SameWord(keyword.text, "DIALOGEX"));
        DialogTemplate dialog;
        if (!reader.Read(&dialog)) {
            *error = reader.Error();
            return std::nullopt;
        }
        return dialog;
    }
    return std::nullopt;
}

}  // namespace detail
}  // namespace winstub
