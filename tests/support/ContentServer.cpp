/*
 * Runs vombu-serve behind a pipe and takes its address from the first line it prints.
 */
#include "support/ContentServer.hpp"

#include <sstream>

namespace vombu::test {

ContentServer::ContentServer(const fs::path& site) {
    std::ostringstream command;
    // With `exec` the server replaces the shell that popen starts, so no shell stands between it
    // and the pipe.
    command << "exec " << program("vombu-serve") << " --tethered --site " << site;
    tether.reset(popen(command.str().c_str(), "re"));
    char line[64] = {};
    if (!tether || !std::fgets(line, sizeof line, tether.get())) {
        throw std::runtime_error("vombu-serve did not start");
    }
    std::istringstream(line) >> url;
}

void ContentServer::pointAtIt(platform::Settings& settings) const {
    settings.contentServer = settings.cloudBucket = url;
    settings.probeSites = {url, url, url};
}

}  // namespace vombu::test
