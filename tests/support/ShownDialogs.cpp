// Elsewhere than on Windows the product's calls land in the Windows stand-in,
// which records them itself.
#if !defined(_WIN32)

#include "ShownDialogs.h"

#include "WinStubControl.h"
#include "WinStubDrawing.h"

namespace shown {

void Reset() {
    winstub::Reset();
}

void SetMessageBoxAnswer(int answer) {
    winstub::SetMessageBoxAnswer(answer);
}

void FailLibraryLoads(const char* fileName) {
    winstub::FailLibraryLoads(fileName);
}

std::vector<MessageBox> MessageBoxes() {
    std::vector<MessageBox> boxes;
    for (const winstub::MessageBoxRecord& record : winstub::MessageBoxes()) {
        // The owner is reduced to whether it was null; the handle itself is not passed on.
        boxes.push_back(MessageBox{record.owner == nullptr, record.text, record.caption, record.flags});
    }
    return boxes;
}

std::vector<ShellRequest> ShellRequests() {
    std::vector<ShellRequest> requests;
    for (const winstub::ShellRecord& record : winstub::ShellRequests()) {
        // Null arguments are passed on as flags, which keeps a null parameter string distinct from
        // an empty one.
        requests.push_back(ShellRequest{record.owner == nullptr, record.verbIsNull, record.file,
                                        record.parametersIsNull, record.directoryIsNull,
                                        record.show});
    }
    return requests;
}

std::vector<unsigned> Beeps() {
    return std::vector<unsigned>(winstub::Beeps().begin(), winstub::Beeps().end());
}

std::vector<DrawnText> TextOuts() {
    std::vector<DrawnText> texts;
    for (const winstub::TextOutRecord& record : winstub::TextOuts()) {
        // Drawing order is kept, and the length is carried beside the text so that a test can
        // check both.
        texts.push_back(DrawnText{record.dc, record.x, record.y, record.text, record.length});
    }
    return texts;
}

}  // namespace shown

#endif
