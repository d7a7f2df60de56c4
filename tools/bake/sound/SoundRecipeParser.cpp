/*
 * Reads a recipe's text into a SoundRecipe, one line at a time. Line splits a line into words, and
 * the parse functions take these from the left, so the order in which they ask for words is the
 * grammar. Options that are left out keep the defaults of the structs. A line that begins with
 * "X:" ends this reading and takes the rest of the text as a tune. The role is not in the text:
 * SoundStudio sets it afterwards.
 */
#include <iomanip>
#include <iterator>
#include <sstream>

#include "bake/sound/SoundRecipe.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

using Layer = SoundRecipe::Layer;

// The words of one line, taken from the left. Quotes keep words together; "#" ends the line.
class Line {
public:
    explicit Line(const std::string& text) {
        std::istringstream in(text);
        // A "#" counts only where a word would begin, so a#b is one word, and a quoted "#" is a
        // word too.
        for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) {
            words.push_back(word);
        }
    }

    bool done() const { return next == words.size(); }

    bool accept(std::string_view word) {
        const bool found = !done() && words[next] == word;
        if (found) ++next;
        return found;
    }

    std::string word() {
        if (done()) throw std::runtime_error("ends too soon");
        return words[next++];
    }

    double number() { return numberIn(word()); }

    // "0,0.2,0.4"
    std::vector<double> amounts() {
        std::vector<double> values;
        std::istringstream list(word());
        // A comma at the end is let pass, but "0,,1" has an empty item, which is refused as not a
        // number.
        for (std::string item; std::getline(list, item, ',');) values.push_back(amountIn(item));
        if (values.empty()) throw std::runtime_error("has an empty list");
        return values;
    }

    Seconds time() { return Seconds(amountIn(word())); }

    // Leaves the bar itself for the caller to accept. The quotes are gone by now, so a quoted "|"
    // stops it too.
    Words upToBar() {
        Words taken;
        while (!done() && words[next] != "|") taken.push_back(word());
        return taken;
    }

private:
    static double numberIn(const std::string& word) {
        std::istringstream in(word);
        double value = 0;
        // Reading has to reach the end of the word, so "1.5x" is refused although it begins with a
        // number.
        if (!(in >> value) || !in.eof()) throw BakeError(word, "is not a number");
        return value;
    }

    static double amountIn(const std::string& word) {
        const double value = numberIn(word);
        if (value < 0) throw BakeError(word, "is negative");
        return value;
    }

    Words words;
    std::size_t next = 0;
};

// At this tempo a plain note lasts a tenth of a second.
SoundRecipe::Tune parseNotes(Line& line) {
    const std::string instrument = line.word();
    // General MIDI keeps percussion on channel 10, where other instruments are chosen by program
    // number.
    const std::string setUp = instrument == "drums" ? "channel 10" : "program " + instrument;
    // 300 quarter notes a minute make a quarter 0.2 s, and so the eighth that L: sets as the plain
    // note 0.1 s.
    return {"X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI " + setUp + "\n%%MIDI nobeataccents\n" +
            line.word() + "\n"};
}

SoundRecipe::Say parseSay(Line& line) {
    SoundRecipe::Say say;
    say.phrase.words = line.word();
    // The options are taken in this order only: in "lilt 2 pace 1" the word "pace" is left over,
    // and parseLine() refuses it.
    if (line.accept("pace")) say.phrase.pace = line.number();
    if (line.accept("pitch")) say.hertz = line.number();
    if (line.accept("lilt")) say.lilt = line.number();
    return say;
}

decltype(Layer::source) parseSource(Line& line) {
    const std::string kind = line.word();
    if (kind == "synth") return SoundRecipe::Synth{line.upToBar()};
    if (kind == "glide") {
        // Braces make these calls run from left to right, as the order of the words demands.
        // Parentheses would not promise that.
        return SoundRecipe::Glide{line.time(), line.amounts(),
                                  line.accept("harmonics") ? line.amounts() : std::vector{1.0}};
    }
    if (kind == "say") return parseSay(line);
    // The phrase keeps Phrase's own pace of 1, not the slower one that Say starts from.
    if (kind == "chant") return SoundRecipe::Chant{{line.word()}, line.time(), line.amounts()};
    if (kind == "notes") return parseNotes(line);
    throw BakeError(kind, "is not a kind of line");
}

Layer parseLayer(Line& line) {
    Layer layer;
    if (line.accept("at")) {
        // Without this the layer would also sound at the default start of zero.
        layer.starts.clear();
        for (const double start : line.amounts()) layer.starts.emplace_back(start);
    }
    if (line.accept("gain")) layer.gain = line.number();
    layer.source = parseSource(line);
    if (line.accept("|")) layer.effects = line.upToBar();
    return layer;
}

void parseLine(Line line, SoundRecipe& recipe) {
    if (line.done()) return;
    if (line.accept("all")) {
        // Several "all" lines add up, whereas a later "level" or "loop" replaces an earlier one.
        for (const auto& word : line.upToBar()) recipe.effects.push_back(word);
    } else if (line.accept("level")) {
        recipe.level = line.number();
    } else if (line.accept("loop")) {
        recipe.loop = line.time();
    } else {
        recipe.layers.push_back(parseLayer(line));
    }
    if (!line.done()) throw BakeError(line.word(), "is one word too many");
}

}  // namespace

SoundRecipe SoundRecipe::parse(const std::string& text) {
    SoundRecipe recipe;
    std::istringstream in(text);
    int number = 1;
    for (std::string line; std::getline(in, line); ++number) {
        if (line.starts_with("X:")) {
            // The tune is not cut into words, since "|" is a bar line in ABC. The line end that
            // getline took off is put back.
            const std::string rest(std::istreambuf_iterator<char>(in), {});
            recipe.layers.push_back({Tune{line.append("\n").append(rest)}});
            break;
        }
        try {
            parseLine(Line(line), recipe);
        } catch (const std::runtime_error& error) {
            throw BakeError("line " + std::to_string(number), error.what());
        }
    }
    return recipe;
}

}  // namespace vombu::bake
