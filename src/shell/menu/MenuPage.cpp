/*
 * Builds the menu page from top to bottom. The header's height sets where the bands begin, the
 * band tops place the logos, the logos decide where the rows start, and the thumbnails fix the end
 * of the page. These y values are handed from step to step, so the order in build matters. A clip
 * that fails to load goes to the journal, and the rest is still laid out.
 */
#include "shell/menu/MenuPage.hpp"

#include "runtime/Errors.hpp"
#include "runtime/world/Journal.hpp"
#include "shell/ClipFiles.hpp"

namespace vombu::shell {
namespace {

// Of the screen's width. A band makes room for a logo and thumbnails of the usual sizes.
constexpr double headerWidth = 1.2;
constexpr double logoLeft = 0.075;
constexpr double roomForLogo = 0.13 * 0.32 * 2;
constexpr double roomForThumbnail = 0.15 * 1.23;
// Of the screen's height.
constexpr double rowGap = 0.03;
constexpr double spacerHeight = 0.01;

// Each step places its clips below those of the step before.
class PageBuilder {
public:
    PageBuilder(Stage& stage, const Screen& screen, const MenuFile& file)
        : stage(stage), screen(screen), file(file), gap(rowGap * screen._height) {}

    MenuPage build() {
        const std::vector<double> bandTops = addBackgrounds(addHeader());
        addThumbnails(addLogos(bandTops));
        addSpacer();
        // A member is not moved from by itself on return. The move leaves the builder without its
        // page, so build is good for one call.
        return std::move(page);
    }

private:
    // With wholeClip the rest of the loaded clip comes along, but callers still get the child, and
    // scale and place that.
    enum class Take { childAlone, wholeClip };

    // Loads a clip onto the page and gives its child of that name, or an empty handle.
    Clip add(const std::string& path, std::string_view childName, Take take) {
        // An empty path stands for a clip that is not wanted, such as the logo of a band without
        // one, and is not reported.
        if (path.empty()) return {};
        const File source = menuClipFile(path);
        try {
            const Clip clip = stage.loadClip(source);
            const Clip child = clip.find(childName);
            // Caught just below, so that a missing child is reported in the same way as a failed
            // load.
            if (!child) throw LoadError(source.path + ": it has no " + std::string(childName));
            page.clip.addChild(take == Take::wholeClip ? clip : child);
            return child;
        } catch (const LoadError& error) {
            stage.world().journal.error(error.what());
            return {};
        }
    }

    // Gives its height.
    double addHeader() {
        const Clip header = add(file.btnswf, "button", Take::childAlone);
        if (!header) return 0;
        screen.scalingwidth(header, headerWidth);
        header.setPosition({screen.centre().x, 0});
        return header.height();
    }

    // Gives the top of each band.
    std::vector<double> addBackgrounds(double top) {
        std::vector<double> tops;
        for (const Band& band : file.bands) {
            if (const Clip bg = add(band.background, "bg", Take::wholeClip)) {
                band.bgscale.apply(screen, bg);
                bg.setPosition({screen.centre().x, top});
            }
            // Pushed even if the background failed, to keep one top for each band. The band's
            // height is reckoned and not measured: at 1280 by 720, two rows take 106.5 + 2 *
            // (236.16 + 21.6), about 622.
            tops.push_back(top);
            top +=
                roomForLogo * screen._width + band.rows * (roomForThumbnail * screen._width + gap);
        }
        return tops;
    }

    // Gives the top of each band's first row.
    std::vector<double> addLogos(const std::vector<double>& bandTops) {
        std::vector<double> rowTops;
        for (std::size_t index = 0; index < file.bands.size(); ++index) {
            const Band& band = file.bands[index];
            double y = bandTops[index];
            if (const Clip logo = add(band.logo, "button", Take::wholeClip)) {
                band.logoscale.apply(screen, logo);
                // In a band at 100, a logo 60 high goes to 130, and the rows start at 130 + 60
                // plus the gap.
                logo.setPosition({logoLeft * screen._width, y + logo.height() / 2});
                y = logo.y() + logo.height();
            }
            rowTops.push_back(y + gap);
        }
        return rowTops;
    }

    void addThumbnails(const std::vector<double>& rowTops) {
        for (const MenuItem& item : file.items) {
            const Clip btn = add(item.thumbnail, "btn", Take::childAlone);
            // The empty handle is stored too, because Menu finds a thumbnail by its item's index.
            page.thumbnails.push_back(btn);
            if (!btn) continue;
            btn.gotoAndStop(1);
            item.scale.apply(screen, btn);
            const double rowHeight = btn.height() + gap;
            btn.setPosition(
                {item.column * screen._width, rowTops[item.belowlogo] + item.row * rowHeight});
            // Each thumbnail that loads overwrites this, so the last one in file order sets the
            // end. It stays 0 if there is none.
            page.end = btn.y() + rowHeight;
        }
    }

    void addSpacer() {
        const Clip spacer = stage.make("extraspace");
        screen.scalingheight(spacer, spacerHeight);
        spacer.setPosition({0, page.end});
        page.clip.addChild(spacer);
    }

    Stage& stage;
    const Screen& screen;
    const MenuFile& file;
    const double gap;
    // Uses the stage member, which must therefore be declared before it.
    MenuPage page{.clip = stage.makeEmpty()};
};

}  // namespace

MenuPage MenuPage::build(Stage& stage, const Screen& screen, const MenuFile& file) {
    return PageBuilder(stage, screen, file).build();
}

}  // namespace vombu::shell
