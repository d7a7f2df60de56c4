#pragma once

#include <map>
#include <set>
#include <tuple>

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

struct Phrase {
    std::string words;
    double pace = 1;  // below 1 is slower

    bool operator<(const Phrase& other) const {
        return std::tie(words, pace) < std::tie(other.words, other.pace);
    }
};

struct Phone {
    std::string name;  // in Festival's American phone set
    Seconds start, end;

    bool isPause() const { return name == "pau"; }
    // Of that set's names, those of the vowels and only those begin with a vowel.
    bool isVowel() const { return name.find_first_of("aeiou") == 0; }
};

struct Utterance {
    Audio audio;
    std::vector<Phone> phones;
};

// The app's voice saying a batch of phrases. Festival takes thirty times as long to start as to
// say a phrase, so it is started once for all of them, and not at all for none.
class Speech {
public:
    explicit Speech(const std::set<Phrase>& phrases);

    // One of the phrases, with no silence round it. If Festival failed,
    // the error is thrown here, where the caller knows which sound wanted the phrase.
    Audio of(const Phrase& phrase) const;
    // The same untrimmed, and what is said when.
    Utterance utterance(const Phrase& phrase) const;

private:
    TemporaryFolder folder;
    std::map<Phrase, std::string> files;
    std::string problem = "festival: said nothing";
};

}  // namespace vombu::bake
