#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// The libcurl functions the downloader calls, opened with dlopen when the first downloader
// starts: a start that downloads nothing neither loads nor links libcurl and the many
// libraries it needs (TLS, HTTP/2, IDN, SSH, Kerberos, LDAP).
struct CurlLibrary {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_setopt) multiSetopt = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;

    // The library, opened and initialised once per process; null (with the reason in
    // `error`) when it cannot be had, and downloads then fail with that reason.
    static const CurlLibrary* Get(std::string* error = nullptr);
    // Opens the library at `file` (a path or a name the loader looks up) and finds every
    // function above; null with the reason when it is missing or lacks one.
    static const CurlLibrary* Load(const std::string& file, std::string* error = nullptr);
};

}  // namespace engine
