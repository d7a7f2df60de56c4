/*
 * Gathers what the recipes order in memory: the app folder's contents, the packs and the sheets. A
 * game or a rhyme puts its thumbnail in the app folder. The rest goes into a pack of its own,
 * unless a game comes with the app. The accessors hand out whatever has been gathered by then.
 */
#include "bake/studio/Studio.hpp"

#include <pugixml.hpp>

#include "bake/art/Design.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::art {
namespace {

// emplace leaves an existing entry alone, so a second recipe for a path stops the bake instead of
// replacing the first one's art.
void addOnce(std::map<std::string, Art>& clips, const std::string& path, const Art& art) {
    if (!clips.emplace(path, art).second) throw bake::BakeError(path, "two recipes make it");
}

}  // namespace

void Studio::game(const Game& game) {
    clip("allswfs/games/" + game.name, game.thumbnail.art);
    if (game.delivery == Delivery::withApp) {
        clip("freegames/" + game.name, game.clip);
        // Games may share a sound: the same key then gets the same value again, so this needs no
        // addOnce.
        for (const auto& sound : game.sounds) app.sounds["freesounds/" + sound] = "games/" + sound;
        return;
    }
    Pack packed{game.name + "_Purchase", game.thumbnail.title};
    packed.contents.clips.emplace(packed.name + "/SWF/" + game.name, game.clip);
    for (const auto& sound : game.sounds) {
        packed.contents.sounds["DownloadSounds/" + sound] = "games/" + sound;
    }
    pack(std::move(packed));
}

void Studio::rhyme(const Rhyme& rhyme) {
    const auto song = bake::Song::read(sources / "rhymes" / (rhyme.name + ".abc"));
    // The pack takes its title from the song and the menu tile shows the thumbnail's, so the two
    // must agree.
    if (rhyme.thumbnail.title != song.title) {
        throw bake::BakeError(rhyme.name, "its thumbnail and its song have different titles");
    }
    clip("allswfs/games/" + rhyme.name, rhyme.thumbnail.art);
    Pack packed{rhyme.name + "_Purchase", song.title};
    packed.contents.clips.emplace(packed.name + "/SWF/" + rhyme.name, rhymeClip(rhyme, song));
    packed.contents.songs.emplace(packed.name + "/Music/" + rhyme.name, song);
    pack(std::move(packed));
}

std::vector<Lettering> Studio::letteringOf(const std::string& drawing) const {
    pugi::xml_document svg;
    const auto parsed = svg.load_file((sources / "drawings" / (drawing + ".svg")).c_str());
    if (!parsed) throw bake::BakeError(drawing, parsed.description());
    std::vector<Lettering> found;
    // Only texts directly under the root count, not those inside groups. A missing x or y reads as
    // 0.
    for (const pugi::xml_node text : svg.document_element().children("text")) {
        found.push_back({text.child_value(),
                         {text.attribute("x").as_double(), text.attribute("y").as_double()}});
    }
    return found;
}

void Studio::pack(Pack pack) {
    allPacks.push_back(std::move(pack));
}

void Studio::clip(const std::string& path, const Art& art) {
    addOnce(app.clips, path, art);
}

void Studio::librarySymbol(const std::string& name, const Art& art) {
    // A copy carries the name, since the same art may also be part of something else.
    const Art named;
    if (art.design().drawing) {
        named.add(art);
    } else {
        named.design() = art.design();
    }
    named.design().symbol.libraryName = name;
    // The first symbol creates the "library" clip, and later ones join it.
    app.clips["library"].add(name, named);
}

void Studio::sheet(const std::string& name, const Art& art) {
    addOnce(allSheets, name, art);
}

}  // namespace vombu::art
