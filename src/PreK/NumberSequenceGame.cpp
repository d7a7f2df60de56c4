#include "PreK/NumberSequenceGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 4;
constexpr int itemCount = 10;
constexpr int laneCount = 3;

// Of the screen's height.
constexpr double itemHeight = 0.5;
constexpr double handHeight = 0.05;

// By the set that the popped item belongs to.
constexpr std::string_view burstOfSet[] = {"other sounds/BalloonBurst3",
                                           "other sounds/BubbleBurst1"};

struct ItemName {
    int set, number;
};

// "bub2_10" is item 10 of set 2; the set has one digit.
std::optional<ItemName> itemNamed(std::string_view name) {
    if (name.size() < 6 || !name.starts_with("bub") || name[4] != '_') return {};
    const int set = name[3] - '0';
    const std::optional<int> number = numberEnding(name, name.substr(0, 5));
    if (set < 0 || set > 9 || !number) return {};
    return ItemName{set, *number};
}

}  // namespace

void NumberSequenceGame::begin() {
    layOutOverlay(_mainMc["victoryAnimation"]);
    const Clip hand = _mainMc["tapHand"];
    scalingheight(hand, handHeight);
    hand.setY(_height / 2);
    hand.hide();
    hand.setTakesPointer(false);
    loop_bg(bgLoop);
    loadSounds({effectFile(entryFor(burstOfSet, rules.curSet, "the game's set"))});
    for (int number = 1; number <= itemCount; ++number) {
        loadSounds({commonWord(std::to_string(number))});
    }
    findSets();
    scope.everyFrame([this] { checkBub(); });
    loadingComplete();
}

// In one pass over the children, so that a clip with very many of them costs no more than it must.
// Where two children have the same name, the first counts.
void NumberSequenceGame::findSets() {
    std::map<int, std::map<int, Clip>> found;
    for (const Clip& child : _mainMc.children()) {
        if (const std::optional<ItemName> item = itemNamed(child.name())) {
            found[item->set].try_emplace(item->number, child);
        } else if (numberEnding(child.name(), "bg")) {
            child.hide();
            child.setPosition({});
        }
    }
    for (const auto& [set, numbered] : found) {
        Set& items = setHolder.emplace_back();
        for (const auto& [number, item] : numbered) {
            park(item);
            items.push_back(item);
        }
    }
    for (int place = 1; place <= std::ssize(setHolder); ++place) {
        const Clip backdrop = _mainMc["bg" + std::to_string(place)];
        fillScreen(backdrop);
        backdrop.hide();
    }
}

// Half a screen's width above the top, stopped at its start.
void NumberSequenceGame::park(const Clip& item) const {
    scalingheight(item, itemHeight);
    item.gotoAndStop(1);
    item.setPosition({0, -_width / 2});
}

void NumberSequenceGame::loadingComplete() {
    rewindAndHide(_mainMc["loadingScreen"]);
    _mainMc["bg" + std::to_string(rules.curSet)].show();
    myTimer = scope.after(0ms, [this] { callset(); });
}

const NumberSequenceGame::Set& NumberSequenceGame::items() const {
    const Set& items = entryFor(setHolder, rules.curSet, "the game's set");
    if (items.size() < itemCount) {
        throw ClipError("set " + std::to_string(rules.curSet) + " has only " +
                        std::to_string(items.size()) + " items");
    }
    return items;
}

void NumberSequenceGame::callset() {
    myTimer.cancel();
    setLanes(items()[cnt]);
    if (!_firstBool) {
        _firstBool = true;
        myTimer = scope.after(rules.freezeDelay, [this] { stopBalloon(); });
    } else {
        myTimer = scope.after(rules.relaunchDelay, [this] { callset(); });
    }
}

// Lane 0 takes a random place in its third too, as the others do.
void NumberSequenceGame::setLanes(const Clip& item) {
    rNo = drawOtherThan(rNo, 0, laneCount - 1);
    const double w = item.width(), h = item.height();
    const double x = rNo * _width / laneCount + randomRange(w / 2, _width / laneCount - w / 2);
    item.setPosition({x, rules.startScreens * _height + rules.startHeights * h});
    item.show();
    item["bub"].show();
    item["blast"].hide();
    scope.on(item, Pointer::click, [this, item] { popBub(item); });
    item.gotoAndPlay(1);
}

void NumberSequenceGame::stopBalloon() {
    const Clip item = items()[cnt];
    item.stop();
    const Clip hand = _mainMc["tapHand"];
    hand.setX(item.x());
    hand.show();
}

// An item whose float is over, popped or not, waits hidden for its next launch.
void NumberSequenceGame::checkBub() const {
    for (const Set& set : setHolder) {
        for (const Clip& item : set) {
            if (item.currentFrame() < item.totalFrames() - 1) continue;
            item.gotoAndStop(1);
            item["bub"].show();
            item["blast"].hide();
            item.hide();
        }
    }
}

void NumberSequenceGame::popBub(const Clip& item) {
    scope.off(item, Pointer::click);
    item["bub"].hide();
    const Clip blast = item["blast"];
    blast.show();
    blast.gotoAndPlay(1);
    scope.when([blast] { return blast.atLastFrame(); }, [this, item] { popComplete(item); });
    _mainMc["tapHand"].hide();
    ++cnt;

    const ItemName name = *itemNamed(item.name());
    playEffect(entryFor(burstOfSet, name.set, item.name()));
    sayNumber(name.number);
    myTimer.cancel();
    cnt < itemCount ? callset() : celebrate();
}

void NumberSequenceGame::popComplete(const Clip& item) {
    item["blast"].gotoAndStop(1);
    item.hide();
}

// Unlike the usual ending, the praise starts with the cheer, and there is no burst.
void NumberSequenceGame::celebrate() {
    praise("Amazing!");
    playEffect("emotions/Cheerkids1");
    _homeBtn.hide();
    const Clip victory = _mainMc["victoryAnimation"];
    placing(victory, _width / 2, _height / 2);
    playOnce(victory, [this] { finish(); });
}

}  // namespace vombu::PreK
