#pragma once

#include <optional>

#include "bake/studio/Rhyme.hpp"

// For the scenes of rhymes. docs/rhymes.md says what the names and labels here mean to the player.
namespace vombu::art::storybook {

// What 16:9 shows. A 4:3 screen shows 420 to either side, and 20:9 nothing above y = -185.
// The lyrics begin at y = 258.
constexpr Rect pageBox{-570, -320, 1140, screenHeight};

// How a figure answers a tap.
struct Answer {
    enum Move { hops, wobbles, squashes };

    std::string sound;  // in CommonSounds: "animals/Moo"
    Move move = hops;
    std::optional<Art> instead = {};  // played in place of the figure, which then makes no move
};

// One scene. Its drawing, rhymes/NAME, has a group "picture", and after it the parts that move.
// Keyframes of what is added count from the start of the scene, as cues do.
class Page {
public:
    Page(const std::string& name, const Cues& cues);

    Art part(const std::string& id) const { return drawing(file + "#" + id); }
    // Named NAME_TAP. It must be there from the first frame to take taps, if need be off the page.
    Child figure(const std::string& name, const Art& look, const Answer& answer) const;
    Child add(const Art& decoration) const { return story.add(decoration).decoration(); }
    // A Noto animal on the ground, facing left.
    Child animal(const std::string& name, double height, Point at, const std::string& sound) const;
    Child shadow(Point at, double width) const;
    // Pops up on the first of these frames, and away on the last.
    Child show(const Art& decoration, int first, int last) const;
    // Behind the rest, and with no keyframes: the kinds of figure that `figure` cannot make.
    Child extra(const std::string& name, const Art& art) const { return whole.add(name, art); }

    Art finished() const;

private:
    std::string file;
    Art whole, story;
};

// Shows each look from its frame until the next.
Art inTurn(const Cues& cues, const std::vector<std::pair<int, Art>>& looks);
// The same motion on each of these frames.
Motion onEach(const std::vector<int>& frames, const std::function<Motion(int)>& motion);

// A Noto picture with its origin underneath, which is easy to hit however thin it is.
Art standing(const std::string& name, double height);
// From rhymes/props.
Art prop(const std::string& id, const Hue& hue = green);
// Bobbing in its foam, with its origin on the water.
Art whale(double height);
// A little bird whose origin is at its feet, which flaps fast while it flies.
Art birdie(const Hue& hue, bool flying);
// Glints in the sky, about 35 across, each at a pace of its own.
void addTwinkles(const Page& page, const std::vector<Point>& places);
// A numeral on a counter, 56 across.
Art badge(int number, const Hue& hue);
// The band at the foot of the page that the lyrics are shown on, in a colour such as "#9068d8".
Art lyricsStrip(const std::string& cloth);

// For a "_TAP" or "_SYNC" name.
Art answering(const Art& look, const Answer& answer);
// For a "_TAP_ONLYR" name: wobbles when tapped, and by itself at these frames of the scene.
Art ringing(const Art& look, const std::string& sound, const Cues& cues,
            const std::vector<int>& frames);
// For a "_LOOP" name: the sun, whose rays spin when it is tapped.
Art beamingSun();
// For an "_OS" name: a part of the scenery that makes a sound.
Art soundSpot(const Rect& area, const std::string& sound);

}  // namespace vombu::art::storybook
