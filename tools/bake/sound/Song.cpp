/*
 * Reads an ABC file into a Song by itself, with times worked out from the tempo and the note
 * lengths. The text is first sorted into header fields and, for each part, staves with their
 * words. The parts are then read in the order that the header's P field lists, and each return of
 * a part takes its next line of words. One Melody serves the whole song, because its running count
 * of units is the clock for all notes. Every stave has to pass through it once, in playing order.
 */
#include "bake/sound/Song.hpp"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

constexpr int semitonesInOctave = 12;

// A line of the sung voice, and under it the words for each time it comes round.
struct Stave {
    std::string notes;
    std::vector<std::string> words;
};

struct Sheet {
    std::map<char, std::string> header;
    std::map<char, std::vector<Stave>> parts;
};

// Keeps only what the singing needs: the header, and the staves and words of voice 1 within a
// part. Music before the first P line of the body and the other voices are passed over.
Sheet readSheet(const std::string& abc) {
    Sheet sheet;
    std::vector<Stave>* part = nullptr;
    // Staves before any V line count as sung. A new part does not reset this, so the last V line
    // still holds there.
    bool inSungVoice = true;
    std::istringstream in(abc);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('%'));
        if (line.empty()) continue;
        // Asking for something after the colon means that value.front() below has a character to
        // read.
        const char field = line.size() > 2 && line[1] == ':' ? line[0] : '\0';
        const std::string value = field ? line.substr(2) : line;
        // K is the last field of the header. Before it, P gives the order of the parts; after it,
        // P begins one.
        if (!sheet.header.contains('K')) {
            sheet.header[field] = value;
        } else if (field == 'P') {
            part = &sheet.parts[value.front()];
        } else if (field == 'V') {
            inSungVoice = value.front() == '1';
        } else if (part && inSungVoice && field == 'w' && !part->empty()) {
            part->back().words.push_back(value);
        } else if (part && inSungVoice && !field) {
            part->push_back({value, {}});
        }
    }
    return sheet;
}

// The match points into the sheet's own string, so the sheet has to outlive it and keep its header
// unchanged.
std::smatch headerField(const Sheet& sheet, char field, const std::string& form) {
    const auto found = sheet.header.find(field);
    std::smatch match;
    if (found == sheet.header.end() || !std::regex_match(found->second, match, std::regex(form))) {
        throw BakeError(std::string{field, ':'}, "the header needs one of the form " + form);
    }
    return match;
}

// Reads staves one after another, and keeps the time.
class Melody {
public:
    explicit Melody(const Sheet& sheet) {
        const auto tempo = headerField(sheet, 'Q', R"((\d)/(\d)=([1-9]\d*))");
        const double beat = std::stod(tempo[1]) / std::stod(tempo[2]);
        const double unitsInWhole = std::stod(headerField(sheet, 'L', R"(1/([1-9]\d*))")[1]);
        // With Q:1/4=120 and L:1/8, a beat takes 0.5 s, a whole note 2 s and a unit 0.25 s.
        unit = 60s / std::stod(tempo[3]) / beat / unitsInWhole;

        constexpr std::string_view fifths = "FCGDAEB";
        // Major keys only. The place in the circle of fifths tells the signature: D, at 3,
        // sharpens F and C; C, at 1, nothing; F, at 0, flattens B.
        const std::size_t tonic = fifths.find(headerField(sheet, 'K', "[A-G]").str());
        if (tonic == 0) signature['B'] = -1;
        for (std::size_t sharp = 0; sharp + 1 < tonic; ++sharp) signature[fifths[sharp]] = 1;
    }

    // Multiplied out from a count of whole and half units, which a double holds exactly, so
    // rounding does not add up over a long song.
    Seconds now() const { return unit * units; }

