#include "app/App.hpp"

namespace vombu {

App::App(Stage& stage, const platform::Settings&) {
    stage.loadLibrary(File::inApp("library.clip"));
}

}  // namespace vombu
