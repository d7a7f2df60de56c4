#include "bake/sound/Singing.hpp"

#include <algorithm>
#include <array>
#include <regex>

#include "bake/sound/Intonation.hpp"
#include "bake/sound/Mastering.hpp"
#include "bake/sound/Mp3.hpp"
#include "bake/sound/Score.hpp"
#include "bake/sound/Sox.hpp"
#include "bake/sound/Speech.hpp"
#include "bake/support/BakeError.hpp"
#include "bake/support/Parallel.hpp"

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

// Part of the digest, in place of the studio's version: raise it with any change to this folder
// that alters how a song sounds.
constexpr std::string_view singingVersion = "singing 1";

// Slow speech has full vowels, which need less stretching.
constexpr double pace = 0.8;
// Consonants are sung as fast as they are spoken, as long as they leave the vowel this much.
constexpr double leastShareOfVowel = 0.55;
constexpr Seconds longestUpbeat = 160ms;  // for the consonants before a line's first vowel
constexpr Seconds breath = 90ms;          // taken from a line's last note
constexpr Seconds margin = 20ms;          // of the silence round the speech

constexpr Seconds slide = 40ms;  // from one note to the next
constexpr Seconds vibratoDelay = 250ms;
constexpr Seconds vibratoPeriod = 180ms;
constexpr Semitones vibratoDepth = 0.18;

constexpr Decibels accompanimentLevel = -7;  // against the voice
constexpr Seconds ringingOut = 1s;

// Without punctuation, at which the voice would pause.
Phrase phraseOf(const Song::Line& line) {
    Phrase phrase{.pace = pace};
    for (const auto& syllable : line.syllables) {
        if (!syllable.word.empty()) phrase.words += syllable.word + ' ';
    }
    return phrase;
}

// Each without the catch in the throat that may begin or end it, which cannot carry a note.
std::vector<Phone> vowelsOf(const Utterance& spoken) {
    const std::vector<Pitch> voiced = trackPitch(spoken.audio, highestSpokenHertz);
    std::vector<Phone> vowels;
    for (const Phone& phone : spoken.phones) {
        if (!phone.isVowel()) continue;
        const auto first = std::ranges::lower_bound(voiced, phone.start, {}, &Pitch::at);
        const auto end = std::ranges::lower_bound(voiced, phone.end, {}, &Pitch::at);
        vowels.push_back(end - first < 2 ? phone : Phone{phone.name, first->at, end[-1].at});
    }
    return vowels;
}

// Where a syllable's vowel begins and ends, with the next syllable at `next`. The consonants
// between are sung as fast as they are spoken, as long as the vowel keeps its share.
std::array<Pin, 2> pinsOfVowel(const Song::Syllable& syllable, const Phone& vowel, Pin next) {
    const Seconds consonants =
        std::min(next.spoken - vowel.end,
                 (next.sung - syllable.notes.back().start) * (1 - leastShareOfVowel));
    return {{{vowel.start, syllable.start()}, {vowel.end, next.sung - consonants}}};
}

// Where the moments of the spoken line fall in the song.
std::vector<Pin> pinsOf(const Song::Line& line, const Utterance& spoken) {
    std::vector<Phone> phones = spoken.phones;
    std::erase_if(phones, std::mem_fn(&Phone::isPause));
    const std::vector<Phone> vowels = vowelsOf(spoken);
    if (vowels.size() != line.syllables.size()) {
        throw BakeError(line.text,
                        "is spoken with " + std::to_string(vowels.size()) + " syllables");
    }

    const Seconds first = phones.front().start;
    const Seconds opening = line.start() - std::min(vowels.front().start - first, longestUpbeat);
    std::vector<Pin> pins{{first - margin, opening - margin}, {first, opening}};
    const Pin end{phones.back().end, line.end() - breath};
    for (std::size_t index = 0; index < vowels.size(); ++index) {
        const bool last = index + 1 == vowels.size();
        const Pin next =
            last ? end : Pin{vowels[index + 1].start, line.syllables[index + 1].start()};
        const auto vowel = pinsOfVowel(line.syllables[index], vowels[index], next);
        pins.insert(pins.end(), vowel.begin(), vowel.end());
    }
    pins.insert(pins.end(), {end, {end.spoken + margin, end.sung + margin}});
    return pins;
}

