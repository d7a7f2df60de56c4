/*
 * Builds one SVG document from a drawing's file and the files it uses, and measures it. get()
 * looks a name and its parameters up among the drawings already read, and otherwise has a new
 * Assembly build it. There parse() fills in and reads a file, takeFile() copies it into defs as a
 * group with an id prefix of its own, and the "@" links in it go back through take(). build() then
 * shows the first group and saves the whole, so an Assembly serves one drawing.
 */
#include "bake/art/Drawings.hpp"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

using art::DrawingName;
using art::Parameters;

constexpr int maxUseDepth = 12;

// The first parameter of a name holds; without any, what follows "=" in the braces.
std::string filledIn(std::string text, const DrawingName& drawing) {
    for (std::size_t open = 0; (open = text.find("{{", open)) != std::string::npos;) {
        // Without a parameter named hue, {{hue=20}} becomes 20; a slot without "=" has nothing to
        // fall back on.
        const std::string slot = text.substr(open + 2, text.find("}}", open) - open - 2);
        const std::size_t equals = slot.find('=');
        const std::string key = slot.substr(0, equals);
        const auto found =
            std::ranges::find(drawing.parameters, key, &Parameters::value_type::first);
        const bool given = found != drawing.parameters.end();
        if (!given && equals == std::string::npos) {
            throw BakeError(drawing.name, "it needs a value for {{" + key.substr(0, 40) + "}}");
        }
        const std::string value = given ? found->second : slot.substr(equals + 1);
        text.replace(open, slot.size() + 4, value);
        // Goes on behind the value, so braces inside a value are not filled in again.
        open += value.size();
    }
    return text;
}

template <class Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

// Keeps the ids of one drawing apart from those of the drawings around it.
void prefixIds(pugi::xml_node svg, const std::string& prefix) {
    // The ids are gathered before a reference is changed, as one may point further down. A
    // reference to an id that is not among them, such as one in the shared defs, stays as it is.
    std::set<std::string> ids;
    forEachElement(svg, [&](pugi::xml_node element) {
        if (pugi::xml_attribute id = element.attribute("id")) {
            ids.insert(id.value());
            id = (prefix + id.value()).c_str();
        }
    });
    forEachElement(svg, [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string value = attribute.value();
            const bool link = std::string_view(attribute.name()).ends_with("href");
            if (link && value.starts_with('@')) continue;  // an id of another drawing
            const std::string_view opening = link ? "#" : "url(#";
            // One attribute can hold several references. With the prefix d2-, url(#a) becomes
            // url(#d2-a).
            for (std::size_t at = 0; (at = value.find(opening, at)) != std::string::npos;) {
                at += opening.size();
                if (!ids.contains(value.substr(at, value.find(')', at) - at))) continue;
                attribute = value.insert(at, prefix).c_str();
            }
        }
    });
}

template <std::size_t count>
std::optional<std::array<double, count>> numbers(pugi::xml_attribute attribute) {
    std::istringstream in(attribute.value());
    std::array<double, count> values;
    // A missing attribute reads as empty text and fails like too few numbers; further numbers are
    // ignored.
    for (double& value : values) in >> value;
    return in ? std::optional(values) : std::nullopt;
}

std::optional<Rect> rectIn(pugi::xml_attribute attribute) {
    const auto values = numbers<4>(attribute);
    if (!values) return std::nullopt;
    return Rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

// The data-* attributes of a <use> give the used drawing parameters, ahead of its user's.
Parameters parametersFor(pugi::xml_node use, const DrawingName& user) {
    Parameters parameters;
    if (const std::string name = use.attribute("data-hue").value(); !name.empty()) {
        const auto* hue = std::ranges::find(art::hues, name, &art::Hue::name);
        if (hue == art::hues.end()) throw BakeError(user.name, "there is no hue '" + name + "'");
        parameters = art::parametersOf(*hue);
    }
    // data-hue comes by here too, as a parameter named hue, but behind those of parametersOf(),
    // and the first of a name holds.
    for (const pugi::xml_attribute attribute : use.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-")) parameters.emplace_back(name.substr(5), attribute.value());
    }
    parameters.insert(parameters.end(), user.parameters.begin(), user.parameters.end());
    return parameters;
}

}  // namespace

// One SVG document that holds a drawing and, once each, all it takes in by <use href="@name">.
class Drawings::Assembly {
public:
    explicit Assembly(const Drawings& folders) : folders(folders) {
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        svg.append_attribute("font-family") = "Andika";
        svg.append_attribute("font-weight") = "bold";
        // These keep their ids without a prefix, so that drawings can refer to them. They come in
        // as a defs element, not a g, which build() relies on.
        defs.append_copy(parse({"shared"}).document_element().child("defs"));
    }

