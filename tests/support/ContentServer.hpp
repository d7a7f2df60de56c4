#pragma once

#include <cstdio>

#include "platform/Owned.hpp"
#include "platform/Settings.hpp"
#include "support/Built.hpp"

namespace vombu::test {

// The real vombu-serve on a free port, for as long as this lives.
class ContentServer {
public:
    explicit ContentServer(const fs::path& site = buildFolder() / "site");

    const std::string& address() const { return url; }
    // As ./run does.
    void pointAtIt(platform::Settings& settings) const;

private:
    platform::Owned<std::FILE, pclose> tether;
    std::string url;
};

}  // namespace vombu::test
