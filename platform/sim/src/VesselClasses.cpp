/*
 * Gives a vessel its interface and later takes it away by the matching route. The class
 * configuration is read first, and its Module line names the library to load. CreateInterface then
 * tries a registered factory, next that module, and last a plain VESSEL, noting in the core which
 * route succeeded. DestroyInterface relies on that note. Loaded modules are shared through the
 * Universe and stay loaded until UnloadModules, which must run after the interfaces they made are
 * destroyed.
 */
#include "VesselClasses.h"

#include "TextCompare.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // std::isspace is undefined for negative values, so each char goes through unsigned char;
    // bytes above 127 could otherwise be negative.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return text.substr(begin, end - begin);
}

/// Casts a looked-up entry point to its real type.
template <class Fn>
Fn EntryPoint(HMODULE module, const char* name) {
    // Through a plain function pointer type, which any function pointer may
    // be cast to and from.
    using Plain = void (*)();
    return reinterpret_cast<Fn>(reinterpret_cast<Plain>(GetProcAddress(module, name)));
}

LoadedModule* ModuleFor(const std::string& moduleName) {
    Universe& u = World();
    // A module is loaded and started once; later vessels naming it get the same entry. The
    // comparison is case-sensitive.
    for (const auto& m : u.modules) {
        if (m->name == moduleName) {
            return m.get();
        }
    }
    std::string file = "Modules\\" + moduleName + ".dll";
    // With the root "." the path stays relative, as in Modules\Name.dll; any other root is put in
    // front.
    if (u.root != ".") {
        file = u.root + "\\" + file;
    }
    HMODULE handle = LoadLibraryA(file.c_str());
    if (handle == nullptr) {
        return nullptr;
    }
    auto module = std::make_unique<LoadedModule>();
    module->name = moduleName;
    module->handle = handle;
    // A library without one of these exports still loads; the pointer is then null and is tested
    // before use.
    module->vesselInit = EntryPoint<VesselInitFn>(handle, "ovcInit");
    module->vesselExit = EntryPoint<VesselExitFn>(handle, "ovcExit");
    module->moduleExit = EntryPoint<ModuleExitFn>(handle, "ExitModule");
    // The simulator asks which interface a module was built against before
    // it starts the module.
    if (auto moduleVersion = EntryPoint<ModuleVersionFn>(handle, "GetModuleVersion")) {
        module->version = moduleVersion();
    }
    auto moduleInit = EntryPoint<ModuleInitFn>(handle, "InitModule");
    LoadedModule* raw = module.get();
    // The entry is listed before InitModule runs, so a lookup made during that call finds it
    // instead of loading the library again. The raw pointer is taken first because the move
    // empties the unique_ptr.
    u.modules.push_back(std::move(module));
    if (moduleInit != nullptr) {
        moduleInit(handle);
    }
    return raw;
}

}  // namespace

ClassConfig ReadClassConfig(const std::string& className) {
    ClassConfig config;
    if (className.empty()) {
        return config;
    }
    std::ifstream file(World().root + "/Config/Vessels/" + className + ".cfg");
    // A missing file is not an error here: found stays false and the caller decides what that
    // means.
    if (!file) {
        return config;
    }
    std::ostringstream text;
    text << file.rdbuf();
    config.found = true;
    config.text = text.str();
    std::istringstream lines(config.text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        // Splits at the first equals sign, so "module = Foo" gives the key "module" and the value
        // "Foo". If several lines match, the last one wins.
        if (equals != std::string::npos && SameTextIgnoringCase(Trimmed(line.substr(0, equals)), "Module")) {
            config.moduleName = Trimmed(line.substr(equals + 1));
        }
    }
    return config;
}

std::string CreateInterface(HostVesselCore* core, const ClassConfig& config) {
    Universe& u = World();
    ObjectHandle handle = core->object;
    std::string reason;
    for (const RegisteredClass& c : u.classes) {
        // An unnamed class matches no factory. If a factory returns null, the loop goes on to any
        // later entry of the same name, and then to the module.
        if (!core->className.empty() && c.name == core->className && c.create != nullptr) {
            core->kind = ClassKind::Registered;
            core->destroy = c.destroy;
            core->iface = c.create(handle, core->flightModel);
            if (core->iface != nullptr) {
                return std::string();
            }
            reason = "its registered factory made no vessel";
        }
    }
    if (!config.moduleName.empty()) {
        LoadedModule* module = ModuleFor(config.moduleName);
        const std::string named = "module " + config.moduleName;
        if (module == nullptr) {
            reason = named + " (Modules/" + config.moduleName + ") does not load";
        } else if (module->vesselInit == nullptr) {
            reason = named + " has no ovcInit";
        } else {
            core->kind = ClassKind::Module;
            core->module = module;
            // Success here returns an empty reason even if a registered factory failed before,
            // since the vessel did get an interface of its class.
            core->iface = module->vesselInit(handle, core->flightModel);
            if (core->iface != nullptr) {
                return std::string();
            }
            reason = named + " made no vessel";
        }
    } else if (reason.empty() && !core->className.empty() && !config.found) {
        // Reported only if no earlier reason exists. A configuration that is found but names no
        // module leads to the plain class with an empty reason.
        reason = "no class configuration Config/Vessels/" + core->className + ".cfg";
    }
    // A failed attempt may have left its kind, destroy function or module in the core. They are
    // reset so that DestroyInterface uses delete on the plain object.
    core->kind = ClassKind::Plain;
    core->destroy = nullptr;
    core->module = nullptr;
    core->iface = new VESSEL(handle, core->flightModel);
    return reason;
}

void DestroyInterface(HostVesselCore* core) {
    VESSEL* iface = core->iface;
    if (iface == nullptr) {
        return;
    }
    switch (core->kind) {
    case ClassKind::Registered:
        if (core->destroy != nullptr) {
            core->destroy(iface);
        }
        break;
    case ClassKind::Module:
        if (core->module->vesselExit != nullptr) {
            // The interface goes back to the module that made it, so creation and release happen
            // in the same library.
            core->module->vesselExit(iface);
        }
        break;
    case ClassKind::Plain:
        delete iface;
        break;
    }
    // Clearing the pointer makes a second call do nothing.
    core->iface = nullptr;
}

void UnloadModules() {
    Universe& u = World();
    for (const auto& m : u.modules) {
        if (m->moduleExit != nullptr) {
            // ExitModule is code inside the library, so it has to run before FreeLibrary unmaps
            // it.
            m->moduleExit(m->handle);
        }
        FreeLibrary(m->handle);
    }
    u.modules.clear();
}

}  // namespace sim

namespace headless {

int ModuleVersion(const char* moduleName) {
    if (moduleName == nullptr) {
        return 0;
    }
    // Looks only among modules already loaded and loads none; an unknown name gives 0, as null
    // does.
    for (const auto& m : sim::World().modules) {
        if (m->name == moduleName) {
            return m->version;
        }
    }
    return 0;
}

bool IsModuleVessel(ObjectHandle vessel) {
    const HostVesselCore* core = sim::VesselOf(vessel);
    // Tells which route succeeded, not which was asked for: a vessel that fell back to the plain
    // class gives false.
    return core != nullptr && core->kind == ClassKind::Module;
}

}  // namespace headless
