// Memory device contexts that draw nothing, and the record of the text
// written on them.
#include "WinStubDrawing.h"

#include <algorithm>
#include <cstdint>

namespace {

std::vector<winstub::TextOutRecord>& TextOutList() {
    static std::vector<winstub::TextOutRecord> list;
    return list;
}

/// Device contexts made and not yet deleted.
std::vector<HDC>& LiveContexts() {
    static std::vector<HDC> live;
    return live;
}

bool IsLive(HDC dc) {
    const std::vector<HDC>& live = LiveContexts();
    return dc != nullptr && std::find(live.begin(), live.end(), dc) != live.end();
}

}  // namespace

HDC WINAPI CreateCompatibleDC(HDC /*reference*/) {
    // Numbered from a value no pointer of the process takes, never reused.
    static std::uintptr_t next = 0xDC000000u;
    HDC dc = reinterpret_cast<HDC>(next++);
    LiveContexts().push_back(dc);
    return dc;
}

BOOL WINAPI DeleteDC(HDC dc) {
    std::vector<HDC>& live = LiveContexts();
    const auto found = std::find(live.begin(), live.end(), dc);
    if (dc == nullptr || found == live.end()) {
        return FALSE;
    }
    live.erase(found);
    return TRUE;
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    if (!IsLive(dc) || length < 0 || (text == nullptr && length > 0)) {
        return FALSE;
    }
    TextOutList().push_back(winstub::TextOutRecord{
        dc, x, y, length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string(),
        length});
    return TRUE;
}

namespace winstub {

const std::vector<TextOutRecord>& TextOuts() {
    return TextOutList();
}

void ClearTextOuts() {
    TextOutList().clear();
}

}  // namespace winstub
