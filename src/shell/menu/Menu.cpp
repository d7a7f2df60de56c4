/*
 * Runs one visit to the scrolling menu. openingcategory puts up a cover and defers the work by a
 * tick; build then lays out the page, hooks up the thumbnails, starts the scroller and restores
 * the last position. A tap on a ready item tears the page down before the item opens, while a tap
 * on one that needs its download leaves the page up.
 */
#include "shell/menu/Menu.hpp"

#include <algorithm>

#include "lib/ui/example/util/RectangleSprite.hpp"

namespace vombu::shell {
namespace {

constexpr int needsDownloadFrame = 2;  // of a thumbnail
constexpr double hintX = 0.9;          // of the screen's width
// Of the screen's height.
constexpr double hintHeight = 0.12;
constexpr double downloadAllHeight = 0.08;
constexpr double downloadAllMargin = 0.012;

}  // namespace

Menu::Menu(Stage& stage, const Screen& screen, const MenuFile& file, PlayOrder& playOrder,
           Requests requests)
    : stage(stage),
      screen(screen),
      file(file),
      playOrder(playOrder),
      requests(std::move(requests)),
      layer(stage) {}

void Menu::openingcategory() {
    screen.fillScreen(layer.show(stage.make("loadingCover")), 1);
    // All clips load in the one tick: a tick for each kind would keep the child waiting.
    layer.scope.after(0ms, [this] { build(); });
}

void Menu::removeCategoryContent() {
    if (scroller) scroller->removeScrollControll();
    scroller.reset();
    layer.clear();
    page = {};
}

void Menu::build() {
    page = MenuPage::build(stage, screen, file);
    playOrder.recount();
    layer.clear();  // of the loading cover

    // Thumbnails and items share their indices. A thumbnail that could not be loaded is an empty
    // handle and gets no listener.
    for (std::size_t index = 0; index < file.items.size(); ++index) {
        if (const Clip& btn = page.thumbnails[index]) setUpThumbnail(btn, file.items[index]);
    }
    addAllBtnInScroll();
    if (playOrder.firstRemaining()) addDownloadAll();
}

void Menu::setUpThumbnail(const Clip& btn, const MenuItem& item) {
    if (item.clickDisabled()) return;
    if (playOrder.isReady(item)) {
        // The listeners keep a reference to the item, so file.items must not change while the page
        // is up.
        layer.scope.on(btn, Pointer::click,
                       [this, &item](const PointerEvent& tap) { playsong(item, tap.target); });
        return;
    }
    btn.gotoAndStop(needsDownloadFrame);
    layer.scope.on(btn, Pointer::click, [this, &item] {
        saveScrollPosition();
        requests.download(item);
    });
}

void Menu::playsong(const MenuItem& item, const Clip& tappedPart) {
    stage.stopAllSounds();
    if (tappedPart.name() == "clickdisabled") return;
    // The position has to be read before the next call, which destroys the scroller. The item
    // belongs to the file and not to the page, so it is still valid for the request.
    saveScrollPosition();
    removeCategoryContent();
    requests.open(item);
}

void Menu::addAllBtnInScroll() {
    const Rect viewport{0, 0, screen._width, screen._height};
    const Clip container = layer.show(
        ui::RectangleSprite(stage, Colour{0xffffff}, 0, 0, viewport.width, viewport.height, 0));
    container.addChild(page.clip);

    const bool scrollable = page.end > viewport.height;
    if (scrollable) addHandIndicator();

    scroller.emplace(stage);
    scroller->verticalScrollingEnabled = scrollable;
    scroller->horizontalScrollingEnabled = false;
    // The last argument gives the end as a share of the clip's height: an end at 1500 in a clip
    // 2000 high gives 0.75.
    scroller->addScrollControll(page.clip, container, viewport, std::nullopt, 1,
                                page.end / page.clip.height());
    scroller->scrollTo(btnScrollPosition);
}

void Menu::addHandIndicator() {
    const Clip hint = layer.show(stage.make("main_indicator"));
    screen.scalingheight(hint, hintHeight);
    hint.setPosition({hintX * screen._width, screen.centre().y + hint.height() / 2});
    // The hand is drawn swiping sideways.
    hint.setRotation(90);
    hint.setScale(hint.scaleX(), -hint.scaleY());
    hint.setTakesPointer(false);
    layer.scope.on(stage.root(), Pointer::press, [this, hint] {
        layer.scope.off(stage.root(), Pointer::press);
        hint.hide();
    });
}

void Menu::addDownloadAll() {
    const Clip button = layer.show(stage.make("downloadAllNew"));
    button.gotoAndStop(1);
    screen.scalingheight(button, downloadAllHeight);
    const double margin = downloadAllMargin * screen._height;
    // Both gaps come from the height, so they are equal: at 1280 by 720 the margin is 8.64 and the
    // button goes to (1271.36, 8.64).
    button.setPosition({screen._width - margin, margin});
    layer.scope.on(button, Pointer::click, requests.downloadAll);
}

// A wobbly tap can pull the page a little past its end, where a restored page would stay.
void Menu::saveScrollPosition() {
    btnScrollPosition = scroller->withinContent(scroller->givescrollPosition());
}

Clip Menu::reveal(std::string_view openfile) {
    const auto item = std::ranges::find(file.items, openfile, &MenuItem::openfile);
    if (!built() || item == file.items.end()) return {};
    const Clip btn = page.thumbnails[item - file.items.begin()];
    if (!btn) return {};

    const Rect box = btn.box();
    // Moves no further than it must. On a screen 720 high, scrolled to 0, a thumbnail from 900 to
    // 1050 needs 1050 - 720 = 330; scrolled to 1000, it needs its top, 900. One already in view
    // leaves the position alone, and for one taller than the screen the top wins.
    const double y =
        std::min(box.y, std::max(scroller->scrollPosition().y, box.bottom() - screen._height));
    scroller->scrollTo(scroller->withinContent({0, y}));
    return btn;
}

}  // namespace vombu::shell
