// The headless scenario editor inside the host.
#pragma once

namespace sim {

/// Closes the editor and forgets the help requests (part of Reset).
void ResetEditor();
/// Forgets the help requests.
void ClearHelpRequests();

}  // namespace sim
