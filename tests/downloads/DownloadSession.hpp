#pragma once

#include <map>

#include "ScriptedServer.hpp"
#include "downloads/DownloadDataDocClass.hpp"
#include "platform/CurlHttp.hpp"
#include "support/Built.hpp"
#include "support/Player.hpp"

namespace vombu::test {

// Files by their paths. An empty folder is a path that ends in "/", and a link holds "link".
using Tree = std::map<std::string, std::string>;

Tree treeOf(const fs::path& folder);
void plant(const fs::path& folder, const Tree& tree);
// Each of `links` becomes a symbolic link to what it holds.
std::string zipOf(const Tree& files, const Tree& links = {});

inline const std::string pack = "PreK_Ducks_Purchase";
inline const Tree packFiles{{"DownloadSounds/Bg1.mp3", "a tune"},
                            {"DownloadSounds/quack.mp3", "a quack"},
                            {pack + "/Music/song.mp3", "a song"},
                            {pack + "/SWF/PreK_Ducks.clip", "the ducks"}};

// Where a session's one server plays each of its roles.
inline const std::string selectorPath = "/content/VombuMathZip/download.php";
inline const std::string mirrorZip = "/mirror/" + pack + ".zip";
inline const std::string bucketZip = "/bucket/" + pack + ".zip";
inline const std::string fallbackZip = "/content/nurseryzip/" + pack + ".zip";

inline const std::string failedMessage = "Download failed.\nPlease try again.";
inline const std::string offlineMessage = "No Internet Connection Found.\nPlease check.";

struct Circumstances {
    Size size{1280, 720};
    Device::System device = Device::System::desktop;
    Millis stallLimit = 30s;
    Millis patience = Frames(1);
    fs::path storage;  // a fresh one if empty
    std::function<std::shared_ptr<Files>(const fs::path& assets, const fs::path& storage)> files;
    std::function<void(downloads::Services&)> settings;
};

// The download manager with the real panel, network and disk. At first every probe site is up and
// the selector names a mirror, which has the pack.
class DownloadSession {
public:
    explicit DownloadSession(const Circumstances& given = {});

    // Until the panel has gone or asks for OK.
    void finish();
    void download(const std::string& name = pack);
    void waitForRequest(const std::string& path);

    Clip part(std::string_view name) const { return manager._MainProgress()[name]; }
    std::string message() const { return part("downloadingText1").text(); }
    // All that is in the folder of downloads.
    Tree stored() const;
    bool sent(std::string_view event) const { return child.timesSent(event) == 1; }
    // Nothing is on the stage and nothing runs.
    bool idle() const;

private:
    offscreen::Setup setup(const Circumstances& given) const;
    downloads::Services services(const Circumstances& given);

    TemporaryFolder assets, ownStorage;

public:
    const fs::path storage;
    ScriptedServer server;
    platform::CurlHttp http;
    offscreen::Offscreen screen;
    Player child{screen};
    downloads::DownloadDataDocClass manager;
};

}  // namespace vombu::test