    std::vector<Song::Note> read(const std::string& stave) {
        // A chord, a bar line, a space or a note.
        static const std::regex token(R"("[^"]*"|[| ]|([A-Ga-gz])([,']?)(\d*)(/?))");
        std::vector<Song::Note> notes;
        std::smatch match;
        for (auto rest = stave.begin(); rest != stave.end(); rest = match[0].second) {
            // Matching only at the current place turns a sign it does not know, such as an
            // accidental, into an error instead of skipping it.
            if (!std::regex_search(rest, stave.end(), match, token,
                                   std::regex_constants::match_continuous)) {
                throw BakeError(stave, std::string("the voice cannot sing ") + *rest);
            }
            if (!match[1].matched) continue;
            const Seconds start = now();
            // "A2" lasts 2 units, "A/" half a unit and "A3/" 1.5. A rest moves the clock too, but
            // leaves no note.
            units += (match.length(3) ? std::stod(match[3]) : 1) / (match.length(4) ? 2 : 1);
            if (match[1] != "z") notes.push_back({start, now(), keyOf(*match[1].first, match[2])});
        }
        return notes;
    }

private:
    int keyOf(char letter, const std::string& octaveMark) {
        constexpr int middleC = 60;
        // A letter's place is its semitones above C, with spaces for the black keys. In G major
        // "f" is 60 + 12 + 5 + 1 = 78.
        constexpr std::string_view semitones = "C D EF G A B";
        const char name = static_cast<char>(std::toupper(letter));
        const int octaves = (letter != name) + (octaveMark == "'") - (octaveMark == ",");
        return middleC + semitonesInOctave * octaves + static_cast<int>(semitones.find(name)) +
               signature[name];
    }

    Seconds unit;
    double units = 0;
    std::map<char, int> signature;
};

// "kit-ten" takes two notes, and "two_" is held for two.
Song::Line setToMusic(const std::string& words, const std::vector<Song::Note>& notes) {
    static const std::regex notSpoken("[^A-Za-z']");
    Song::Line line;
    std::size_t sung = 0;
    const auto nextNote = [&] {
        if (sung == notes.size()) throw BakeError(words, "more syllables than notes");
        return notes[sung++];
    };
    std::istringstream in(words);
    // "kit-ten two_" uses up four notes: "kitten" and an empty syllable with one each, and "two"
    // with two. The text becomes "kitten two".
    for (std::string word; in >> word;) {
        line.syllables.push_back({std::regex_replace(word, notSpoken, ""), {nextNote()}});
        for (const char mark : word) {
            if (mark == '-') line.syllables.push_back({"", {nextNote()}});
            if (mark == '_') line.syllables.back().notes.push_back(nextNote());
        }
        std::erase_if(word, [](char mark) { return mark == '-' || mark == '_'; });
        line.text += (line.text.empty() ? "" : " ") + word;
    }
    // A line with neither words nor notes fails too, since Line::start and Line::end need a
    // syllable.
    if (sung == 0 || sung < notes.size()) throw BakeError(words, "more notes than syllables");
    return line;
}

Song::Verse readVerse(const std::vector<Stave>& part, std::size_t timesPlayed, Melody& melody) {
    Song::Verse verse{melody.now(), {}};
    for (const Stave& stave : part) {
        // Read even if it has no words, to move the clock past it.
        const std::vector<Song::Note> notes = melody.read(stave.notes);
        if (stave.words.empty()) continue;
        if (timesPlayed >= stave.words.size()) throw BakeError(stave.notes, "runs out of verses");
        verse.lines.push_back(setToMusic(stave.words[timesPlayed], notes));
    }
    return verse;
}

}  // namespace

double transpose(double hertz, Semitones semitones) {
    return hertz * std::exp2(semitones / semitonesInOctave);
}

double Song::Note::hertz() const {
    constexpr int concertA = 69;  // the key of the A above middle C
    constexpr double concertAHertz = 440;
    return transpose(concertAHertz, key - concertA);
}

Song Song::read(const fs::path& file) try {
    Song song{.origin = file, .abc = readFile(file)};
    Sheet sheet = readSheet(song.abc);
    song.title = headerField(sheet, 'T', ".+").str();
    Melody melody(sheet);
    std::map<char, std::size_t> timesPlayed;
    for (const char part : headerField(sheet, 'P', "[A-Z]+").str()) {
        // The count is passed as it was before this turn, so the first time takes the words at
        // index 0.
        Verse verse = readVerse(sheet.parts[part], timesPlayed[part]++, melody);
        // A part without words, such as an interlude, gives no verse, but its time has passed in
        // the melody.
        if (!verse.lines.empty()) song.verses.push_back(std::move(verse));
    }
    song.length = melody.now();
    return song;
} catch (const BakeError& error) {
    throw BakeError(file, error.what());
}

std::vector<Song::Line> Song::lines() const {
    std::vector<Line> all;
    for (const Verse& verse : verses) all.insert(all.end(), verse.lines.begin(), verse.lines.end());
    return all;
}

}  // namespace vombu::bake
