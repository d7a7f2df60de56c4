#pragma once

#include <string>
#include <string_view>

namespace vombu {

// A file or folder of the app, by its path with "/" between the names.
struct File {
    enum class Root { app, storage };

    Root root = Root::app;
    std::string path;

    static File inApp(std::string_view path) { return {Root::app, std::string(path)}; }
    static File inStorage(std::string_view path) { return {Root::storage, std::string(path)}; }

    bool operator==(const File&) const = default;
    File operator/(std::string_view name) const;
};

// Whether `path` is relative and never climbs, so that it stays in the folder it is taken from.
bool staysInside(std::string_view path);

}  // namespace vombu
