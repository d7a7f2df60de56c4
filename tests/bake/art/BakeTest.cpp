/*
 * Bakes small sets of drawings in temporary folders and checks what comes out, from whole app
 * folders and packs down to single symbols. The fixture writes the sources and lists two games in
 * a studio; its tests bake them, often twice into one folder, and compare the resulting files as
 * maps from path to bytes. The other tests need no full bake: they call the studio or the
 * fingerprint directly, or build art and look at the stored file or at a stage that shows it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "bake/studio/Bake.hpp"
#include "bake/support/BakeError.hpp"
#include "bake/support/Fingerprint.hpp"
#include "support/Sketch.hpp"

namespace vombu::bake {
namespace {

using namespace art;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Adding works through a const Art, so const here does not freeze what it holds.
Art holding(const Art& child) {
    const Art holder;
    holder.add(child);
    return holder;
}

// A small app: a game that ships, and one in a pack whose drawing uses another.
struct Baking : testing::Test {
    Baking() {
        // The ball leaves its colour open as {{deep}}, which the first game fills by giving red.
        // The tree reaches the leaf through a link, so a change to the leaf has to count for the
        // tree as well.
        test::writeDrawings(sources / "drawings",
                            {{"ball", "<circle cx='50' cy='50' r='40' fill='{{deep}}'/>"},
                             {"leaf", "<path d='M0 0H60V30z'/>"},
                             {"tree", "<use href='@leaf'/><text y='90' font-size='40'>7</text>"}});
        for (const char* list : {"spoken.txt", "praise.txt", "respellings.txt"}) {
            writeFile(sources / "sounds" / list, "");
        }
        writeFile(sources / "mainbuttons.xml", "<MAINBUTTONS/>");
        studio.game({"Free",
                     Delivery::withApp,
                     holding(drawing("ball", red)),
                     {"Free Game", Art()},
                     {"hello_Zarrow"}});
        // The ampersand in the title is there to be escaped when it is written into XML.
        studio.game({"Packed",
                     Delivery::inPack,
                     holding(drawing("tree")),
                     {"Nuts & Trees", Art()},
                     {"tree_Zarrow"}});
    }

    // The cache lies beside the result in the given folder. Baking into the same folder again can
    // use earlier work, while a new folder starts with none.
    Report bake(const TemporaryFolder& into) const {
        return bakeAll(studio,
                       {sources.path(), {}, test::fontFile(), into / "cache", into / "out"});
    }

    // Paths are relative to the out folder, so results from different folders can be compared. The
    // folder itself must exist, even if empty, or the iterator throws.
    static std::map<std::string, std::string> resultIn(const TemporaryFolder& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "out")) {
            if (entry.is_regular_file()) {
                files[entry.path().lexically_relative(folder / "out")] = readFile(entry);
            }
        }
        return files;
    }

    TemporaryFolder sources, build;
    Studio studio;
};

TEST_F(Baking, LaysOutTheAppFolderAndThePacksTheSameEveryTime) {
    // Left over as if from an earlier bake. The exact list below has no place for it, so the bake
    // must remove it.
    writeFile(build / "out/assets/stale.clip", "");
    bake(build);
    auto files = resultIn(build);
    using testing::Key;
    // The list is in the order of the map, sorted by path.
    EXPECT_THAT(
        files, ElementsAre(Key("assets/RhymeData.xml"), Key("assets/allswfs/games/Free.clip"),
                           Key("assets/allswfs/games/Packed.clip"), Key("assets/filemanager.xml"),
                           Key("assets/fonts/Andika-Bold.ttf"), Key("assets/freegames/Free.clip"),
                           Key("assets/freesounds/hello_Zarrow.mp3"), Key("assets/mainbuttons.xml"),
                           Key("site/nurseryzip/Packed_Purchase.zip")));
    // A zip holds the names of its entries uncompressed, so they can be found in its raw bytes.
    const std::string zip = files["site/nurseryzip/Packed_Purchase.zip"];
    EXPECT_THAT(zip, AllOf(HasSubstr("Packed_Purchase/SWF/Packed.clip"),
                           HasSubstr("DownloadSounds/tree_Zarrow.mp3")));
    EXPECT_THAT(files["assets/filemanager.xml"],
                HasSubstr("fileName=\"Packed_Purchase\" size=\"" + std::to_string(zip.size()) +
                          "\" downloadName=\"Nuts &amp; Trees\""));

    // This bake has another path and an empty cache, so equal bytes show that neither leaves a
    // trace in the result.
    const TemporaryFolder another;
    bake(another);
    EXPECT_TRUE(resultIn(another) == files);
}

TEST_F(Baking, RedoesOnlyTheClipsThatUseAChangedDrawing) {
    bake(build);
    EXPECT_EQ(bake(build).filesWritten, 0);
    const auto before = resultIn(build);

    // Only the leaf is rewritten. The packed game uses it through the tree and the free game does
    // not, hence one clip.
    test::writeDrawings(sources / "drawings", {{"leaf", "<path d='M0 0H60V50z'/>"}});
    EXPECT_EQ(bake(build).clipsBaked, 1);
    const std::string pack = "site/nurseryzip/Packed_Purchase.zip";
    EXPECT_NE(resultIn(build).at(pack), before.at(pack));
}

TEST_F(Baking, StopsAtAFaultNamingItAndLeavesNoResult) {
    const std::pair<const char*, const char*> faults[] = {
        {"<use href='@noto/unicorn-ish'/>", "noto/unicorn-ish"},
        {"<use href='@ball'/>", "{{deep}}"},
        {"<use href='@ball#arm' data-hue='red'/>", "ball#arm"},
        {"<use href='@tree'/>", "uses itself"},
        {"<g>", "mismatch"},
        {"<g/>", "draws nothing"}};
    for (const auto& [svg, complaint] : faults) {
        // Each round first bakes a sound tree, so there is a result for the failed bake to clear
        // away. It also keeps one fault from carrying over into the next round.
        test::writeDrawings(sources / "drawings", {{"tree", "<use href='@leaf'/>"}});
        bake(build);
        test::writeDrawings(sources / "drawings", {{"tree", svg}});
        EXPECT_THAT([&] { bake(build); }, testing::ThrowsMessage<BakeError>(
                                              AllOf(HasSubstr("tree"), HasSubstr(complaint))));
        // The out folder may remain, but no file in it.
        EXPECT_TRUE(resultIn(build).empty());
    }
}

TEST(Studio, RefusesARhymeWhoseThumbnailNamesAnotherSong) {
    const TemporaryFolder sources;
    writeFile(sources / "rhymes/Hum.abc",
              "X:1\nT:Hum Along\nM:2/4\nL:1/8\nQ:1/4=120\nP:V\nK:D\nP:V\nDE FG|\nw:la la la la\n");
    Studio studio(sources.path());
    const auto hum = [](std::string title) {
        return Rhyme{"Hum", {std::move(title), Art()}, {[](const Cues&) { return Art(); }}, Art()};
    };
    // The title differs from the T: line of the tune by a single exclamation mark, which is
    // enough. The same studio then accepts the right title, so a refusal must not leave the rhyme
    // half registered.
    EXPECT_THAT([&] { studio.rhyme(hum("Hum Along!")); },
                testing::ThrowsMessage<BakeError>(HasSubstr("different titles")));
    EXPECT_NO_THROW(studio.rhyme(hum("Hum Along")));
}

TEST(Fingerprint, ChangesWithAnyFileBelowAndOnlyThen) {
    const TemporaryFolder folder;
    const fs::path file = folder / "deep/down.svg";
    std::set<Digest> seen;
    // The set keeps every digest so far, so a new one must differ from all earlier states and not
    // just the last. The second path never exists and must be accepted all the same.
    const auto isNew = [&] {
        return seen.insert(fingerprintOf({folder.path(), folder / "absent"})).second;
    };
    EXPECT_TRUE(isNew());
    writeFile(file, "red");
    EXPECT_TRUE(isNew());
    EXPECT_FALSE(isNew());
    // The contents stay the same here: a changed time is enough, and so is the changed name
    // further down.
    fs::last_write_time(file, fs::last_write_time(file) - 1s);
    EXPECT_TRUE(isNew());
    fs::rename(file, folder / "deep/up.svg");
    EXPECT_TRUE(isNew());
}

TEST(Builder, PutsPartsAtTheirPivotsAndAddsMotionsToHowTheyWerePlaced) {
    const Art root(3);
    root.add("arm", drawing("figure#arm"));
    root.add("whole", drawing("figure"))
        .height(50)
        .at(10, 0)
        .scale({{1, 1}, {3, 3}})
        .x({{1, 0}, {3, 5}})
        .x({{2, 0}, {3, 100}});
    test::EmptyStage on;
    const Clip clip =
        on.show(root, {{"figure",
                        "<rect width='40' height='40'/>"
                        "<rect id='arm' data-pivot='60 10' x='60' width='30' height='20'/>"}});
    // A part is placed by its pivot, so the arm stands at (60, 10) though its rectangle starts at
    // (60, 0).
    EXPECT_EQ(clip["arm"].position(), (Point{60, 10}));
    EXPECT_EQ(on.stage.targetAt({85, 15}), clip["arm"]);
    EXPECT_EQ(on.stage.targetAt({35, 35}), on.stage.root());

    clip.gotoAndStop(3);
    // Placement and both motions add up: x is 10 + 5 + 100 = 115. The height of 50 times the scale
    // of 3 gives 150.
    EXPECT_EQ(clip["whole"].box(), (Rect{115, 0, 150, 150}));
}

TEST(Builder, TakesAParametersDefaultOnlyWhenNoneIsGiven) {
    const Art root;
    root.add("short", drawing("user"));
    root.add("long", drawing("user", Parameters{{"length", "90"}})).at(0, 100);
    test::EmptyStage on;
    // Both drawings have the id "bar", which must not confuse the link.
    const Clip clip =
        on.show(root, {{"user", "<use id='bar' href='@parts#bar'/>"},
                       {"parts", "<rect id='bar' width='{{length=30}}' height='20'/>"}});
    // The default makes the short bar 30 wide, so x = 15 hits it and x = 80 falls through to the
    // root. The long bar, 90 wide and 100 lower, is hit at x = 80.
    EXPECT_EQ(on.stage.targetAt({15, 10}), clip["short"]);
    EXPECT_EQ(on.stage.targetAt({80, 10}), on.stage.root());
    EXPECT_EQ(on.stage.targetAt({80, 110}), clip["long"]);
}

TEST(Builder, StoresLikeSymbolsOnceAndSampledMotionWithFewKeys) {
    const auto swing = [](double share) { return 20 * std::sin(6 * share); };
    const Art root;
    for (int twice = 0; twice < 2; ++twice) {
        const Art pendulum(201);
        pendulum.add(Art()).x(sampled(1, 201, swing));
        root.add(pendulum);
    }
    const auto file = test::sketch(root);
    // Both pendulums are alike and so are the empty arts in them, which leaves one empty symbol,
    // one pendulum and the root. The pendulum is at index 1, after the art it holds.
    ASSERT_EQ(file->symbols.size(), 3);
    const Track& track = file->symbols[1].placements[0].tracks[0];
    EXPECT_LT(track.keys.size(), 50);
    // Frames count from 1, so step 0 is frame 1. Fewer than 50 keys stand for 201 samples, and may
    // stray from the curve by about a tenth.
    for (int step = 0; step <= 200; ++step) {
        EXPECT_NEAR(track.at(step + 1), swing(step / 200.0), 0.101);
    }
}

TEST(Builder, FlattensASceneIntoOnePictureThatLooksTheSame) {
    const test::Svgs svgs{{"ball", "<circle cx='50' cy='50' r='40' fill='#ff0000'/>"}};
    const Art scene;
    scene.add(rectangle({-500, -500, 1000, 1000}, {0x0000ff}));
    scene.add(drawing("ball")).at(50, 0);
    const Art clip;
    clip.add(scene.flattened({20, 10, 100, 80})).at(10, 10).scaled(2);

    const auto file = test::sketch(clip, svgs);
    // The background and the ball must have merged: just one symbol is something other than a
    // group.
    EXPECT_EQ(std::ranges::count_if(file->symbols,
                                    [](const Symbol& symbol) {
                                        return !std::holds_alternative<Group>(symbol.content);
                                    }),
              1);
    test::EmptyStage empty;
    // The cut starts at (20, 10), so at twice the size and moved by (10, 10) it begins at 10 + 2 *
    // 20 = 50 and 10 + 2 * 10 = 30.
    EXPECT_EQ(empty.show(clip, svgs).stageBox(), (Rect{50, 30, 200, 160}));
    const auto redAt = [&](int x, int y) { return Colour{empty.screen.picture().at(x, y)}.red(); };
    EXPECT_LT(redAt(125, 110), 20);  // the ball's left edge is at 130
    EXPECT_GT(redAt(135, 110), 235);
    // The cut ends at x = 120, shown at 250, while the whole ball would reach 290.
    EXPECT_LT(redAt(255, 110), 100);  // and the rest of it is cut off
}

TEST(Builder, PaintsADrawingForTheLargestSizeItIsShownAt) {
    const Art inner(2);
    // The scale starts at 0 and reaches 2 only on the second frame, so the size cannot be judged
    // from the first. With the 2 of the root the tile is shown at 4 times its 100 units, and the
    // expected width of 800 is twice that again.
    inner.add(drawing("tile")).scale({{1, 0}, {2, 2}});
    const Art root;
    root.add(drawing("tile"));
    root.add(inner).scaled(2);
    const auto file = test::sketch(root, {{"tile", "<rect width='100' height='100'/>"}});
    EXPECT_EQ(std::get<std::shared_ptr<const Picture>>(file->symbols[0].content)->width, 800);
}

}  // namespace
}  // namespace vombu::bake
