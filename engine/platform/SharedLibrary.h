#pragma once

#include <string>
#include <utility>

namespace engine {

// Opens a shared library with dlopen, resolving every symbol now and keeping them to itself;
// null with the loader's reason in `error` when it cannot.
void* OpenSharedLibrary(const std::string& file, std::string* error);

// What a search for a library found: the first candidate that loaded, or null with the
// reasons of every candidate that did not, joined by "; ".
template <class T>
struct LoadedLibrary {
    const T* library = nullptr;
    std::string error;
};

// Tries `candidates` in order with `load(candidate, &why)`, which answers null (and why) for
// one that does not load.
template <class T, class Candidates, class Load>
LoadedLibrary<T> LoadFirstLibrary(const Candidates& candidates, Load load) {
    LoadedLibrary<T> result;
    for (const auto& candidate : candidates) {
        std::string why;
        if ((result.library = load(candidate, &why))) {
            result.error.clear();
            return result;
        }
        if (!result.error.empty()) result.error += "; ";
        result.error += why;
    }
    return result;
}

}  // namespace engine
