// The post-step pass, which is the jettison: once started, the post-steps
// release the payloads one by one, highest slot first, detachInterval
// seconds apart.

#include "ManagerRecord.h"

namespace holdrix {

void ManagerRecord::PostStep(double stepLength) {
    if (!inJettison) {
        return;
    }
    jettisonTimer += stepLength;
    JettisonStep();
    // Payloads that left by other means end the jettison as well; the timer
    // keeps its value.
    if (maxPayloads <= 0 || IsAllDetached()) {
        inJettison = false;
        jettisonReleased = false;
    }
}

void ManagerRecord::JettisonStep() {
    for (int i = UsedSlotsEnd() - 1; i >= 0; --i) {
        if (slots[i].payload == nullptr) {
            continue;
        }
        // The first release of a jettison does not wait; a timer equal to
        // the interval releases.
        if (jettisonReleased && jettisonTimer < detachInterval) {
            return;
        }
        ReleasePayload(i);
        jettisonTimer = 0.0;
        jettisonReleased = true;
        // An interval of 0 releases every payload in this one step.
        if (detachInterval != 0.0) {
            return;
        }
    }
}

}  // namespace holdrix
