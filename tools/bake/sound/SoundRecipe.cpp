/*
 * Turns a parsed recipe into finished audio. A caller first collects phrases(), has them spoken as
 * one Speech and hands that to render(), which makes each layer's source, puts it through the
 * layer's effects and lays it into a mix. The mix then gets its own effects, is made to loop or is
 * trimmed, and has its level set last.
 */
#include "bake/sound/SoundRecipe.hpp"

#include "bake/sound/Glide.hpp"
#include "bake/sound/Intonation.hpp"
#include "bake/sound/Score.hpp"
#include "bake/sound/Sox.hpp"

namespace vombu::bake {
namespace {

// Makes the sound of a layer's source, before its effects.
struct SourcePlayer {
    const Speech& speech;
    Seconds tuneLength{};  // of the latest tune

    Audio operator()(const SoundRecipe::Synth& synth) const { return synthesise(synth.chain); }

    Audio operator()(const SoundRecipe::Say& say) const {
        // Takes out the thumps and brings the consonants forward, for a phone's small speaker.
        const Words presence{"highpass", "140", "equalizer", "2800", "1q", "4"};
        return applyEffects(enliven(speech.of(say.phrase), say.hertz, say.lilt), presence);
    }

    Audio operator()(const SoundRecipe::Glide& tone) const {
        return glide(tone.length, tone.hertz, tone.harmonics);
    }

    Audio operator()(const SoundRecipe::Chant& chant) const {
        return intone(speech.of(chant.phrase), chant.length, chant.hertz);
    }

    // Not const like the others, since render() may need the length to loop on.
    Audio operator()(const SoundRecipe::Tune& tune) {
        Performance performance = perform(tune.abc);
        tuneLength = performance.length;
        return std::move(performance.audio);
    }
};

}  // namespace

std::set<Phrase> SoundRecipe::phrases() const {
    std::set<Phrase> all;
    for (const auto& layer : layers) {
        if (const auto* say = std::get_if<Say>(&layer.source)) all.insert(say->phrase);
        if (const auto* chant = std::get_if<Chant>(&layer.source)) all.insert(chant->phrase);
    }
    return all;
}

Audio SoundRecipe::render(const Speech& speech) const {
    // One player serves all the layers, and std::visit takes it by reference, so the tune's length
    // is still there after the loop.
    SourcePlayer player{speech};
    Audio mix;
    for (const auto& layer : layers) {
        Audio audio = applyEffects(std::visit(player, layer.source), layer.effects);
        // Comes after the effects, as they leave the level arbitrary.
        audio.setPeak(layer.gain);
        // A layer "at 0,0.2,0.4" is rendered once and mixed in three times.
        for (const Seconds start : layer.starts) mix.mixIn(audio, start);
    }
    mix = applyEffects(std::move(mix), effects);

    if (loops()) {
        // A loop given in the recipe wins. With several tunes, the last one's length counts.
        mix.foldIntoLoop(loop.value_or(player.tuneLength));
    } else {
        mix.trim();
    }
    setLevel(mix, role, level);
    return mix;
}

}  // namespace vombu::bake
