/*
 * Checks the analytics log through the file it leaves in the storage folder, both by running a
 * small app and by calling the log directly. The file holds one JSON object a line, which
 * entriesIn reads back.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "SmallApp.hpp"

namespace vombu::test {
namespace {

using shell::AnalyticsLog;

// The parser throws on a line that is not whole JSON, so a leftover fragment fails the test that
// reads it.
std::vector<nlohmann::json> entriesIn(const TemporaryFolder& storage) {
    std::istringstream lines(bake::readFile(storage / AnalyticsLog::file.path));
    std::vector<nlohmann::json> entries;
    for (std::string line; std::getline(lines, line);) {
        entries.push_back(nlohmann::json::parse(line));
    }
    return entries;
}

TEST(AnalyticsLog, AddsToEarlierRunsAndNeverHoldsTheKey) {
    SmallApp app(Bands{{{"One"}}});
    // An earlier run left one whole line and one cut short. Only the whole one may survive, next
    // to the app's opening and the two entries for the opened game: four in all.
    bake::writeFile(app.storage / AnalyticsLog::file.path, "{\"event\":\"Old\"}\n{\"eve");
    app.startAndReachMenu();
    app.open(0);

    const auto entries = entriesIn(app.storage);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0]["event"], "Old");
    EXPECT_EQ(entries[1]["event"], "App Opened");
    EXPECT_FALSE(entries[1].contains("Action"));
    EXPECT_EQ(entries[2]["Action"], "One");
    EXPECT_THAT(nlohmann::json(entries).dump(), Not(testing::HasSubstr(SmallApp::analyticsKey)));
}

TEST(AnalyticsLog, DropsItsOldestLinesToStayWithinItsSize) {
    EmptyStage empty;
    AnalyticsLog log(empty.stage.world());
    log.startSession("");
    for (int event = 0; event < 100; ++event) {
        log.logEvent(std::to_string(event), std::string(1000, 'x'));
    }
    // The events come to over 100,000 bytes. The count below keeps the log from meeting its limit
    // by throwing nearly everything away, and the last event must be among those kept.
    EXPECT_LE(fs::file_size(empty.storage / AnalyticsLog::file.path), AnalyticsLog::maxBytes);
    const auto entries = entriesIn(empty.storage);
    EXPECT_GT(entries.size(), 50);
    EXPECT_EQ(entries.back()["event"], "99");
}

TEST(AnalyticsLog, TheAppRunsOnIfItCannotBeWritten) {
    SmallApp app(Bands{{{"One"}}});
    // A folder in the file's place makes it impossible to open for writing.
    fs::create_directories(app.storage / AnalyticsLog::file.path);
    app.startAndReachMenu();
    app.open(0);
    EXPECT_TRUE(app.child.see("goal"));
}

}  // namespace
}  // namespace vombu::test
