/*
 * Hands nearly all calls on to the Engine it owns, which keeps the clock, the display tree, the
 * listeners and the sounds. Its own work is making clips and building and taking down the engine
 * in a workable order. Clips come from a file, from the library or from plain content, and each
 * way ends in the tree's `make`. A file that is instantiated is also noted, so that the platform
 * can collect it through `takeLoadedFiles`.
 */
#include "runtime/Stage.hpp"

#include "runtime/Errors.hpp"
#include "runtime/detail/Engine.hpp"

namespace vombu {

Stage::Stage(const World& world, Size size, std::uint64_t seed)
    : engine(std::make_unique<detail::Engine>(world, size, seed)) {
    // Waits until `engine` is set, since a scope is given the stage and finds the engine through
    // it.
    engine->ownScope = std::make_unique<Scope>(*this);
}

// Scopes reach the engine through the stage, so they go while both are whole.
Stage::~Stage() {
    // Retired objects may own scopes. Left to the Engine's destructor, those would end while
    // `engine` was already being taken apart.
    engine->retired.clear();
    engine->ownScope.reset();
}

const World& Stage::world() const {
    return engine->world;
}
Size Stage::size() const {
    return engine->size;
}
const Clip& Stage::root() const {
    return engine->root;
}
SceneTimeline& Stage::scenes() {
    return engine->scenes;
}
Random& Stage::random() {
    return engine->random;
}
Millis Stage::now() const {
    return engine->now;
}
long Stage::frame() const {
    return engine->frame;
}

Clip Stage::loadClip(const File& file) {
    return instantiate(engine->readClipFile(file));
}

Clip Stage::instantiate(std::shared_ptr<const ClipFile> file) {
    // Drops the notes of files that nobody holds any more, so the list does not grow with every
    // load when it is seldom collected.
    std::erase_if(engine->loadedFiles, [](const auto& loaded) { return loaded.expired(); });
    engine->loadedFiles.push_back(file);
    // A file's last symbol is its main one, so there must be at least one. The reference stays
    // good when `file` is moved below, because the symbol lives in the shared ClipFile and not in
    // the pointer.
    const Symbol& root = file->symbols.back();
    return Clip(engine->tree.make(std::move(file), root));
}

void Stage::loadLibrary(const File& file) {
    // If reading throws, the assignment never happens and the former library stays in use.
    engine->library = engine->readClipFile(file);
}

Clip Stage::make(std::string_view symbolName) {
    if (const auto& library = engine->library) {
        const auto found = std::ranges::find(library->symbols, symbolName, &Symbol::libraryName);
        if (found != library->symbols.end()) return Clip(engine->tree.make(library, *found));
    }
    // Reached both when no library has been loaded and when it lacks the name.
    throw ClipError("no symbol '" + std::string(symbolName) + "' in the library");
}

Clip Stage::makeEmpty() {
    return Clip(engine->tree.make(Group{}));
}

Clip Stage::makeRectangle(const Rect& area, Colour colour) {
    return Clip(engine->tree.make(Fill{area, colour}));
}

Clip Stage::makeTextField(const TextFormat& format, double leading) {
    auto field = engine->tree.make(TextField{{"", format}});
    field->leading = leading;
    return Clip(std::move(field));
}

void Stage::dispatch(std::string_view event) {
    // Written down first, so the event stands in the journal ahead of anything its listeners
    // cause.
    engine->world.journal.event(event);
    engine->tell(engine->eventListeners, event);
}

void Stage::retire(std::shared_ptr<void> object) {
    engine->retired.push_back(std::move(object));
}

void Stage::playSound(const File& file) {
    engine->ownScope->play(file);
}
void Stage::stopAllSounds() {
    engine->sounds.stopAll();
}
void Stage::silenceAllSounds() {
    engine->sounds.silenceAll();
}

void Stage::setTouchInput(TouchInput input) {
    engine->pointer.sendsTaps = input == TouchInput::touchPoints;
}

Point Stage::pointer() const {
    return engine->pointer.position();
}
Clip Stage::targetAt(Point point) const {
    return engine->pointer.targetAt(point);
}
void Stage::press(Point point, std::int64_t finger) {
    engine->pointer.press(point, finger);
}
void Stage::move(Point point, std::int64_t finger) {
    engine->pointer.move(point, finger);
}
void Stage::release(Point point, std::int64_t finger) {
    engine->pointer.release(point, finger);
}
void Stage::leave() {
    engine->pointer.leave();
}

void Stage::notify(Notice notice) {
    // Listeners hear of the notice before the fingers are let go.
    engine->tell(engine->noticeListeners, notice);
    // A finger that is down when the app goes away is never seen to lift.
    if (notice == Notice::deactivate) engine->pointer.letGo();
}

void Stage::tick(Millis now) {
    engine->tick(now);
}

std::uint64_t Stage::revision() const {
    return engine->tree.revision;
}

std::vector<std::shared_ptr<const ClipFile>> Stage::takeLoadedFiles() {
    std::vector<std::shared_ptr<const ClipFile>> files;
    // The list is emptied as it is taken, so no load is reported twice. Files already dropped by
    // all their owners are left out, but one instantiated twice comes twice.
    for (const auto& loaded : std::exchange(engine->loadedFiles, {})) {
        if (auto file = loaded.lock()) files.push_back(std::move(file));
    }
    return files;
}

std::size_t Stage::runningCount() const {
    return engine->runningCount;
}
std::size_t Stage::soundCount() const {
    return engine->sounds.playingCount();
}

}  // namespace vombu
