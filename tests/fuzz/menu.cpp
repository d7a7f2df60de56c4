// The reader of "mainbuttons.xml", and the menu that is built from what it accepts.

#include "shell/menu/Menu.hpp"

#include "Rig.hpp"
#include "runtime/Errors.hpp"

namespace vombu::test {

// Input that the reader refuses with LoadError ends the run quietly; any other exception leaves
// this function.
void tryInput(const std::string& input) {
    shell::MenuFile file;
    try {
        file = shell::MenuFile::parse(input, "PreK");
    } catch (const LoadError&) {
        return;
    }
    Rig& rig = Rig::cleared();
    const Screen screen(rig.stage);
    shell::PlayOrder order(file, [](const shell::MenuItem& item) { return item.row == 0; });
    const auto ignore = [](auto&&...) {};
    shell::Menu menu(rig.stage, screen, file, order, {ignore, ignore, ignore});
    menu.openingcategory();
    rig.screen.tick();
    rig.stage.press({30, 80});
    // The finger moves 70 up and gets a frame there before it lifts, so the menu meets a drag as
    // well.
    rig.stage.move({30, 10});
    rig.screen.tick();
    rig.stage.release({30, 10});
    rig.screen.tick(3);
    // A file may be accepted with no items, and back() needs at least one.
    if (!file.items.empty()) menu.reveal(file.items.back().openfile);
    rig.screen.picture();
}

}  // namespace vombu::test
