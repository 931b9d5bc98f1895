#include "ModuleResources.h"

#include <dlfcn.h>
#include <link.h>

namespace winstub {
namespace detail {

const char* ResourceScriptOf(HMODULE module) {
    void* handle = module != nullptr ? static_cast<void*>(module) : dlopen(nullptr, RTLD_NOW);
    if (handle == nullptr) {
        return nullptr;
    }
    void* script = dlsym(handle, kResourceScriptSymbol);
    link_map* moduleMap = nullptr;
    if (script == nullptr || dlinfo(handle, RTLD_DI_LINKMAP, &moduleMap) != 0) {
        return nullptr;
    }
    // dlsym also searches the libraries the module depends on; a script
    // found there is another module's.
    Dl_info info{};
    link_map* scriptMap = nullptr;
    if (dladdr1(script, &info, reinterpret_cast<void**>(&scriptMap), RTLD_DL_LINKMAP) == 0 ||
        scriptMap != moduleMap) {
        return nullptr;
    }
    return static_cast<const char*>(script);
}

}  // namespace detail
}  // namespace winstub
