/*
 * Bakes one clip and draws it, or a filmstrip of it, into a PNG. look() plays the baked file on
 * two Showings: the first measures how far the subject reaches over all the wanted moments, and
 * the second takes the pictures at a scale that fits. A Showing is good for one play(), because
 * its moments are counted on its own screen's frames, which only go forward.
 */
#include "bake/Look.hpp"

#include <cmath>
#include <sstream>

#include "bake/art/ClipPlan.hpp"
#include "bake/support/BakeError.hpp"
#include "offscreen/Offscreen.hpp"
#include "offscreen/Pictures.hpp"
#include "runtime/DisplayList.hpp"

namespace vombu::bake {
namespace {

constexpr Colour paper{0xdfe8f2};
constexpr double maxHeight = 1400;

art::Art artNamed(const art::Studio& studio, const std::string& name) {
    auto clips = studio.appFolder().clips;
    // merge keeps an entry that is already there, so for equal names the app folder wins over
    // packs, and packs over sheets. It also takes entries out of its argument, hence the copies.
    for (const art::Pack& pack : studio.packs()) clips.merge(std::map(pack.contents.clips));
    clips.merge(std::map(studio.sheets()));
    if (clips.contains(name)) return clips.at(name);
    // A game's name alone means its clip, whose path sorts apart from its thumbnail's.
    for (const auto& [path, art] : clips) {
        if (path.ends_with("/" + name) && !path.starts_with("allswfs/games/")) return art;
    }
    for (const auto& [path, art] : clips) {
        if (path.ends_with("/" + name)) return art;
    }
    throw BakeError(name, "no recipe makes such a clip or sheet");
}

// One showing of the chosen symbol, from its start, on a screen of its own.
class Showing {
public:
    Showing(const std::shared_ptr<const ClipFile>& file, const Look& request,
            const Folders& folders, Size size)
        : screen({.size = size, .font = folders.font}), request(request) {
        Stage& stage = screen.stage();
        subject = stage.instantiate(file);
        std::istringstream steps(request.child);
        for (std::string step; std::getline(steps, step, '.');) descend(step);
        subject.show();
        // A child loses the place it had in its parent. This has to come before frame.addChild,
        // which gives every subject a parent.
        if (subject.parent()) subject.setPosition({});
        // descend() may have stopped the symbol at a frame, and a filmstrip needs it to move.
        if (request.cells > 1) subject.play();
        stage.root().addChild(stage.makeRectangle({0, 0, size.width, size.height}, paper));
        stage.root().addChild(frame);
        frame.addChild(subject);
    }

    // Calls back at each moment that the request wants a picture of.
    void play(const std::function<void()>& atCell) {
        const int length =
            request.ticks > 0 || request.cells == 1 ? request.ticks : subject.totalFrames() - 1;
        for (int cell = 0; cell < request.cells; ++cell) {
            // The moments spread evenly from 0 to length: five cells of a 21-frame clip fall on 0,
            // 5, 10, 15 and 20.
            const int moment = request.cells == 1 ? length : length * cell / (request.cells - 1);
            screen.tick(moment - screen.stage().frame());
            atCell();
        }
    }

    // Its box, and whatever it draws near it.
    Rect reach() const {
        const Rect box = subject.box();
        Rect drawn = box;
        for (const DrawItem& item : displayListOf(frame, {})) {
            drawn = drawn.united(item.toScreen(item.area));
        }
        // A symbol as high as the screen is shown by its box alone. Others keep what they draw
        // outside it, but only within the box grown by its longer side, so that one far-off part
        // cannot make the rest tiny.
        const bool fillsScreen = box.height >= art::screenHeight;
        return fillsScreen ? box : drawn.intersected(box.grown(std::max(box.width, box.height)));
    }

    void fit(const Rect& view, double scale) const {
        frame.setScale(scale);
        // This brings the view's corner to 0, 0: with view.x at -50 and a scale of 2 the frame
        // sits at 100, and -50 * 2 + 100 is 0.
        frame.setPosition(Point{-view.x, -view.y} * scale);
    }

    offscreen::Offscreen screen;

private:
    void descend(const std::string& step) {
        const std::size_t colon = step.find(':');
        // Without a colon, npos passes this test and substr gives the whole step. A step of ":3"
        // names no child and picks frame 3 of the current subject.
        if (colon > 0) subject = subject[step.substr(0, colon)];
        if (colon == std::string::npos) return;
        const std::string where = step.substr(colon + 1);
        std::isdigit(where[0]) ? subject.gotoAndStop(std::stoi(where)) : subject.gotoAndStop(where);
    }

    const Look& request;
    Clip frame = screen.stage().makeEmpty();
    Clip subject;
};

}  // namespace

void look(const art::Studio& studio, const Folders& folders, const Look& request) {
    const Cache cache(folders.cache);
    const ClipPlan plan = planClip(request.clip, artNamed(studio, request.clip),
                                   {folders.sources / "drawings", folders.noto});
    bakeClips({plan}, cache);
    const auto file = decodeClipFile(readFile(cache.file(plan.digest)));

    Rect view;
    Showing rehearsal(file, request, folders, {1, 1});
    // One view for all cells keeps the subject from shifting between the pictures.
    rehearsal.play([&] { view = view.united(rehearsal.reach()); });
    if (view.empty()) throw BakeError(request.clip, "there is nothing to see");

    // This makes the sheet about twice as wide as it is high: eight square cells give sqrt(16) = 4
    // columns and so 2 rows.
    const int columns = std::clamp<int>(
        std::round(std::sqrt(2 * request.cells * view.height / view.width)), 1, request.cells);
    const int cellWidth = request.width / columns;
    const double scale = std::min(cellWidth / view.width, maxHeight / view.height);
    Showing showing(file, request, folders,
                    {std::floor(view.width * scale), std::floor(view.height * scale)});
    showing.fit(view, scale);
    std::vector<platform::Bitmap> cells;
    showing.play([&] { cells.push_back(showing.screen.picture()); });
    offscreen::savePng(request.cells == 1 ? cells[0] : offscreen::tiled(cells, columns),
                       request.file);
}

}  // namespace vombu::bake
