// Test interface of the stand-in's drawing: the text that the product wrote
// on device contexts, in call order.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace winstub {

/// One TextOutA call on a live device context.
struct TextOutRecord {
    HDC dc;
    int x;
    int y;
    std::string text;  ///< the `length` characters written
    int length;        ///< the length argument
};

/// TextOutA calls since the last Reset (or ClearTextOuts), oldest first.
WINSTUB_API const std::vector<TextOutRecord>& TextOuts();
WINSTUB_API void ClearTextOuts();

}  // namespace winstub
