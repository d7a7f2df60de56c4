#pragma once

#include <map>

#include "bake/art/Art.hpp"
#include "bake/studio/Rhyme.hpp"
#include "bake/studio/Thumbnail.hpp"

namespace vombu::art {

// Files by their paths, which carry no ending.
struct Contents {
    std::map<std::string, Art> clips;
    std::map<std::string, std::string> sounds;  // each by its name under assets/sounds
    std::map<std::string, bake::Song> songs;
};

struct Pack {
    std::string name;  // "PreK_TastyNumbers_Purchase"
    std::string title;
    Contents contents;  // relative to the storage folder
};

enum class Delivery { inPack, withApp };

// All there is to say about a game's art and sound.
struct Game {
    std::string name;  // of its controller
    Delivery delivery = Delivery::inPack;
    Art clip;
    Thumbnail thumbnail;
    // What it reads from `musicFile`, by the names under assets/sounds/games.
    std::vector<std::string> sounds;
};

// A <text> of a drawing.
struct Lettering {
    std::string text;
    Point position;
};

// Takes the recipes' orders.
class Studio {
public:
    // `sources` is the folder assets/, which only `rhyme` and `letteringOf` need.
    explicit Studio(bake::fs::path sources = {}) : sources(std::move(sources)) {}

    void game(const Game& game);
    void rhyme(const Rhyme& rhyme);
    void pack(Pack pack);
    // A clip file of the app folder: "allswfs/games/transition1".
    void clip(const std::string& path, const Art& art);
    // A symbol that the app can make by name. The recipe gives it at the size it is shown.
    void librarySymbol(const std::string& name, const Art& art);
    // Only for looking at; the app does not get it.
    void sheet(const std::string& name, const Art& art);

    // For a drawing whose texts tell a recipe what to put where.
    std::vector<Lettering> letteringOf(const std::string& drawing) const;

    const Contents& appFolder() const { return app; }
    const std::vector<Pack>& packs() const { return allPacks; }
    const std::map<std::string, Art>& sheets() const { return allSheets; }

private:
    bake::fs::path sources;
    Contents app;
    std::vector<Pack> allPacks;
    std::map<std::string, Art> allSheets;
};

// Runs every recipe in assets/recipes. The build writes this function.
void runRecipes(Studio& studio);

}  // namespace vombu::art
