#pragma once

#include "runtime/File.hpp"

namespace vombu {

class Device;
class Files;
class Journal;
class Speaker;
class Typesetter;

// All that the runtime needs of the real world. These outlive the stage.
struct World {
    Files& files;
    Speaker& speaker;
    const Typesetter& typesetter;
    Device& device;
    Journal& journal;
};

}  // namespace vombu
