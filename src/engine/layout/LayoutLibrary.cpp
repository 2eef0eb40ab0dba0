/*
 * Turns layout files into trees in which styles and pieces are already filled in, and keeps the
 * results by path. Styles are read when the library is made, pieces when a tag first names them.
 * An element is expanded from the inside out: its own styles, its children, then the piece it
 * names, whose body is expanded in turn.
 */
#include "engine/layout/LayoutLibrary.h"

#include "core/Log.h"

#include <algorithm>
#include <filesystem>

namespace spotkick {
namespace fs = std::filesystem;
namespace {

// A folder that is missing gives no files rather than an exception. Sorting makes the order the
// same on every machine, which matters because the first of two equal names wins and a style can
// build only on earlier ones.
std::vector<fs::path> xmlFilesBelow(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// Puts the arguments in place of their "{name}", and drops the elements whose `if` comes out empty or false.
void substitute(Element& element, const Attributes& arguments) {
    // Loops over a copy, since set() changes the list.
    for (Attributes::Entry entry : std::vector(element.attributes.entries())) {
        for (const Attributes::Entry& argument : arguments.entries()) {
            const std::string mark = "{" + argument.key + "}";
            // Continues behind the inserted text, so an argument that contains its own mark cannot
            // loop forever. Marks of later arguments inside it are still replaced.
            for (size_t at = 0; (at = entry.value.find(mark, at)) != mark.npos; at += argument.value.size()) {
                entry.value.replace(at, mark.size(), argument.value);
                // A complaint about the value then points to where the argument was written.
                entry.source = argument.source;
            }
        }
        element.attributes.set(std::move(entry));
    }
    for (Element& child : element.children)
        substitute(child, arguments);
    // Runs after the children are substituted, so conditions already hold their arguments. Taking
    // "if" out also keeps it from being reported as unread later.
    std::erase_if(element.children, [](Element& child) {
        const Attributes::Entry condition = child.attributes.take("if");
        return !condition.key.empty() && (condition.value.empty() || condition.value == "false");
    });
}

/// Replaces the first <Slot/> by `content`.
bool fillSlot(Element& element, const std::vector<Element>& content) {
    // Direct children are searched before deeper ones. The content goes where the slot was, and
    // false tells the caller that there is no slot.
    auto& children = element.children;
    if (const auto slot = std::ranges::find(children, "Slot", &Element::tag); slot != children.end()) {
        children.insert(children.erase(slot), content.begin(), content.end());
        return true;
    }
    return std::ranges::any_of(children, [&](Element& child) { return fillSlot(child, content); });
}

/// Lays `over` on `base`. Classes add up; any other setting is replaced.
void merge(Attributes& base, const Attributes& over) {
    for (Attributes::Entry entry : over.entries()) {
        // "A" below "B" gives "A B". The leading blank that remains when the base has no class
        // vanishes when the words are split.
        if (entry.key == "class")
            entry.value = base.take("class").value + " " + entry.value;
        base.set(std::move(entry));
    }
}

} // namespace

LayoutLibrary::LayoutLibrary(std::string root) : folder(std::move(root)) {
    for (const fs::path& file : xmlFilesBelow(folder + "view/piece"))
        if (!pieceFiles.emplace(file.stem(), file).second)
            log::error("{}: another piece has this name", file.string());
    for (const fs::path& file : xmlFilesBelow(folder + "view/style")) {
        // A file that cannot be read counts as one without styles.
        for (Element& style : readElements(file).value_or(Element{}).children) {
            const std::string name = style.attributes.take("name").value;
            // The name was taken out first, so that elements do not inherit it as their node's
            // name. Styles that this one names are merged in now and must have been loaded before
            // it.
            applyStyles(style.attributes);
            if (!styles.emplace(name, style.attributes).second)
                log::error("{}: another style is named \"{}\"", style.attributes.source(), name);
        }
    }
}

std::shared_ptr<const Element> LayoutLibrary::get(const std::string& path) {
    if (const auto known = layouts.find(path); known != layouts.end())
        return known->second;
    const std::string file = folder + path + ".xml";
    std::optional<Element> root = readElements(file);
    // The empty node is not stored, so the next call tries the file again.
    if (!root)
        return std::make_shared<Element>(Element{"Node", Attributes(file)});
    // A piece opened as a layout becomes a use of itself with its default arguments:
    // "view/piece/Button" turns into an element with the tag "Button".
    if (root->tag == "Piece")
        root = Element{fs::path(path).filename(), Attributes(root->attributes.source())};
    return layouts[path] = std::make_shared<Element>(expand(std::move(*root), {}));
}

// `openPieces` holds the pieces whose bodies enclose this element. It is copied for each child, so
// siblings may use the same piece while a piece cannot expand inside itself without end.
Element LayoutLibrary::expand(Element element, std::vector<std::string> openPieces) {
    applyStyles(element.attributes);
    for (Element& child : element.children)
        child = expand(std::move(child), openPieces);
    // Inside a piece, its own name means the component of that name.
    const Element* piece = std::ranges::count(openPieces, element.tag) > 0 ? nullptr : findPiece(element.tag);
    return piece ? usePiece(*piece, std::move(element), std::move(openPieces)) : element;
}

// The attributes of the piece are its parameters with their defaults. If it has label="OK" and is
// used with label="Go" at="0 5", then "Go" replaces "{label}" in the body, while "at" is no
// parameter and becomes a setting of the body's root.
Element LayoutLibrary::usePiece(const Element& piece, Element use, std::vector<std::string> openPieces) {
    Attributes arguments = piece.attributes;
    for (const Attributes::Entry& parameter : piece.attributes.entries())
        if (Attributes::Entry given = use.attributes.take(parameter.key); !given.key.empty())
            arguments.set(std::move(given));

    Element body = piece.children.front();
    substitute(body, arguments);
    // The body's styles must be resolved before the merge, so that settings given at the use win
    // over them.
    applyStyles(body.attributes);
    Attributes settings(use.attributes.source());
    merge(settings, body.attributes);
    merge(settings, use.attributes);
    body.attributes = std::move(settings);

    openPieces.push_back(use.tag);
    body = expand(std::move(body), std::move(openPieces));
    // The children of the use are already expanded, so they join only after the body's expansion;
    // earlier, they would be expanded again with this piece counted as open. Without a slot they
    // go last.
    if (!fillSlot(body, use.children))
        body.children.insert(body.children.end(), use.children.begin(), use.children.end());
    return body;
}

// Later styles win over earlier ones, and the element's own settings win over all of them. Since
// "style" is taken out, a second call changes nothing.
void LayoutLibrary::applyStyles(Attributes& attributes) const {
    const Attributes::Entry names = attributes.take("style");
    Attributes styled(attributes.source());
    for (const std::string& name : splitWords(names.value)) {
        if (const auto style = styles.find(name); style != styles.end())
            merge(styled, style->second);
        else
            log::error("{}: unknown style \"{}\"", names.source, name);
    }
    merge(styled, attributes);
    attributes = std::move(styled);
}

const Element* LayoutLibrary::findPiece(const std::string& tag) {
    const auto file = pieceFiles.find(tag);
    if (file == pieceFiles.end())
        return nullptr;
    // The entry is made even if reading fails, so a broken piece is read and logged once and then
    // counts as unknown. References into a map survive insertions, so a piece in use stays valid
    // while others are loaded.
    auto [entry, isNew] = pieces.try_emplace(tag);
    std::optional<Element>& piece = entry->second;
    if (isNew && (piece = readElements(file->second)) && (piece->tag != "Piece" || piece->children.size() != 1)) {
        log::error("{}: a piece is a <Piece> around one element", piece->attributes.source());
        piece.reset();
    }
    return piece ? &*piece : nullptr;
}

} // namespace spotkick
