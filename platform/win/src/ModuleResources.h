// A module's resources as the stand-in keeps them: the module's resource
// script, built into it as the text of one exported symbol (see
// cmake/ModuleResources.cmake), where a Windows module has its compiled
// resources.
#pragma once

#include <windows.h>

namespace winstub {
namespace detail {

/// Name of the exported symbol that holds a module's resource script.
constexpr const char* kResourceScriptSymbol = "winstub_resource_script";

/// The resource script built into `module` itself (not into a library it
/// depends on); null `module` names the program. Null when it has none.
const char* ResourceScriptOf(HMODULE module);

}  // namespace detail
}  // namespace winstub
