/*
 * Opens libcurl at run time and fills a table of function pointers through which the rest of the
 * program calls it. Get runs Load over the candidate names the first time it is called, performs
 * libcurl's global initialisation on success and keeps the outcome for the process. Load accepts a
 * library only when every function in the table is found.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <array>
#include <memory>

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {
// Looks up one symbol and casts it to the type of the field it fills, so the field's declaration
// decides the signature.
template <class Fn>
bool Find(void* library, const char* name, Fn& into) {
    into = reinterpret_cast<Fn>(dlsym(library, name));
    return into != nullptr;
}
}  // namespace

const CurlLibrary* CurlLibrary::Load(const std::string& file, std::string* error) {
    void* library = OpenSharedLibrary(file, error);
    if (!library) return nullptr;
    auto lib = std::make_unique<CurlLibrary>();
    // The chain stops at the first missing name, leaving the later fields null; that is harmless
    // because the table is then discarded.
    const bool found =
        Find(library, "curl_global_init", lib->globalInit) && Find(library, "curl_easy_init", lib->easyInit) &&
        Find(library, "curl_easy_setopt", lib->easySetopt) && Find(library, "curl_easy_getinfo", lib->easyGetinfo) &&
        Find(library, "curl_easy_strerror", lib->easyStrerror) &&
        Find(library, "curl_easy_cleanup", lib->easyCleanup) && Find(library, "curl_multi_init", lib->multiInit) &&
        Find(library, "curl_multi_setopt", lib->multiSetopt) &&
        Find(library, "curl_multi_add_handle", lib->multiAddHandle) &&
        Find(library, "curl_multi_remove_handle", lib->multiRemoveHandle) &&
        Find(library, "curl_multi_perform", lib->multiPerform) &&
        Find(library, "curl_multi_info_read", lib->multiInfoRead) && Find(library, "curl_multi_poll", lib->multiPoll) &&
        Find(library, "curl_multi_wakeup", lib->multiWakeup) && Find(library, "curl_multi_cleanup", lib->multiCleanup);
    if (!found) {
        dlclose(library);
        if (error) *error = file + ": not a libcurl of version 7.68 or later";
        return nullptr;
    }
    // Kept open for the rest of the run, as libcurl's global state is.
    return lib.release();
}

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    // A function-local static is initialised once even when threads race here, and a failure is
    // kept as well, so later calls do not try again.
    static const LoadedLibrary<CurlLibrary> found = [] {
        // The name every libcurl since 7.16 answers to, then the file the build linked against.
        const std::array<std::string, 2> files = {"libcurl.so.4", CASEBOOK_CURL_LIBRARY};
        auto result = LoadFirstLibrary<CurlLibrary>(files, &CurlLibrary::Load);
        // Global initialisation has to come before any other libcurl call, so it happens before
        // the pointer is handed out.
        if (result.library) result.library->globalInit(CURL_GLOBAL_DEFAULT);
        return result;
    }();
    if (!found.library && error) *error = found.error;
    return found.library;
}

}  // namespace engine
