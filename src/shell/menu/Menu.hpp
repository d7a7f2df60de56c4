#pragma once

#include "lib/ui/scroll/mobile/ScrollController.hpp"
#include "shell/Layer.hpp"
#include "shell/PlayOrder.hpp"
#include "shell/menu/MenuPage.hpp"

namespace vombu::shell {

// The scrolling page of thumbnails, with its hand hint and the download-all button. It is built
// afresh for every visit, and comes back where the child last tapped it.
class Menu {
public:
    // What the child can ask for.
    struct Requests {
        std::function<void(const MenuItem&)> open, download;
        Action downloadAll;
    };

    Menu(Stage& stage, const Screen& screen, const MenuFile& file, PlayOrder& playOrder,
         Requests requests);

    // Puts up the loading cover, and has the menu in its place on the next tick.
    void openingcategory();
    void removeCategoryContent();

    bool built() const { return static_cast<bool>(page.clip); }
    bool scrolling() const { return scroller && !scroller->atRest(); }
    // Scrolls until the item's thumbnail is wholly in view. An empty handle if there is none.
    Clip reveal(std::string_view openfile);

private:
    void build();
    void setUpThumbnail(const Clip& btn, const MenuItem& item);
    void playsong(const MenuItem& item, const Clip& tappedPart);
    void addAllBtnInScroll();
    void addHandIndicator();
    void addDownloadAll();
    void saveScrollPosition();

    Stage& stage;
    const Screen& screen;
    const MenuFile& file;
    PlayOrder& playOrder;
    Requests requests;

    Layer layer;
    MenuPage page;
    std::optional<ui::ScrollController> scroller;
    Point btnScrollPosition;
};

}  // namespace vombu::shell