std::vector<Pitch> pitchesOf(const Song::Line& line) {
    std::vector<Pitch> pitches;
    for (const auto& syllable : line.syllables) {
        for (const Song::Note& note : syllable.notes) {
            pitches.push_back({note.start, note.hertz()});
            Semitones swing = 0;
            for (Seconds at = note.start + vibratoDelay; at < note.end - 2 * slide;
                 at += vibratoPeriod / 2) {
                pitches.push_back({at, transpose(note.hertz(), swing)});
                swing = swing > 0 ? -vibratoDepth : vibratoDepth;
            }
            pitches.push_back({note.end - slide, note.hertz()});
        }
    }
    return pitches;
}

// Without the words, whose marks abc2midi reads in its own way.
Audio accompanimentOf(const Song& song) {
    Performance played = perform(std::regex_replace(song.abc, std::regex("\nw:.*"), ""));
    constexpr Seconds tolerance = 40ms;  // far less than a note
    if (std::chrono::abs(played.length - song.length) > tolerance) {
        throw BakeError("accompaniment", "does not end with the voice");
    }
    return std::move(played.audio);
}

// The singing, evened out, since speech is loud and soft by turns and singing is not, in a room.
Audio vocalOf(const Song& song) {
    return applyEffects(
        sing(song), {"highpass", "120", "compand", "0.01,0.12", "6:-80,-80,-52,-44,-24,-31", "0",
                     "-90", "0.01", "reverb", "22", "60", "50"});
}

// Ends the mix `ringingOut` after the last bar line, fading out over that time.
Audio ringOut(const Audio& mix, Seconds length) {
    // Silence first, so that the fade runs to its end even where the band stops sooner.
    const std::string padding = soxTime(2 * ringingOut);
    const std::string end = soxTime(length + ringingOut);
    return applyEffects(mix, {"pad", "0", padding, "fade", "h", "0", end, soxTime(ringingOut)});
}

Audio mix(const Song& song) {
    Audio voice = vocalOf(song);
    Audio band = accompanimentOf(song);
    band.amplify(voice.loudness() + accompanimentLevel - band.loudness());
    voice.mixIn(band);
    Audio whole = ringOut(voice, song.length);
    setLevel(whole, Role::voice);
    return whole;
}

}  // namespace

Audio sing(const Song& song) {
    const std::vector<Song::Line> lines = song.lines();
    std::set<Phrase> phrases;
    for (const auto& line : lines) phrases.insert(phraseOf(line));
    const Speech speech(phrases);

    std::vector<std::pair<Audio, Seconds>> sung(lines.size());
    inParallel(lines.size(), [&](std::size_t index) {
        const Utterance spoken = speech.utterance(phraseOf(lines[index]));
        const std::vector<Pin> pins = pinsOf(lines[index], spoken);
        sung[index] = {setToNotes(spoken.audio, pins, pitchesOf(lines[index])), pins.front().sung};
    });
    Audio vocal;
    for (const auto& [audio, start] : sung) {
        if (start < 0s) throw BakeError(lines.front().text, "needs an introduction");
        vocal.mixIn(audio, start);
    }
    return vocal;
}

Digest bakeSong(const Song& song, const Cache& cache) try {
    Digest digest = digestOf({singingVersion, song.abc});
    if (!cache.has(digest)) cache.put(digest, encodeMp3(mix(song)));
    return digest;
} catch (const std::runtime_error& error) {
    throw BakeError(song.origin, error.what());
}

}  // namespace vombu::bake
