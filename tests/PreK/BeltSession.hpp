#pragma once

#include <algorithm>
#include <cctype>

#include "support/GameSession.hpp"

namespace vombu::test {

inline std::string lowerCase(std::string word) {
    for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
    return word;
}

// A game of the sorting belt, once its clip has come.
struct BeltSession : GameSession {
    // `bigWords`: what the big thing's box may say, for a game whose words stand for the whole
    // game.
    explicit BeltSession(const std::string& name, const Conditions& conditions = {},
                         std::vector<std::string> bigWords = {})
        : GameSession(name, conditions), bigWords(std::move(bigWords)) {
        child.waitUntil([this] { return root && root.find("confity"); });
    }

    Clip big() const { return root["big"]; }
    Clip small() const { return root["small"]; }
    // What the box's word is written on: "box1.box11.text_field".
    Clip plate(const std::string& box) const {
        return root[box + "." + box + box.back() + ".text_field"];
    }
    // As the box shows it: "TALL".
    std::string wordOn(const std::string& box) const { return plate(box)["txt"].text(); }
    // The box whose word fits the big thing, or the small one, and the box it does not belong in.
    Clip boxFor(const Clip& item) const {
        const bool firstIsBig = std::ranges::find(bigWords, wordOn("box1")) != bigWords.end();
        return root[(item == big()) == firstIsBig ? "box1" : "box2"];
    }
    Clip otherBox(const Clip& item) const {
        return root[boxFor(item) == root["box1"] ? "box2" : "box1"];
    }
    std::string monster() const { return std::string(root["monster"].frameLabel()); }
    // Both things have come to a stop on the belt, and the big one can be taken.
    void waitForThePair() {
        child.waitUntil([this] {
            return big().listensFor(Pointer::press) && big().x() < screen.stage().size().width;
        });
    }

    const std::vector<std::string> bigWords;
};

}  // namespace vombu::test
