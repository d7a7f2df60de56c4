/*
 * Names results by a hash of their ingredients, and makes one only if the folder has no file of
 * that name.
 */
#include "bake/support/Cache.hpp"

#include <xxhash.h>

#include <cstdio>

namespace vombu::bake {

Digest digestOf(std::initializer_list<std::string_view> ingredients) {
    // Hashing each on its own first keeps {"ab", "c"} apart from {"a", "bc"}.
    std::vector<XXH128_hash_t> hashes;
    for (const auto bytes : ingredients) hashes.push_back(XXH3_128bits(bytes.data(), bytes.size()));
    const XXH128_hash_t hash = XXH3_128bits(hashes.data(), hashes.size() * sizeof(XXH128_hash_t));

    // Two halves of 16 padded digits and the closing zero.
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                  static_cast<unsigned long long>(hash.low64));
    return hex;
}

std::string Cache::get(const Digest& digest, const std::function<std::string()>& make) const {
    // If `make` throws, nothing is stored and the next call tries again.
    if (has(digest)) return readFile(file(digest));
    std::string bytes = make();
    put(digest, bytes);
    return bytes;
}

}  // namespace vombu::bake
