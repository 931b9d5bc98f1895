// The headless host's view: a camera in the cockpit of the focus vessel and
// the annotations modules created. Nothing is drawn.
#pragma once

namespace sim {

/// Deletes every annotation (Reset).
void ClearAnnotations();

}  // namespace sim
