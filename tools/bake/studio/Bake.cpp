/*
 * Bakes what the studio asks for into a cache and then copies it to where it belongs. The work
 * passes through `output`, a map from each file's path below the output folder to the file that
 * supplies its bytes. The steps of run() fill this map, and publish() makes the app and pack
 * folders match it. Clips and sounds are baked first, for the app and the packs together, and the
 * layouts then find them by digest. Songs, packs and XML texts go through the same cache when
 * their turn comes.
 */
#include "bake/studio/Bake.hpp"

#include <atomic>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/art/ClipPlan.hpp"
#include "bake/sound/Singing.hpp"
#include "bake/sound/SoundStudio.hpp"
#include "bake/studio/Zip.hpp"
#include "bake/support/Parallel.hpp"

namespace vombu::bake {
namespace {

// Both are relative: they begin the keys of `output`, and they are also joined to the output
// folder to find what is there.
const fs::path appFolder = "assets";
const fs::path packFolder = "site/nurseryzip";

// Where each file goes, and the file that it is a copy of.
using Layout = std::map<std::string, fs::path>;

// Meant for one run, since `output` and `report` only fill up. It keeps references to the studio
// and the folders, so both must outlive it.
class Bake {
public:
    Bake(const art::Studio& studio, const Folders& folders)
        : studio(studio), folders(folders), app(studio.appFolder()) {
        // The app's own contents get the shipped sounds as well, each at a path equal to its name.
        for (const std::string& name : soundStudio.shipped()) app.sounds[name] = name;
    }

    Report run() {
        // Has to come first: layoutOf() looks up the digests that this step stores, and addPacks()
        // needs layoutOf() too.
        bakeContents();
        for (const auto& [path, source] : layoutOf(app)) output[appFolder / path] = source;
        output[appFolder / "fonts" / folders.font.filename()] = folders.font;
        output[appFolder / "mainbuttons.xml"] = folders.sources / "mainbuttons.xml";
        addPacks();
        addRhymeData();
        // Has to come last, since it deletes the files that are not in `output` by then.
        publish();
        return report;
    }

private:
    void bakeContents() {
        std::vector<std::pair<std::string, art::Art>> clips;
        // A set, so that a sound used by the app and by several packs is asked for once.
        std::set<std::string> sounds;
        const auto collect = [&](const art::Contents& contents) {
            clips.insert(clips.end(), contents.clips.begin(), contents.clips.end());
            for (const auto& [path, name] : contents.sounds) sounds.insert(name);
        };
        collect(app);
        for (const art::Pack& pack : studio.packs()) collect(pack.contents);

        const Drawings drawings(folders.sources / "drawings", folders.noto);
        // Sized beforehand, so that each parallel step writes to an element of its own and needs
        // no lock.
        std::vector<ClipPlan> plans(clips.size());
        inParallel(clips.size(), [&](std::size_t index) {
            plans[index] = planClip(clips[index].first, clips[index].second, drawings);
        });
        report.clipsBaked = bakeClips(plans, cache);
        // Kept by name alone, so a clip's path should mean the same drawing in the app and in the
        // packs: of two plans with one name, the later digest stays.
        for (const ClipPlan& plan : plans) clipDigests[plan.name] = plan.digest;

        const std::vector<std::string> names(sounds.begin(), sounds.end());
        // The digests come back in the order of the names, so counting along pairs them up again.
        for (std::size_t index = 0; const Digest& digest : soundStudio.bake(names)) {
            soundDigests[names[index++]] = digest;
        }
    }

    // Says which cached file belongs at each path. Clips and sounds must have been through
    // bakeContents(), or at() throws; songs are baked here, on the way.
    Layout layoutOf(const art::Contents& contents) const {
        Layout layout;
        for (const auto& [path, art] : contents.clips) {
            layout[path + std::string(clipExtension)] = cache.file(clipDigests.at(path));
        }
        for (const auto& [path, name] : contents.sounds) {
            layout[path + ".mp3"] = cache.file(soundDigests.at(name));
        }
        for (const auto& [path, song] : contents.songs) {
            layout[path + ".mp3"] = cache.file(bakeSong(song, cache));
        }
        return layout;
    }

