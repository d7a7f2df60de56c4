#pragma once

#include <map>
#include <mutex>

#include "bake/art/Design.hpp"
#include "bake/support/Cache.hpp"

namespace vombu::bake {

// A drawing made whole: its parameters filled in, and all that it uses copied into it.
struct Drawing {
    std::string name;
    std::string svg;
    Digest digest;
    Rect viewBox;
    Point pivot;  // the point of the SVG that is the symbol's origin
    Rect box;     // around the pivot
};

// Reads drawings, each once. Threads may share it.
class Drawings {
public:
    Drawings(fs::path ownFolder, fs::path notoFolder);

    // Throws a BakeError that names the drawing at fault.
    std::shared_ptr<const Drawing> get(const art::DrawingName& name) const;

private:
    class Assembly;

    fs::path ownFolder, notoFolder;
    mutable std::mutex mutex;
    mutable std::map<art::DrawingName, std::shared_ptr<const Drawing>> read;
};

}  // namespace vombu::bake
