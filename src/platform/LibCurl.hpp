#pragma once

#include <curl/curl.h>

namespace vombu::platform {

// libcurl, loaded when it is first needed. Linked in the usual way, it and the two dozen libraries
// behind it would hold up the first picture of every start, though few starts download anything.
class LibCurl {
public:
    // Throws if the library is not installed.
    static const LibCurl& loaded();

private:
    LibCurl();
    void* find(const char* name) const;

    void* library;  // never closed, since a look-up of a name may outlast its transfer

public:
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name of a member
#define VOMBU_CURL(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))
    VOMBU_CURL(global_init);
    VOMBU_CURL(easy_init);
    VOMBU_CURL(easy_setopt);
    VOMBU_CURL(easy_getinfo);
    VOMBU_CURL(easy_cleanup);
    VOMBU_CURL(multi_init);
    VOMBU_CURL(multi_add_handle);
    VOMBU_CURL(multi_perform);
    VOMBU_CURL(multi_info_read);
    VOMBU_CURL(multi_poll);
    VOMBU_CURL(multi_wakeup);
    VOMBU_CURL(multi_remove_handle);
    VOMBU_CURL(multi_cleanup);
#undef VOMBU_CURL
    // NOLINTEND(bugprone-macro-parentheses)
};

}  // namespace vombu::platform
