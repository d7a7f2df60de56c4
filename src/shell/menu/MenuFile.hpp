#pragma once

#include <string>
#include <vector>

#include "common/Screen.hpp"
#include "shell/Scenes.hpp"

// What "mainbuttons.xml" says. Fields are named for its attributes, and clips are under "allswfs/".
namespace vombu::shell {

// "scalingwidth-0.15": a way of sizing a clip, and the share of the screen that it is to take.
struct ScaleValue {
    void (Screen::*operation)(const Clip&, double) const = &Screen::scalingwidth;
    double factor = 1;

    void apply(const Screen& screen, const Clip& clip) const { (screen.*operation)(clip, factor); }
};

struct MenuItem {
    std::string openfile;  // the name of the game or rhyme
    Scene gotoscene;
    std::string transition;  // the clip that plays when the item is over

    std::string downloadname;    // its pack; empty for an item that ships with the app
    std::string nooffiles;       // how many clips the pack must hold; empty for any number
    std::string inappunlockswf;  // "free" if the game's clip is in the app folder

    std::string thumbnail;
    ScaleValue scale;
    std::size_t belowlogo = 0;  // the band under whose logo its rows are counted
    int row = 0;
    double column = 0;  // of the screen's width

    // A picture in the menu that opens nothing.
    bool clickDisabled() const { return openfile == "clickDisabled"; }
    bool free() const { return inappunlockswf == "free"; }
};

// A stretch of the page with a scenery and a logo of its own.
struct Band {
    std::string background;
    ScaleValue bgscale;
    std::string logo;  // empty for none
    ScaleValue logoscale;
    int rows = 1;
};

struct MenuFile {
    // Reads the first category of the section. Throws a LoadError that says what is wrong.
    static MenuFile parse(std::string_view xml, std::string_view sectionName);

    std::string btnswf;  // the header
    std::vector<Band> bands;
    std::vector<MenuItem> items;  // of all bands, in file order
};

}  // namespace vombu::shell
