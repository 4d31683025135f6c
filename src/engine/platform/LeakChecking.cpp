#include "engine/platform/LeakChecking.h"

#ifdef __SANITIZE_ADDRESS__

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

// SDL asks the desktop's message bus about the screen saver; that library loses a block when there is no bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

void engine::KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        if (library.ends_with("_dri.so")) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void engine::KeepGraphicsDriverLoaded() {}

#endif
