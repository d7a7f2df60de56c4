#pragma once

#include <span>

#include "runtime/File.hpp"

namespace vombu {

// The folder of private storage that holds all downloads.
constexpr std::string_view swfPathString = "com.quorvane.download/";

// The two places for a game's own loop, instruction and words.
inline const File freeSounds = File::inApp("freesounds");
inline const File downloadSounds = File::inStorage(swfPathString) / "DownloadSounds";
// Effects, numbers and praise, for all games.
inline const File soundFile = File::inApp("CommonSounds");

// "emotions/UhohLady1"
inline File effectFile(std::string_view name) {
    return soundFile / (std::string(name) + ".mp3");
}

// A game's own sound, in `freeSounds` or `downloadSounds`: "Fix the broken bridge".
inline File ownSound(const File& folder, std::string_view name) {
    return folder / (std::string(name) + ".mp3");
}

// A game's loop, "Bg" and its number.
inline File loopSound(const File& folder, int number) {
    return ownSound(folder, "Bg" + std::to_string(number));
}

// A spoken file is named for its words.
inline File spokenFile(const File& folder, std::string_view words) {
    return folder / (std::string(words) + "_Zarrow.mp3");
}

// A number or a word of praise.
inline File commonWord(std::string_view word) {
    return spokenFile(soundFile / "zz_Games", word);
}

using PraiseList = std::span<const std::string_view>;

inline constexpr std::string_view appreciationWords[] = {
    "Amazing!",       "Bravo!",     "brilliant",    "excellent",  "fantastic",
    "Good Job!",      "keep going", "keep it up",   "Nice Work!", "Perfect!",
    "that's awesome", "wonderful",  "You're right!"};
inline constexpr PraiseList victoryArray = PraiseList(appreciationWords).subspan(1);
inline constexpr std::string_view shortVictoryArray[] = {"Amazing!", "Bravo!", "Good Job!",
                                                         "Nice Work!", "Perfect!"};
inline constexpr std::string_view arrGoodSnds[] = {"Amazing!",   "Perfect!",       "excellent",
                                                   "fantastic",  "Good Job!",      "keep it up",
                                                   "Nice Work!", "that's awesome", "wonderful"};
inline constexpr std::string_view rewardSndArray[] = {
    "Amazing!",  "Bravo!",     "brilliant", "excellent",      "fantastic",
    "Good Job!", "Nice Work!", "Perfect!",  "that's awesome", "wonderful"};

}  // namespace vombu
