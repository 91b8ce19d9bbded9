/*
 * Locates the print client module relative to the running program and loads it, giving callers one
 * function table per file path. Tables are kept under a lock; a failure is not, so the next call
 * tries again.
 */
#include "cups_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>

namespace brevane {

std::string cupsModuleFile() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return BREVANE_CUPS_MODULE_FROM_PROGRAM;
    return (program.parent_path() / BREVANE_CUPS_MODULE_FROM_PROGRAM).lexically_normal().string();
}

const BrevaneCupsFunctions* loadCupsModule(const std::string& file, std::string& reason) {
    static std::mutex guard;
    static std::map<std::string, const BrevaneCupsFunctions*> loaded;
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    // RTLD_NOW makes an unresolved symbol fail here, with a reason, instead of in the middle of a
    // job.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        reason = why != nullptr ? why : "The print system's client could not be loaded";
        return nullptr;
    }
    using Entry = const BrevaneCupsFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "brevane_cups_functions"));
    const BrevaneCupsFunctions* functions = entry != nullptr ? entry() : nullptr;
    if (functions == nullptr || functions->interface != BrevaneCupsInterface) {
        reason = file + ": not the print system's client of this program";
        dlclose(handle);
        return nullptr;
    }
    // The handle is deliberately left open, because the functions in the table are the module's
    // own code and closing it could unmap them.
    return loaded.emplace(file, functions).first->second;
}

} // namespace brevane
