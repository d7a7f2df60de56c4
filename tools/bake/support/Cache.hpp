#pragma once

#include <functional>
#include <initializer_list>

#include "bake/support/Disk.hpp"

namespace vombu::bake {

// The name of a result: a hash of everything that went into it.
using Digest = std::string;

Digest digestOf(std::initializer_list<std::string_view> ingredients);

// Baked results by digest. Threads and whole bakes may share one.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    bool has(const Digest& digest) const { return fs::exists(file(digest)); }
    fs::path file(const Digest& digest) const { return folder / digest; }
    void put(const Digest& digest, std::string_view bytes) const { writeFile(file(digest), bytes); }

    // The stored bytes; `make` runs only if there are none yet.
    std::string get(const Digest& digest, const std::function<std::string()>& make) const;

private:
    fs::path folder;
};

}  // namespace vombu::bake