    Drawing build(const DrawingName& name) {
        const pugi::xml_node shown = take(name, 0);
        // The first g is the file of this drawing, since takeFile() appends a group before it
        // follows its links. If the name has a "#", a part is shown, but the viewBox is still that
        // of the file.
        const pugi::xml_attribute viewBox = defs.child("g").attribute("viewBox");
        const auto view = rectIn(viewBox);
        if (!view || view->empty()) throw BakeError(name.name, "it needs a viewBox");
        svg.append_copy(viewBox);
        // Lets the drawing fill the size it is painted at, without margins to keep its
        // proportions.
        svg.append_attribute("preserveAspectRatio") = "none";
        svg.append_child("use").append_attribute("href") = linkTo(shown).c_str();

        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        const auto [x, y] =
            numbers<2>(shown.attribute("data-pivot")).value_or(std::array{0.0, 0.0});
        // Measured from the pivot: with a pivot of 30 40, a box of 0 0 100 100 starts at -30 -40.
        const Rect box = rectIn(shown.attribute("data-box")).value_or(*view);
        return {name.name, text.str(), digestOf({text.view()}),
                *view,     {x, y},     Matrix::translation({-x, -y})(box)};
    }

private:
    static std::string linkTo(pugi::xml_node element) {
        return "#" + std::string(element.attribute("id").value());
    }

    pugi::xml_document parse(const DrawingName& drawing) const {
        const std::string& name = drawing.name;
        const fs::path file = name.starts_with("noto/")
                                  ? folders.notoFolder / (name.substr(5) + ".svg")
                                  : folders.ownFolder / (name + ".svg");
        if (!fs::exists(file)) throw BakeError(name, "there is no such drawing");
        pugi::xml_document parsed;
        // Slots are filled in the raw text, before it is parsed, so a value can stand for a piece
        // of markup.
        const auto result = parsed.load_string(filledIn(readFile(file), drawing).c_str());
        if (!result) {
            throw BakeError(name,
                            result.description() + (" at byte " + std::to_string(result.offset)));
        }
        return parsed;
    }

    // The element that shows the drawing, or the part of it that follows a "#".
    pugi::xml_node take(const DrawingName& name, int depth) {
        const std::size_t hash = name.name.find('#');
        const pugi::xml_node whole = takeFile({name.name.substr(0, hash), name.parameters}, depth);
        if (hash == std::string::npos) return whole;
        // The group's id is its prefix, so "eye" in the group d3- is found as d3-eye.
        const std::string id = whole.attribute("id").value() + name.name.substr(hash + 1);
        const pugi::xml_node part = whole.find_node(
            [&](pugi::xml_node node) { return id == node.attribute("id").value(); });
        if (!part) throw BakeError(name.name, "the drawing has no element with that id");
        return part;
    }

    pugi::xml_node takeFile(const DrawingName& name, int depth) {
        if (const auto found = taken.find(name); found != taken.end()) return found->second;
        // A file enters taken only when its links are done, so a circle is not found there but
        // ends here, beyond 12 levels of use.
        if (depth > maxUseDepth) throw BakeError(name.name, "it uses itself");

        const std::string prefix = "d" + std::to_string(++filesTaken) + "-";
        pugi::xml_node group = defs.append_copy(parse(name).document_element());
        group.set_name("g");
        // The root's own id goes before prefixIds() runs, and the new one is set after it, or that
        // would get the prefix twice.
        group.remove_attribute("id");
        prefixIds(group, prefix);
        group.append_attribute("id") = prefix.c_str();
        // Used files are appended to defs beside this group, so the walk over it is not disturbed.
        // A link such as "@eye" becomes the id of the group taken for it, such as #d3-.
        forEachElement(group, [&](pugi::xml_node element) {
            pugi::xml_attribute link = element.attribute("href");
            if (link.value()[0] != '@') return;
            try {
                link = linkTo(take({link.value() + 1, parametersFor(element, name)}, depth + 1))
                           .c_str();
            } catch (const BakeError& error) {
                throw BakeError(name.name, error.what());
            }
        });
        return taken[name] = group;
    }

    const Drawings& folders;
    // The order of these three matters: svg is made from document, and defs from svg.
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    pugi::xml_node defs = svg.append_child("defs");
    std::map<DrawingName, pugi::xml_node> taken;
    int filesTaken = 0;
};

Drawings::Drawings(fs::path ownFolder, fs::path notoFolder)
    : ownFolder(std::move(ownFolder)), notoFolder(std::move(notoFolder)) {}

std::shared_ptr<const Drawing> Drawings::get(const DrawingName& name) const {
    // The lock is let go before building, so drawings can be built side by side.
    if (const std::lock_guard lock(mutex); read.contains(name)) return read.at(name);
    auto drawing = std::make_shared<const Drawing>(Assembly(*this).build(name));
    const std::lock_guard lock(mutex);
    // If another thread was faster, its drawing is kept and this one dropped, so callers share
    // one.
    return read.try_emplace(name, std::move(drawing)).first->second;
}

}  // namespace vombu::bake
