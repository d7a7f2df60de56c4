/*
 * Turns the menu's XML into bands and items, or throws a LoadError. MenuFile::parse finds the
 * section's first category and hands its subpanels to readBand, which appends the band and its
 * buttons to the one MenuFile. The converters signal bad text with an empty optional, and valueOf
 * turns that into an error that names the element and the attribute. The items' references to
 * bands are checked last, when the number of bands is known.
 */
#include "shell/menu/MenuFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "runtime/Errors.hpp"

namespace vombu::shell {
namespace {

using Element = pugi::xml_node;

// None unless the whole text is a number, and not a negative one.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    // from_chars stops at the first character that does not fit, so "12px" leaves a rest and is
    // refused, as is empty text. For a double it also accepts "inf" and "nan", which isfinite
    // turns away.
    Number number{};
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = failure == std::errc() && stop == text.data() + text.size();
    return whole && number >= 0 && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// What comes before and after the first `separator`.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
    // Without a separator the whole text is the first part and the second is empty, which toNumber
    // refuses.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

// "0.15", or a product: "0.3*0.5".
std::optional<double> toFactor(std::string_view text) {
    if (text.find('*') == std::string_view::npos) return toNumber<double>(text);
    // Split once: in "0.3*0.5*2" the right side is "0.5*2", which is not a number, so the result
    // is none.
    const auto [left, right] = split(text, '*');
    const auto first = toNumber<double>(left), second = toNumber<double>(right);
    return first && second ? std::optional(*first * *second) : std::nullopt;
}

std::optional<ScaleValue> toScaleValue(std::string_view text) {
    const auto [operation, factorText] = split(text, '-');
    const auto factor = toFactor(factorText);
    if (!factor) return std::nullopt;
    if (operation == "scalingwidth") return ScaleValue{&Screen::scalingwidth, *factor};
    if (operation == "scalingheight") return ScaleValue{&Screen::scalingheight, *factor};
    return std::nullopt;
}

// "1-LoadGames". Only the scenes that open an item will do.
std::optional<Scene> toScene(std::string_view text) {
    const auto [frame, name] = split(text, '-');
    // An unreadable frame gives an empty optional, which equals no scene's number.
    for (const Scene& scene : {scenes::game, scenes::rhyme}) {
        if (name == scene.name && toNumber<int>(frame) == scene.frame) return scene;
    }
    return std::nullopt;
}

std::string textOf(const Element& element, const char* attribute) {
    // pugixml gives an empty string for a missing attribute, so missing and empty look the same
    // from here on.
    return element.attribute(attribute).value();
}

template <class Convert>
auto valueOf(const Element& element, const char* attribute, Convert convert) {
    const std::string text = textOf(element, attribute);
    if (const auto value = convert(text)) return *value;
    throw LoadError("a " + std::string(element.name()) + " cannot have " + attribute + "=\"" +
                    text + '"');
}

Element childOf(const Element& parent, const std::string& name) {
    if (const Element child = parent.child(name.c_str())) return child;
    throw LoadError("it has no " + name + " element");
}

MenuItem readItem(const Element& button) {
    // The row is read as 16 bits so that row + 1, in readBand, cannot overflow.
    MenuItem item{.openfile = textOf(button, "openfile"),
                  .transition = textOf(button, "transition"),
                  .downloadname = textOf(button, "downloadname"),
                  .nooffiles = textOf(button, "nooffiles"),
                  .inappunlockswf = textOf(button, "inappunlockswf"),
                  .thumbnail = button.text().get(),
                  .scale = valueOf(button, "scale", toScaleValue),
                  .belowlogo = valueOf(button, "belowlogo", toNumber<std::size_t>),
                  .row = valueOf(button, "row", toNumber<std::uint16_t>),
                  .column = valueOf(button, "column", toNumber<double>)};
    // A picture that opens nothing needs no gotoscene and keeps the default one.
    if (!item.clickDisabled()) item.gotoscene = valueOf(button, "gotoscene", toScene);
    return item;
}

void readBand(const Element& subpanel, MenuFile& into) {
    Band band{.background = textOf(subpanel, "background"),
              .bgscale = valueOf(subpanel, "bgscale", toScaleValue),
              .logo = textOf(subpanel, "logo")};
    if (!band.logo.empty()) band.logoscale = valueOf(subpanel, "logoscale", toScaleValue);
    for (const Element& button : subpanel.children("button")) {
        const MenuItem& item = into.items.emplace_back(readItem(button));
        // Rows count from 0, so buttons in rows 0, 0 and 2 make 3 rows. A subpanel without buttons
        // keeps the default of 1.
        band.rows = std::max(band.rows, item.row + 1);
    }
    into.bands.push_back(std::move(band));
}

}  // namespace

MenuFile MenuFile::parse(std::string_view xml, std::string_view sectionName) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(xml.substr(0, parsed.offset), '\n');
        throw LoadError("line " + std::to_string(line) + ": " + parsed.description());
    }
    // These handles point into the document, which dies with this call; the file keeps copies of
    // their text.
    const Element section =
        childOf(childOf(document, "MAINBUTTONS"), "Section" + std::string(sectionName));
    const Element category = childOf(section, "category");

    MenuFile file{.btnswf = textOf(category, "btnswf")};
    for (const Element& subpanel : category.children("subpanel")) readBand(subpanel, file);
    for (const MenuItem& item : file.items) {
        // MenuPage uses belowlogo as an index without checking it. With two bands, 0 and 1 pass
        // and 2 throws.
        if (item.belowlogo < file.bands.size()) continue;
        throw LoadError(item.openfile + " is below a logo that is not there");
    }
    return file;
}

}  // namespace vombu::shell
