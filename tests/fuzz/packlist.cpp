// The reader of "filemanager.xml", and the panel that shows a title from it.

#include "downloads/PackList.hpp"

#include "Rig.hpp"
#include "downloads/DownloadPanel.hpp"

namespace vombu::test {

void tryInput(const std::string& input) {
    Rig& rig = Rig::cleared();
    rig.files->planted["filemanager.xml"] = input;
    const downloads::PackList list(rig.stage);
    rig.screen.tick();
    if (list.find("A")) {
        downloads::DownloadPanel panel(rig.stage, Screen(rig.stage), {});
        panel.showDownload(list.titleOf("A"), {});
        rig.screen.picture();
    }
    insist(!rig.sawAnError(), "the list raised an error");
}

}  // namespace vombu::test
