#include "bake/studio/Studio.hpp"
#include "kit/Placeholders.hpp"
#include "kit/Places.hpp"
#include "kit/Shapes.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/Splat.hpp"

namespace vombu::art::recipes {
namespace {

struct Look {
    Shape kind;
    Hue hue;
};
// By the number of the jelly, which says its shape to the game.
constexpr Look looks[] = {{Shape::circle, orange},    {Shape::square, red},
                          {Shape::rectangle, yellow}, {Shape::diamond, green},
                          {Shape::heart, pink},       {Shape::oval, teal},
                          {Shape::triangle, purple},  {Shape::star, blue}};

// The game makes a jelly 0.55 of the screen high. At that height, one as narrow as this still
// shows whole at the left of a 4:3 screen, or nearly so.
const Rect jellyBox = Rect::centred(180, 0.55 * screenHeight);
constexpr double faceWidth = 180;

Art face(const Look& look) {
    return drawing("games/splat/jelly", look.hue, {{"shape", nameOf(look.kind)}});
}

Art jelly(const Look& look) {
    const Art sized;
    sized.add(face(look)).width(faceWidth);
    return splat::jelly(sized, jellyBox);
}

Art portrait() {
    const Art picture;
    picture.add(places::still("kitchen"));
    picture.add(drawing("games/splat/splat")).at(-120, 200).height(230).tinted({0xFF0000});
    picture.add(drawing("games/splat/splat"))
        .at(190, 130)
        .height(170)
        .tinted({0x00FF00})
        .turned(40);
    picture.add(jelly(looks[7])).at(-150, -120).scaled(1.25).turned(-12);
    picture.add(jelly(looks[4])).at(160, -170).scaled(1.05).turned(10);
    picture.add(jelly(looks[1])).at(40, 60).scaled(1.5);
    return picture;
}

}  // namespace

// Jellies of eight shapes tumble into a sunny kitchen, to be splatted.
void PreK_SplatTheShapes(Studio& studio) {
    const Art clip;
    clip.add("bg", places::kitchen());
    for (int number = 1; const Look& look : looks) {
        clip.add("jelly" + std::to_string(number++), jelly(look));
    }
    splat::addMarks(clip);
    addPlaceholders(clip, {"back", "homeBg", "loadingScreen"});
    clip.add("victoryAnimation", splat::victory({Species::momo, Species::pip, Species::lulu}))
        .decoration();

    std::vector<std::string> sounds{"Bg7", "splat the shapes_Zarrow"};
    for (const Look& look : looks) sounds.push_back(nameOf(look.kind) + "_Zarrow");
    studio.game({.name = "PreK_SplatTheShapes",
                 .clip = clip,
                 .thumbnail = thumbnail("Splat the Shapes", portrait(), pink),
                 .sounds = sounds});
}

}  // namespace vombu::art::recipes
