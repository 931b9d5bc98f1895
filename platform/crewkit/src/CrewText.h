// Texts of the crew kit: member names and functions with their limits, the
// member identifier that names a crew vessel, and plain comparisons. All
// work in fixed buffers.
#pragma once

#include "CrewKit.h"

#include <cstddef>

namespace crewkit {

/// Room for a crew vessel's on-foot name: "UMmu_" + function + "-" + name.
constexpr std::size_t kOnFootNameSize = 40;

/// The first CrewKit::kNameLength characters of `name`, every one that is
/// not an ASCII letter or digit as a blank; "" for null.
void CleanName(const char* name, char (&out)[CrewKit::kNameLength + 1]);
/// The first CrewKit::kFunctionLength characters of `function`; "" for null.
void CutFunction(const char* function, char (&out)[CrewKit::kFunctionLength + 1]);

/// "UMmu_" + the member's identifier ("function-name", or the name alone
/// when the function is empty) with blanks as underscores.
void OnFootName(const CrewMember& member, char (&out)[kOnFootNameSize]);
/// Splits an identifier as OnFootName wrote it: underscores back to
/// blanks, function before the first '-' (none without one), name after.
/// Both are cut to their limits.
void SplitIdentifier(const char* identifier, char (&function)[CrewKit::kFunctionLength + 1],
                     char (&name)[CrewKit::kNameLength + 1]);

/// Whether `text` (null: no) begins with `prefix`.
bool StartsWith(const char* text, const char* prefix);
/// Whether two texts are equal when ASCII case is ignored.
bool SameIgnoringCase(const char* a, const char* b);
/// Length of `text`, counted up to `limit` at most.
std::size_t BoundedLength(const char* text, std::size_t limit);

}  // namespace crewkit
