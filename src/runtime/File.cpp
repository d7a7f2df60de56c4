/*
 * Joins paths and tests whether a path can leave its folder.
 */
#include "runtime/File.hpp"

namespace vombu {

File File::operator/(std::string_view name) const {
    return {root, path + (path.empty() || path.ends_with('/') ? "" : "/") + std::string(name)};
}

bool staysInside(std::string_view path) {
    // The added slashes make ".." match only as a whole name: "a/.." climbs, "a..b" does not.
    const bool climbs = ("/" + std::string(path) + "/").find("/../") != std::string::npos;
    return !climbs && !path.starts_with('/') && path.find('\0') == std::string_view::npos;
}

}  // namespace vombu
