#pragma once

#include <span>

#include "kit/Monsters.hpp"

// What the feeding games share: hungry monsters that come up out of a den, beg with their mouths
// wide, eat, refuse, cheer and go down again, or walk to a meal and away; and sweets in any hue.
namespace vombu::art::feeding {

// Frames 1 to 6: coming up (`up`), begging, eating (`eating`, with the labels "eating" as it
// bites and "burp" after its gulp), refusing (`noAni`), cheering (`victory`) and going down
// (`down`), each watched child named so. On every frame, `_hitArea` is its mouth, where a food
// goes as it is eaten. It stands on its origin, `height` high, in a burrow; out of sight on the
// first frame of `up` and the last of `down`.
Art states(Species species, const Hue& hue, double height);

// A monster that wears a badge on its belly, such as a shape that tells what it eats.
struct Badged {
    Species species;
    const Hue& hue;
    double height;
    Art badge;              // stopped, so that a game can choose what it shows
    double badgeScale;      // on a monster of `monsterHeight`
    std::string badgeName;  // the badge's name in each state
    std::string den;        // "burrow" or "bowl"
};

// The same states on frames of their own, each a clip that wears the badge as a child: 1 begging
// (`frm1`, with its mouth `_hitArea`), 2 eating (`frm2`, with the label "eating" as it bites),
// 3 refusing (`frm3`), 4 cheering (`frm4`), 5 going down (`down`) and 6 coming up (`up`). Going
// down and coming up it holds still, so that its badge is the only clip inside.
Art badgedStates(const Badged& monster);

// The play field of two monsters that come up to be fed: `Monster1` and `Monster2` where they
// stand, and a food of its own, `fruit1` onwards, at each of the places.
Art playField(const Art& first, Point firstAt, const Art& second, Point secondAt,
              std::span<const Point> foodPlaces, Art (*food)());

// A feeding game's clip: its `bg` shows the place, and from its second frame the play field as
// `monsters`, the hidden `confetti` and the placeholder `cover`.
Art gameClip(const Art& place, const Art& playField);

// Still, mouth wide, in its den: for a thumbnail.
Art begging(Species species, const Hue& hue, double height, const std::string& den = "burrow");

// What a monster of that height shows of itself: all above its origin, so that it can come up out
// of the ground and go back into it.
Rect aboveGround(double height);
// It chomps three times, squashing down on each bite, before it gulps: for `Act::chew`.
Motion chomping();

// "candy", "gumdrop", "jelly" or "cupcake", about 110 across round its middle.
Art sweet(const std::string& kind, const Hue& hue);

// Monsters that come to a meal on foot, standing on their origins, `height` high. Left and right
// are the screen's, and a distance to the right is positive.

// Walks in from this far away, lands with a squash and waves; `arrivalFrames` long.
Art walkingIn(Species species, const Hue& hue, double height, double from);
int arrivalFrames();
// Hops for joy, arms up, on its first `framesOf(Act::cheer)` frames, then walks this far away.
Art walkingOff(Species species, const Hue& hue, double height, double to);
// Mouth wide, bobbing on its toes, for as long as it is played: a loop of
// `framesOf(Act::openMouth)`.
Art beggingOnItsToes(Species species, const Hue& hue, double height);
// Mouth wide for `openFrames`, then three chomps that squash it and a gulp, then a smile for
// `smileFrames`. Its mouth is at `mouthOf(height)`.
Art gobbling(Species species, const Hue& hue, double height, int openFrames, int smileFrames);
// From its origin.
Point mouthOf(double height);

}  // namespace vombu::art::feeding
