/*
 * Has Festival speak a batch of phrases and gives them out one by one. The constructor writes a
 * single script that saves each phrase to a numbered WAV file, and runs it. A failure is kept in
 * `problem` until utterance() is asked for a phrase that it cannot give; of() goes the same way.
 */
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
    (let ((said (utt.synth (eval (list 'Utterance 'Text words)))))
      (utt.save.segs said (string-append file ".phones"))
      (utt.save.wave said file 'riff))
    nil))
)";

// After a line of heading, each has its end, a colour and its name.
std::vector<Phone> readPhones(const fs::path& file) {
    std::istringstream in(readFile(file));
    std::string name, colour;
    std::getline(in, name);
    std::vector<Phone> phones;
    for (double end = 0; in >> end >> colour >> name;) {
        // The file gives only ends, so a phone starts where the one before it ended: ends of 0.2
        // and 0.3 make the second last from 0.2 to 0.3.
        phones.push_back({name, phones.empty() ? Seconds() : phones.back().end, Seconds(end)});
    }
    return phones;
}

}  // namespace

Speech::Speech(const std::set<Phrase>& phrases) {
    if (phrases.empty()) return;
    std::ostringstream script;
    script << prelude;
    for (const auto& phrase : phrases) {
        // The set has no duplicates, so counting gives each phrase a file of its own: 0.wav, 1.wav
        // and so on.
        const std::string file = std::to_string(files.size()) + ".wav";
        files.emplace(phrase, file);
        script << "(say " << std::quoted(file) << ' ' << phrase.pace << ' '
               << std::quoted(phrase.words) << ")\n";
    }
    writeFile(folder / "script.scm", script.str());
    try {
        // Kept on success too, as it may tell why a single phrase has no file.
        problem += "\n" + runTool(folder, {"festival", "--batch", "script.scm"});
    } catch (const BakeError& error) {
        problem = error.what();
        files.clear();  // any of them may be cut short
    }
}

Audio Speech::of(const Phrase& phrase) const {
    Audio audio = utterance(phrase).audio;
    audio.trim();
    return audio;
}

Utterance Speech::utterance(const Phrase& phrase) const {
    const auto file = files.find(phrase);
    // A phrase that failed alone is still in `files`, but has no WAV. The phones are saved before
    // the WAV, so looking for the WAV is enough.
    if (file == files.end() || !fs::exists(folder / file->second)) {
        throw BakeError('"' + phrase.words + '"', problem);
    }
    return {loadWav(folder / file->second), readPhones(folder / (file->second + ".phones"))};
}

}  // namespace vombu::bake
