/*
 * Fetches pages from a running ContentServer and starts a second server program on a port already
 * in use.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/CurlHttp.hpp"
#include "support/ContentServer.hpp"

namespace vombu::test {
namespace {

std::string bodyOf(const std::string& url) {
    platform::CurlHttp http;
    const Transfer::Report report = http.get(url, 1000)->report(30s);
    // No file planted below contains "failed", so the word cannot be mistaken for a page's
    // content.
    return report.state == Transfer::State::complete ? report.body : "failed";
}

TEST(Serve, EachSelectorLeadsToItsZipsAndNoPathLeadsOutOfTheSite) {
    const TemporaryFolder folder;
    bake::writeFile(folder / "secret", "secret");
    bake::writeFile(folder / "site/nurseryzip/a.zip", "download");
    bake::writeFile(folder / "site/VombuMathZip/StoryFiles/a.zip", "downloadstory");
    bake::writeFile(folder / "site/VombuMathZip/StoryGames/a.zip", "downloadstorygames");
    const ContentServer server(folder / "site");
    for (const std::string script : {"download", "downloadstory", "downloadstorygames"}) {
        // The script's body is an address that ends where the file name is to follow. Each planted
        // zip contains the name of the script that should lead to it.
        const std::string base = bodyOf(server.address() + "/VombuMathZip/" + script + ".php");
        EXPECT_EQ(bodyOf(base + "a.zip"), script);
    }
    // %2f is an encoded slash, so the decoded path would climb from nurseryzip to the secret
    // beside the site.
    EXPECT_EQ(bodyOf(server.address() + "/nurseryzip/..%2f..%2fsecret"), "failed");
}

TEST(Serve, RefusesAPortThatIsTaken) {
    const ContentServer first;
    const std::string port = first.address().substr(first.address().rfind(':') + 1);
    // If the program kept running, timeout would end it after 20 seconds and return 124, which is
    // not EXIT_FAILURE.
    const int status = std::system(
        ("timeout 20 '" + program("vombu-serve").string() + "' --port " + port).c_str());
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
}

}  // namespace
}  // namespace vombu::test
