/*
 * Loads a library through dlopen and, on failure, turns the loader's message into an error that
 * stays readable afterwards.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

void* OpenSharedLibrary(const std::string& file, std::string* error) {
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library && error) {
        const char* why = dlerror();
        *error = why ? why : file + ": cannot be opened";
    }
    return library;
}

}  // namespace engine
