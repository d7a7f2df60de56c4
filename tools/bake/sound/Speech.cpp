#include "bake/sound/Speech.hpp"

#include <iomanip>
#include <sstream>

#include "bake/sound/Sox.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

// An error in Festival's Scheme costs one phrase and not the batch.
constexpr auto prelude = R"((voice_cmu_us_slt_arctic_hts)
(set! usual hts_engine_params)
(define (say file pace words)
  (set! hts_engine_params (cons (list "-r" pace) usual))
  (unwind-protect
    (utt.save.wave (utt.synth (eval (list 'Utterance 'Text words))) file 'riff)
    nil))
)";

}  // namespace

Speech::Speech(const std::set<Phrase>& phrases) {
    if (phrases.empty()) return;
    std::ostringstream script;
    script << prelude;
    for (const auto& phrase : phrases) {
        const std::string file = std::to_string(files.size()) + ".wav";
        files.emplace(phrase, file);
        script << "(say " << std::quoted(file) << ' ' << phrase.pace << ' '
               << std::quoted(phrase.words) << ")\n";
    }
    writeFile(folder / "script.scm", script.str());
    try {
        problem += "\n" + runTool(folder, {"festival", "--batch", "script.scm"});
    } catch (const BakeError& error) {
        problem = error.what();
        files.clear();  // any of them may be cut short
    }
}

Audio Speech::of(const Phrase& phrase) const {
    const auto file = files.find(phrase);
    if (file == files.end() || !fs::exists(folder / file->second)) {
        throw BakeError('"' + phrase.words + '"', problem);
    }
    Audio audio = loadWav(folder / file->second);
    audio.trim();
    return audio;
}

}  // namespace vombu::bake