    fs::path zipped(const Layout& entries) const {
        std::string listing;
        for (const auto& [path, source] : entries) {
            // The digest is made from the paths and the names of the cached files, without reading
            // their bytes. Layout is a sorted map, so equal contents give an equal listing and the
            // zip is found again.
            listing += path + '\n' + source.filename().string();
        }
        // The word "zip" keeps these digests apart from those of texts. After a change to what
        // zipOf() writes it has to change as well, or packs already in the cache will be used as
        // they are.
        const Digest digest = digestOf({"zip", listing});
        if (!cache.has(digest)) cache.put(digest, zipOf(entries));
        return cache.file(digest);
    }

    void addPacks() {
        pugi::xml_document list;
        pugi::xml_node root = list.append_child("filemanager");
        for (const art::Pack& pack : studio.packs()) {
            // The zip has to exist before its entry is written, because the list states its size.
            const fs::path zip = zipped(layoutOf(pack.contents));
            output[packFolder / (pack.name + ".zip")] = zip;
            pugi::xml_node entry = root.append_child("fileman");
            entry.append_attribute("fileName") = pack.name.c_str();
            entry.append_attribute("size") = fs::file_size(zip);
            entry.append_attribute("downloadName") = pack.title.c_str();
            entry.append_attribute("fileDispName") = pack.title.c_str();
            entry.text() = pack.title.c_str();
        }
        addXml("filemanager.xml", list);
    }

    // Lists the songs of the packs, but not any that the app itself holds. Each SWF element is
    // followed by the LYRICS of the same song as its sibling, so the two belong together by
    // position only.
    void addRhymeData() {
        pugi::xml_document data;
        pugi::xml_node root = data.append_child("RHYMEDATA");
        for (const art::Pack& pack : studio.packs()) {
            for (const auto& [path, song] : pack.contents.songs) {
                pugi::xml_node entry = root.append_child("SWF");
                // The name goes without its folders: the path "a/b" gives "b".
                entry.append_attribute("NAME") = fs::path(path).filename().c_str();
                entry.append_attribute("NUMTIMES") = 1;
                entry.append_attribute("TYPE") = "CONTINUE";
                root.append_child("LYRICS").text() = art::timedLyrics(song).c_str();
            }
        }
        addXml("RhymeData.xml", data);
    }

    void addXml(const std::string& path, const pugi::xml_document& document) {
        std::ostringstream text;
        document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
        addText(path, text.str());
    }

    // Texts go into the cache too, since `output` maps to files, and publish() can then treat them
    // like everything else.
    void addText(const std::string& path, const std::string& text) {
        const Digest digest = digestOf({"text", text});
        if (!cache.has(digest)) cache.put(digest, text);
        output[appFolder / path] = cache.file(digest);
    }

    void publish() {
        const std::vector files(output.begin(), output.end());
        // Atomic, because the parallel steps all count on it.
        std::atomic<std::size_t> written = 0;
        inParallel(files.size(), [&](std::size_t index) {
            const fs::path target = folders.output / files[index].first;
            const std::string bytes = readFile(files[index].second);
            // A file that already has the right bytes is not written again, and does not count as
            // written.
            if (fs::exists(target) && readFile(target) == bytes) return;
            writeFile(target, bytes);
            ++written;
        });
        report.files = files.size();
        report.filesWritten = written;
        removeStrays(appFolder);
        removeStrays(packFolder);
    }

    void removeStrays(const fs::path& folder) const {
        // The iterator below would throw if the folder were missing, as it can be when there are
        // no packs.
        fs::create_directories(folders.output / folder);
        for (const auto& entry : fs::recursive_directory_iterator(folders.output / folder)) {
            // Cuts the path down to the form of the keys, such as "assets/mainbuttons.xml".
            // Folders stay, even when they are left empty.
            const bool wanted = output.contains(entry.path().lexically_relative(folders.output));
            if (!wanted && !entry.is_directory()) fs::remove(entry);
        }
    }

    const art::Studio& studio;
    const Folders& folders;
    // Members are set up in the order they are declared: the cache needs `folders`, and the sound
    // studio needs the cache.
    const Cache cache{folders.cache};
    const SoundStudio soundStudio{folders.sources / "sounds", cache};
    art::Contents app;
    std::map<std::string, Digest> clipDigests, soundDigests;
    Layout output;
    Report report;
};

}  // namespace

Report bakeAll(const art::Studio& studio, const Folders& folders) {
    try {
        return Bake(studio, folders).run();
    } catch (const std::exception&) {
        // Only the two published folders go. The error is then passed on unchanged to the caller.
        fs::remove_all(folders.output / appFolder);
        fs::remove_all(folders.output / packFolder);
        throw;
    }
}

}  // namespace vombu::bake
