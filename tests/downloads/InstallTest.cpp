/*
 * Runs pack downloads against a scripted server and checks what storage holds afterwards, for the
 * Android and the iOS way of unzipping. Some tests vary the zip; others wrap the disk in
 * WatchedFiles. For these, operationsOfAnInstall records the changes of one undisturbed install,
 * and forEachOperation repeats that install once for each change, with the one at that number
 * failing or killing the process. A new session on the same storage must then find the pack absent
 * or whole.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "DownloadSession.hpp"
#include "common/Sounds.hpp"
#include "platform/DiskFiles.hpp"

namespace vombu::test {
namespace {

using namespace downloads;
using System = Device::System;

constexpr System bothUnzippers[] = {System::android, System::ios};
const std::string clipPath = pack + "/SWF/PreK_Ducks.clip";
const Tree earlierPack{{"DownloadSounds/Bg1.mp3", "a tune"}, {"Old_Free/SWF/old.clip", "old"}};

// For a path in both trees the content from `first` stays, since insert leaves existing keys
// alone.
Tree operator+(Tree first, const Tree& second) {
    first.insert(second.begin(), second.end());
    return first;
}

// The search starts from the front each time, so `to` must not contain `from`, or the loop would
// never end. The callers pass replacements of equal length, which leaves the offsets inside a zip
// as they were.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    for (std::size_t at; (at = bytes.find(from)) != std::string::npos;) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

TEST(Install, OnlyIosKeepsEveryKindOfFile) {
    // Both devices keep a.mp3.txt, though .mp3 is not its ending, and only iOS keeps notes.txt.
    // The folder entry b.mp3/ must not turn up in storage on either.
    const Tree always = packFiles + Tree{{pack + "/data.xml", "x"}, {pack + "/a.mp3.txt", "y"}};
    const Tree others{{pack + "/notes.txt", "z"}};
    for (const System device : bothUnzippers) {
        DownloadSession on({.device = device});
        on.server.on(mirrorZip, text(zipOf(always + others + Tree{{pack + "/b.mp3/", ""}})));
        on.download();
        EXPECT_EQ(on.stored(), device == System::ios ? always + others : always);
    }
}

TEST(Install, NoEntryGetsOutAndNoLinkIsMade) {
    for (const System device : bothUnzippers) {
        // Storage sits inside this folder, so that an entry climbing out of storage can still land
        // where the last check counts it.
        const TemporaryFolder outside;
        DownloadSession on({.device = device, .storage = outside / "storage"});
        const Tree escapes{{"../one.mp3", "!"},
                           {"../../two.mp3", "!"},
                           {pack + "/../../../../three.mp3", "!"},
                           {outside / "four.mp3", "!"}};
        // The zip holds door both as a link to the outer folder and as the parent of five.mp3. The
        // file has to end up under door within storage.
        const Tree links{{pack + "/door", outside / ""}, {pack + "/link.mp3", "/etc/passwd"}};
        const Tree throughLink{{pack + "/door/five.mp3", "inside"}};
        on.server.on(mirrorZip, text(zipOf(packFiles + escapes + throughLink, links)));
        on.download();
        EXPECT_EQ(on.stored(), packFiles + throughLink);
        EXPECT_EQ(treeOf(outside / "").size(), on.stored().size());
    }
}

TEST(Install, ABadZipEndsInAMessageWithStorageAsItWas) {
    const std::string good = zipOf(packFiles);
    const std::string half(maxPackBytes / 2, '\0');
    // 0x20202 bytes, which the second zip says are 0x1010.
    const std::string honest = zipOf({{clipPath, std::string(0x20202, 'x')}});
    // The size is stored low byte first, so 02 02 02 becomes 10 10 00; the explicit length 3 keeps
    // the zero byte in the string. In the bomb, two entries of half the limit each and the pack's
    // own files together exceed maxPackBytes.
    const std::pair<const char*, Answer> zips[] = {
        {"no zip", text("<html>Welcome to the hotel's network</html>")},
        {"nothing at all", text("")},
        {"half a zip", text(good.substr(0, good.size() / 2))},
        {"a damaged entry", text(replaced(good, "the ducks", "the geese"))},
        {"an entry larger than it says", text(replaced(honest, "\2\2\2", {"\x10\x10\0", 3}))},
        {"a bomb", text(zipOf(packFiles + Tree{{"a.mp3", half}, {"b.mp3", half}}))},
        {"too large a zip", claim(maxPackBytes + 1)},
        {"another pack", text(zipOf({{"Other_Free/SWF/a.clip", "a"}}))},
    };
    for (const System device : bothUnzippers) {
        for (const auto& [name, zip] : zips) {
            SCOPED_TRACE(name);
            DownloadSession on({.device = device});
            plant(on.storage / swfPathString, earlierPack);
            on.server.on(mirrorZip, zip);
            on.download();
            ASSERT_TRUE(on.manager._MainProgress());
            EXPECT_EQ(on.message(), failedMessage);
            EXPECT_EQ(on.stored(), earlierPack);
            on.child.tap(on.part("OkBtn"));
            EXPECT_TRUE(on.sent(againTryDownload) && on.idle());
            EXPECT_FALSE(on.sent(contentDownloadedForOther));
        }
    }
}

// Runs `before` ahead of every change to the disk. A write is two, so that it can stop halfway.
struct WatchedFiles final : platform::DiskFiles {
    using DiskFiles::DiskFiles;

    // An exception or a kill at "write on" leaves the first half of the bytes on disk. The second
    // call writes the whole content again, not just the rest.
    void write(const File& file, std::string_view bytes) override {
        before("write");
        DiskFiles::write(file, bytes.substr(0, bytes.size() / 2));
        before("write on");
        DiskFiles::write(file, bytes);
    }
    void remove(const File& file) override {
        before("remove");
        DiskFiles::remove(file);
    }
    void move(const File& from, const File& to) override {
        before("move " + fs::path(to.path).filename().string());
        DiskFiles::move(from, to);
    }
    void flush(const File& folder) override {
        before("flush");
        DiskFiles::flush(folder);
    }

    // Has to be set before the first change, because calling an empty std::function throws.
    std::function<void(const std::string&)> before;
};

// The factory keeps its own copy of `before`, so the argument may be a temporary. Variables which
// that callback captured by reference must still outlive the session.
Circumstances watched(System device, const fs::path& storage,
                      const std::function<void(const std::string&)>& before) {
    const auto files = [before](const fs::path& assets, const fs::path& storage) {
        auto files = std::make_shared<WatchedFiles>(assets, storage);
        files->before = before;
        return files;
    };
    return {.device = device, .patience = 10s, .storage = storage, .files = files};
}

std::vector<std::string> operationsOfAnInstall(System device, const Tree& before) {
    const TemporaryFolder storage;
    plant(storage / swfPathString, before);
    std::vector<std::string> operations;
    DownloadSession on(
        watched(device, storage / "", [&](auto name) { operations.push_back(name); }));
    on.download();
    return operations;
}

TEST(Install, FlushesAndThenMovesTheClipsInLast) {
    const auto movesAfterFlush = [](const Tree& before) {
        auto operations = operationsOfAnInstall(System::android, before);
        // Drops "write", "write on" and "remove"; the name of a move starts with "move " and
        // stays, whatever the file is called.
        std::erase_if(operations, [](auto& name) { return name[0] == 'w' || name == "remove"; });
        return operations;
    };
    // DownloadSounds exists here, so its files move in one by one, while the absent pack folder
    // moves as a whole.
    EXPECT_THAT(movesAfterFlush({{"DownloadSounds/Bg1.mp3", ""}}),
                testing::ElementsAre("flush", "move Bg1.mp3", "move quack.mp3", "move " + pack));
    // Here the pack's SWF folder exists, so the clip moves by itself, after the rest.
    EXPECT_THAT(
        movesAfterFlush({{pack + "/SWF/another.clip", ""}}),
        testing::ElementsAre("flush", "move DownloadSounds", "move Music", "move PreK_Ducks.clip"));
}

// As the app finds storage at its next start.
void expectAbsentOrWholeAndThenInstallable(System device, const fs::path& storage) {
    DownloadSession on({.device = device, .storage = storage});
    const Tree whole = packFiles + earlierPack;
    if (on.manager.checkingFileInDevice(pack)) {
        EXPECT_EQ(on.stored(), whole);
        return;
    }
    EXPECT_THAT(on.stored(), testing::IsSubsetOf(whole));
    EXPECT_THAT(on.stored(), testing::IsSupersetOf(earlierPack));
    on.download();
    EXPECT_EQ(on.stored(), whole);
}

// `number` counts from 0 in the recorded order, so an install has to make the same changes in the
// same order on each run.
void forEachOperation(const std::function<void(System, const fs::path&, std::size_t)>& disturb) {
    for (const System device : bothUnzippers) {
        const auto operations = operationsOfAnInstall(device, earlierPack);
        for (std::size_t number = 0; number < operations.size(); ++number) {
            SCOPED_TRACE(std::to_string(number) + ": " + operations[number]);
            const TemporaryFolder storage;
            plant(storage / swfPathString, earlierPack);
            disturb(device, storage / "", number);
            expectAbsentOrWholeAndThenInstallable(device, storage / "");
        }
    }
}

TEST(Install, WhicheverOperationFailsThePackIsAbsentOrWhole) {
    forEachOperation([](System device, const fs::path& storage, std::size_t number) {
        // With number 2 the callback sees 2, 1 and 0 and throws at the third change. The unsigned
        // counter then wraps round to its largest value, so later changes go through.
        DownloadSession on(watched(device, storage, [&number](const std::string&) {
            if (number-- == 0) throw WriteError("the disk is full");
        }));
        on.download();
        const bool present = on.manager.checkingFileInDevice(pack);
        EXPECT_EQ(on.sent(contentDownloadedForOther), present);
        // The error may strike once the pack is already in place, and then the install counts as a
        // success.
        if (present) return;
        EXPECT_EQ(on.message(), failedMessage);
        EXPECT_THAT(on.stored(), testing::IsSubsetOf(packFiles + earlierPack));
    });
}

TEST(InstallDeathTest, WheneverTheAppIsKilledThePackIsAbsentOrWhole) {
    forEachOperation([](System device, const fs::path& storage, std::size_t number) {
        // The killed process cannot remove its temporary folders, so they go inside one of ours.
        const TemporaryFolder litter;
        const auto downloadUntilKilled = [&] {
            setenv("TMPDIR", (litter / "").c_str(), true);
            DownloadSession(watched(device, storage, [&number](const std::string&) {
                if (number-- == 0) std::raise(SIGKILL);
            })).download();
        };
        // The statement runs in a child process, so the parent survives, while the files written
        // so far remain for the next check. A child that ends without the signal fails the test.
        EXPECT_EXIT(downloadUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    });
}

TEST(Install, UnpacksThirtyTwoEntriesAFrameOrOnIosAllAtOnce) {
    Tree seventy;
    while (seventy.size() < 70) seventy[pack + "/" + std::to_string(seventy.size()) + ".mp3"];
    for (const System device : bothUnzippers) {
        DownloadSession on({.device = device, .patience = 10s});
        on.server.on(mirrorZip, text(zipOf(seventy)));
        on.manager.DownloadFiles(pack);
        on.child.waitUntil([&] { return on.part("pertext").text() == "100%"; });
        EXPECT_EQ(on.manager.downstarted(), device == System::ios);
        EXPECT_FALSE(on.part("cancelBtn").listensFor(Pointer::click));

        // One frame for each batch, one to move in and one to tidy up.
        const long start = on.screen.stage().frame();
        on.finish();
        // Seventy entries make batches of 32, 32 and 6 on Android, so 3 + 2 = 5 frames; iOS takes
        // 1 + 2 = 3.
        EXPECT_EQ(on.screen.stage().frame() - start, (device == System::ios ? 1 : 3) + 2);
        EXPECT_EQ(on.stored(), seventy);
    }
}

}  // namespace
}  // namespace vombu::test
