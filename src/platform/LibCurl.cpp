/*
 * Opens libcurl at run time and turns a failed look-up into an exception.
 */
#include "platform/LibCurl.hpp"

#include <dlfcn.h>

#include <stdexcept>

namespace vombu::platform {
namespace {

void* orThrow(void* found) {
    if (!found) throw std::runtime_error(dlerror());
    return found;
}

}  // namespace

const LibCurl& LibCurl::loaded() {
    // If the constructor throws, the static stays unmade and the next call tries again.
    static const LibCurl curl;
    return curl;
}

// The library member is declared before the function pointers, so it is open when their
// initialisers call find(), and global_init is resolved before the body runs.
LibCurl::LibCurl() : library(orThrow(dlopen("libcurl.so.4", RTLD_LAZY))) {
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl cannot be set up");
    }
}

void* LibCurl::find(const char* name) const {
    return orThrow(dlsym(library, name));
}

}  // namespace vombu::platform
