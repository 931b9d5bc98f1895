// Elsewhere than on Windows the product's calls land in the Windows stand-in,
// which records them itself.
#if !defined(_WIN32)

#include "ShownDialogs.h"

#include "WinStubControl.h"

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
        boxes.push_back(MessageBox{record.owner == nullptr, record.text, record.caption, record.flags});
    }
    return boxes;
}

std::vector<ShellRequest> ShellRequests() {
    std::vector<ShellRequest> requests;
    for (const winstub::ShellRecord& record : winstub::ShellRequests()) {
        requests.push_back(ShellRequest{record.owner == nullptr, record.verbIsNull, record.file,
                                        record.parametersIsNull, record.directoryIsNull,
                                        record.show});
    }
    return requests;
}

}  // namespace shown

#endif
