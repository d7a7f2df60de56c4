#include "bake/sound/SoundStudio.hpp"

#include "bake/sound/Mp3.hpp"
#include "bake/sound/SoundLibrary.hpp"
#include "bake/sound/SoundRecipe.hpp"
#include "bake/support/BakeError.hpp"
#include "bake/support/Parallel.hpp"

namespace vombu::bake {
namespace {

// Part of every digest but the songs': raise it with any change to this folder that alters how a
// source sounds.
constexpr std::string_view studioVersion = "sound 5";

struct Job {
    Digest digest;
    std::string origin;
    SoundRecipe recipe;
};

Digest digestOfSource(const SoundSource& source) {
    return digestOf({studioVersion, source.recipe, std::to_string(static_cast<int>(source.role))});
}

// Runs a step and puts the source's name in front of whatever goes wrong.
auto onBehalfOf(const std::string& origin, const auto& step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw BakeError(origin, error.what());
    }
}

Job jobFor(const Digest& digest, const SoundSource& source) {
    SoundRecipe recipe =
        onBehalfOf(source.origin, [&] { return SoundRecipe::parse(source.recipe); });
    recipe.role = source.role;
    return {digest, source.origin, std::move(recipe)};
}

// Speaks the phrases of all the jobs at once, then renders each job into the cache.
void renderAll(const std::vector<Job>& jobs, const Cache& cache) {
    std::set<Phrase> phrases;
    for (const auto& job : jobs) phrases.merge(job.recipe.phrases());
    const Speech speech(phrases);

    inParallel(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        onBehalfOf(job.origin, [&] {
            const Audio audio = job.recipe.render(speech);
            cache.put(job.digest, job.recipe.loops() ? encodeLoopingMp3(audio) : encodeMp3(audio));
        });
    });
}

}  // namespace

SoundStudio::SoundStudio(fs::path sources, Cache cache)
    : sources(std::move(sources)), cache(std::move(cache)) {}

std::vector<std::string> SoundStudio::shipped() const {
    std::vector<std::string> names = SoundLibrary(sources).names();
    std::erase_if(names, belongsToGames);
    return names;
}

std::vector<Digest> SoundStudio::bake(const std::vector<std::string>& names) const {
    const SoundLibrary library(sources);
    std::vector<Digest> digests;
    std::set<Digest> seen;
    std::vector<Job> jobs;
    for (const auto& name : names) {
        const SoundSource source = library.find(name);
        const Digest& digest = digests.emplace_back(digestOfSource(source));
        if (seen.insert(digest).second && !cache.has(digest)) {
            jobs.push_back(jobFor(digest, source));
        }
    }
    if (!jobs.empty()) renderAll(jobs, cache);
    return digests;
}

}  // namespace vombu::bake
