/*
 * Plays a server's faults against the download manager and checks the exact list of requests, the
 * files left on disk, the events sent and the panel's message. A download asks a probe site for a
 * connection, then the selector for a mirror, then streams the zip from the mirror, the bucket or
 * the fallback. Since taking the server's requests empties its log, each check covers only what
 * came after the last one.
 */
#include <gmock/gmock.h>

#include <thread>

#include "DownloadSession.hpp"

namespace vombu::test {
namespace {

using namespace downloads;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The whole folder is compared, so a leftover partial file or zip would fail here too.
void expectInstalled(const DownloadSession& on) {
    EXPECT_EQ(on.stored(), packFiles);
    EXPECT_TRUE(on.sent(contentDownloadedForOther));
    EXPECT_TRUE(on.idle());
}

// Holds only for a session that has stored nothing: its fresh storage folder must not even have
// been created.
void expectBackAtTheMenu(const DownloadSession& on) {
    EXPECT_TRUE(on.sent(againTryDownload));
    EXPECT_FALSE(on.sent(contentDownloadedForOther));
    EXPECT_FALSE(fs::exists(on.storage));
    EXPECT_TRUE(on.idle());
}

TEST(Fetch, FindsItsWayRoundEveryFaultOfAServer) {
    const std::string zip = zipOf(packFiles);
    // A zip that must never be taken: on this machine's disk, and in the body of an error.
    const std::string forged = zipOf({{pack + "/SWF/PreK_Ducks.clip", "forged"}});
    const TemporaryFolder local;
    bake::writeFile(local / (pack + ".zip"), forged);
    // Ends in a slash, so adding the zip's name gives the address of the forged file.
    const std::string localBase = "file://" + (local / "").string();

    const struct {
        const char* name;
        std::map<std::string, Answer> answers;
        std::vector<std::string> streams;
    } faults[] = {
        {"none", {}, {mirrorZip}},
        {"the selector fails", {{selectorPath, text("http://127.0.0.1/", 500)}}, {bucketZip}},
        {"the selector stalls", {{selectorPath, stall()}}, {bucketZip}},
        {"the selector is cut off",
         {{selectorPath, cutShort("http://127.0.0.1/", 9)}},
         {bucketZip}},
        {"it answers rubbish", {{selectorPath, text("<?php echo $base; ?>\n")}}, {bucketZip}},
        {"it answers nothing", {{selectorPath, text("")}}, {bucketZip}},
        {"it names a file", {{selectorPath, text(localBase)}}, {bucketZip}},
        {"the mirror is down", {{selectorPath, text(deadAddress + "/")}}, {bucketZip}},
        {"404 twice",
         {{mirrorZip, text(forged, 404)}, {bucketZip, text(forged, 404)}},
         {mirrorZip, bucketZip, fallbackZip}},
        {"a redirect", {{mirrorZip, redirect(fallbackZip)}}, {mirrorZip, fallbackZip}},
        {"a redirect to a file",
         {{mirrorZip, redirect(localBase + pack + ".zip")}},
         {mirrorZip, bucketZip}},
        {"a redirect to nowhere", {{mirrorZip, text(forged, 302)}}, {mirrorZip, bucketZip}},
        {"a cut halfway", {{mirrorZip, cutShort(zip, zip.size() / 2)}}, {mirrorZip, bucketZip}},
        {"a stall", {{mirrorZip, stall()}}, {mirrorZip, bucketZip}},
    };
    for (const auto& [name, answers, streams] : faults) {
        SCOPED_TRACE(name);
        // The stall cases wait this long before they move on, so a short limit keeps them quick.
        DownloadSession on({.stallLimit = 2s});
        on.server.on(bucketZip, text(zip));
        on.server.on(fallbackZip, text(zip));
        // Comes after the two good answers above, so a case can replace them, as the one with two
        // 404s does.
        for (const auto& [path, answer] : answers) on.server.on(path, answer);
        on.download();

        std::vector<std::string> requests{"/probe1", selectorPath};
        requests.insert(requests.end(), streams.begin(), streams.end());
        EXPECT_THAT(on.server.takeRequests(), ElementsAreArray(requests));
        expectInstalled(on);
    }
}

TEST(Fetch, AnAnswerWithoutASchemeIsNoAddress) {
    DownloadSession on;
    // The size of the literal counts its closing zero, so 7 characters are cut, leaving host, port
    // and path. Curl would guess HTTP for such an address and reach the mirror, so the answer has
    // to be turned down beforehand.
    on.server.on(selectorPath, text(on.server.url("/mirror/").substr(sizeof "http://" - 1)));
    on.server.on(bucketZip, text(zipOf(packFiles)));
    on.download();
    EXPECT_THAT(on.server.takeRequests(), ElementsAre("/probe1", selectorPath, bucketZip));
}

TEST(Fetch, WithTheContentServerDownTheBucketServes) {
    // The selector cannot be reached either, so no mirror is known and the bucket is next.
    DownloadSession on({.settings = [](Services& to) { to.contentServer = deadAddress; }});
    on.server.on(bucketZip, text(zipOf(packFiles)));
    on.download();
    expectInstalled(on);
}

TEST(Fetch, ASlowServerIsNoStall) {
    constexpr Millis stallLimit = 1.5s;
    DownloadSession on({.stallLimit = stallLimit});
    const auto tap = std::make_shared<Tap>();
    on.server.on(mirrorZip, trickle(zipOf(packFiles), tap));
    on.manager.DownloadFiles(pack);
    // Twenty waits of 0.15 s make 3 s, twice the limit, yet data keeps flowing. The limit is thus
    // on silence, not on the length of the download.
    for (int drop = 0; drop < 20; ++drop, ++tap->allowed) on.child.wait(stallLimit / 10);
    tap->allowed = SIZE_MAX;
    on.finish();
    EXPECT_THAT(on.server.takeRequests(), ElementsAre("/probe1", selectorPath, mirrorZip));
}

TEST(Fetch, AlternatesOnceAFrameUntilCancelled) {
    DownloadSession on({.patience = 10s});
    // Makes the bucket the mirror, so its failure leads straight to the fallback. Neither has the
    // zip, and the two take turns until the cancel.
    on.server.on(selectorPath, text(on.server.url("/bucket/")));
    on.manager.DownloadFiles(pack);
    // Six ticks give the six requests listed below: the probe, the selector and four tries for the
    // zip.
    on.screen.tick(6);
    on.child.tap(on.part("cancelBtn"));
    auto requests = on.server.takeRequests();
    if (requests.size() == 7) requests.pop_back();  // the one under way may have arrived
    EXPECT_THAT(requests, ElementsAre("/probe1", selectorPath, bucketZip, fallbackZip, bucketZip,
                                      fallbackZip));
    expectBackAtTheMenu(on);
}

TEST(Fetch, EachKindHasItsOwnPathsAndFolder) {
    const struct {
        std::string name, selector, bucket, fallback, folder;
    } kinds[] = {{"The Fox & 100% #1?", "downloadstory.php", "StoryFiles/", "StoryFiles/",
                  "Stories_Purchase/"},
                 {"Owl_StGm", "downloadstorygames.php", "StoryGames/", "StoryGames/",
                  "StoryGames_Purchase/"}};
    // Only the fallback has the zip, so the list shows every address a kind uses. The story's name
    // holds characters with a meaning in addresses; unescaped, "#" or "?" would cut the path
    // short. Both fallbacks lie beside the selector scripts, unlike that of a game.
    for (const auto& [name, selector, bucket, fallback, folder] : kinds) {
        DownloadSession on;
        const std::string scripts = "/content/VombuMathZip/", zip = name + ".zip";
        const std::string inBucket = bucket + zip, inFallback = fallback + zip;
        const std::string clip = name + "/SWF/a.clip";
        on.server.on(scripts + inFallback, text(zipOf({{clip, "a"}})));
        on.download(name);
        EXPECT_THAT(on.server.takeRequests(),
                    ElementsAre("/probe1", scripts + selector, "/bucket/" + inBucket,
                                scripts + inFallback));
        EXPECT_EQ(on.stored(), (Tree{{folder + clip, "a"}}));
        EXPECT_TRUE(on.manager.checkingFileInDevice(name, "1"));
    }
}

// As the example server in the hosting guide answers.
TEST(Fetch, AProbeSiteThatAnswersWithNoContentCountsAsAConnection) {
    DownloadSession on;
    on.server.on("/probe1", text("", 204));
    on.download();
    EXPECT_THAT(on.server.takeRequests(), ElementsAre("/probe1", selectorPath, mirrorZip));
}

TEST(Fetch, AProbeSiteThatFailedIsNeverAskedAgain) {
    DownloadSession on;
    on.server.on("/probe1", text("", 503));
    on.download();
    EXPECT_THAT(on.server.takeRequests(),
                ElementsAre("/probe1", "/probe2", selectorPath, mirrorZip));

    // The first site is well again but is not asked, so with the other two failing the manager
    // reports no connection.
    on.server.on("/probe1", text("Hello"));
    for (const char* site : {"/probe2", "/probe3"}) on.server.on(site, text("", 503));
    on.download();
    EXPECT_THAT(on.server.takeRequests(), ElementsAre("/probe2", "/probe3"));
    EXPECT_EQ(on.message(), offlineMessage);
    EXPECT_FALSE(on.manager.downstarted());
    on.child.tap(on.part("OkBtn"));
    EXPECT_TRUE(on.sent(againTryDownload));

    on.download();
    // The last site is kept even though it has failed, so a later try can still find the network.
    EXPECT_THAT(on.server.takeRequests(), ElementsAre("/probe3"));
}

TEST(Fetch, WithNoSettingsThereIsNoConnection) {
    // With no site to ask, the manager reports no connection and sends no request at all.
    DownloadSession on({.settings = [](Services& to) { to.probeSites.clear(); }});
    on.download();
    EXPECT_EQ(on.message(), offlineMessage);
    on.child.tap(on.part("OkBtn"));
    EXPECT_THAT(on.server.takeRequests(), ElementsAre());
    expectBackAtTheMenu(on);
}

// The zip stalls throughout, so only repeated probes during the download can show that the network
// has gone. Losing the first site merely starts the search again through the second; losing all
// three ends it with the offline message.
TEST(Fetch, TheMonitorNoticesWhenTheNetworkGoes) {
    DownloadSession on({.patience = 5ms});
    on.server.on(mirrorZip, stall());
    on.manager.DownloadFiles(pack);
    on.waitForRequest(mirrorZip);

    on.server.on("/probe1", text("", 503));
    on.waitForRequest(mirrorZip);  // by way of the second site and the selector

    for (const char* site : {"/probe2", "/probe3"}) on.server.on(site, text("", 503));
    on.finish();
    EXPECT_EQ(on.message(), offlineMessage);
    on.child.tap(on.part("OkBtn"));
    expectBackAtTheMenu(on);
}

TEST(Fetch, CancelAtAnyStageClosesTheConnectionAndLeavesNothing) {
    for (const std::string& path : {std::string("/probe1"), selectorPath, mirrorZip}) {
        SCOPED_TRACE(path);
        DownloadSession on;
        // Lets 100 bytes of the zip through, so the cancel comes with a download partly received;
        // the probe and the selector send nothing at all.
        const auto tap = std::make_shared<Tap>(path == mirrorZip ? 100 : 0);
        on.server.on(path, trickle(zipOf(packFiles), tap));
        on.manager.DownloadFiles(pack);
        on.waitForRequest(path);
        on.screen.tick(3);
        EXPECT_TRUE(on.manager.downstarted());
        on.child.tap(on.part("cancelBtn"));

        // The server notices the closed connection in its own time, so each look first sleeps a
        // little.
        const auto hungUp = [&] {
            std::this_thread::sleep_for(5ms);
            return tap->hungUp.load();
        };
        on.child.waitUntil(hungUp);
        // Waiting for the path took the earlier requests, so an empty list means that the cancel
        // was followed by no new one.
        EXPECT_THAT(on.server.takeRequests(), ElementsAre());
        expectBackAtTheMenu(on);
    }
}

// Cancelling a story sends no event, while a story game reports it as a game does. Both must still
// clear the stage.
TEST(Fetch, OnlyTheCancelOfAStoryIsSilent) {
    for (const PackKind kind : {PackKind::story, PackKind::storyGame}) {
        DownloadSession on;
        on.manager.DownloadFilestory("Fox", kind);
        on.child.tap(on.part("cancelBtn"));
        EXPECT_EQ(on.sent(againTryDownload), kind == PackKind::storyGame);
        EXPECT_TRUE(on.idle());
    }
}

// A pack's name becomes part of addresses and folders, so one with a slash, one that is ".." and
// an empty one are refused before even the probe. The message is that of a failed download, not of
// a missing connection.
TEST(Fetch, ANameThatLeadsElsewhereIsNeverAskedFor) {
    for (const char* name : {"../Up_Free", "a/b_Free", "..", ""}) {
        SCOPED_TRACE(name);
        DownloadSession on;
        on.download(name);
        EXPECT_EQ(on.message(), failedMessage);
        on.child.tap(on.part("OkBtn"));
        EXPECT_THAT(on.server.takeRequests(), ElementsAre());
        expectBackAtTheMenu(on);
    }
}

}  // namespace
}  // namespace vombu::test
