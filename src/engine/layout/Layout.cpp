/*
 * Turns the expanded elements of a LayoutLibrary into nodes with components. Each element first
 * sets up its node, then attaches and configures its components, then has its unread settings
 * reported, and only then builds its children. The root is woken once the whole tree stands.
 */
#include "engine/layout/Layout.h"

#include "core/Files.h"
#include "core/Log.h"
#include "engine/layout/LayoutLibrary.h"

namespace spotkick {
namespace {

/// `size` has a word for each axis, or one for both: a number, "auto", or "*" for the parent's size less `margin`.
void readPlacement(Node& node, const Attributes& attributes) {
    Placement place;
    attributes.readPoint("anchor", place.anchorMin);
    // The pivot follows the anchor unless it is set itself, so this must come between the two
    // reads: "top-right" alone pins the node's own top right corner to the parent's.
    place.anchorMax = place.pivot = place.anchorMin;
    attributes.readPoint("pivot", place.pivot);
    attributes.read("at", place.anchoredPosition);
    attributes.read("scale", place.scale);
    attributes.read("rotation", place.rotation);

    Margins margin;
    attributes.read("margin", margin);
    const std::vector<std::string> size = attributes.words("size");
    // With a single word front and back are the same, so it serves both axes. Without any, size
    // and autoSize keep their defaults.
    for (int axis = 0; axis < 2 && !size.empty(); ++axis) {
        const std::string& word = axis == 0 ? size.front() : size.back();
        node.autoSize[axis] = word == "auto";
        if (word == "*") {
            place.anchorMin[axis] = 0;
            place.anchorMax[axis] = 1;
            place.sizeDelta[axis] = -margin.total()[axis];
            // Shifts the pivot so that each side keeps its own margin. With left 10, right 30 and
            // pivot 0.5 the width shrinks by 40 and the shift is 10 - 40 * 0.5 = -10, which leaves
            // 10 on the left and 30 on the right.
            place.anchoredPosition[axis] += margin.lowerLeft()[axis] - margin.total()[axis] * place.pivot[axis];
        } else if (const auto length = parseNumber(word)) {
            place.sizeDelta[axis] = *length;
        } else if (word != "auto") {
            attributes.complain("size", "numbers, auto or *");
        }
    }
    node.setPlacement(place);
}

// A "name" setting replaces the name that the node was created with, which for a root comes from
// its file.
void readNode(Node& node, const Attributes& attributes) {
    attributes.read("name", node.name);
    attributes.read("opacity", node.opacity);
    attributes.read("grey", node.grey);
    attributes.read("clips", node.clips);
    attributes.read("catchesTouches", node.catchesTouches);
    attributes.read("touchMargin", node.touchMargin);
    attributes.read("touchable", node.touchable);
    attributes.read("floating", node.floating);
    readPlacement(node, attributes);

    bool active = true;
    attributes.read("active", active);
    node.setActive(active);
}

} // namespace

/// Turns elements into nodes and components.
class LayoutBuilder {
public:
    static Node& load(const std::shared_ptr<const Element>& layout, Node& parent, std::string name) {
        Node& root = parent.addChild(std::move(name));
        build(root, layout);
        root.wake();
        return root;
    }

private:
    // Builds one element and, by recursion, those below it.
    static void build(Node& node, const std::shared_ptr<const Element>& element) {
        const Attributes& attributes = element->attributes;
        readNode(node, attributes);

        std::vector<std::string> classes = attributes.words("class");
        // The tag acts as the first class, so its component is attached and configured before
        // those of "class". "Node" stands for no component.
        if (element->tag != "Node")
            classes.insert(classes.begin(), element->tag);
        for (const std::string& name : classes) {
            const ComponentFactory factory = ComponentType::named(name);
            if (!factory) {
                // A tag that is neither a piece nor a component ends up here too. The node stays,
                // with its other components and its children.
                log::error("{}: no component or piece is named \"{}\"", attributes.source(), name);
                continue;
            }
            Component& component = node.attach(factory());
            component.factory = factory;
            component.settings = {element, &attributes};
            component.configure(attributes);
        }
        // The node and all its components read from the same settings, so this can only run after
        // the last of them is configured.
        attributes.complainOfUnread();

        // The pointer passed on refers to the child but shares ownership of the whole tree, so
        // nothing is copied and the tree lives as long as any part is held.
        for (const Element& child : element->children)
            build(node.addChild(), {element, &child});
    }
};

Node& loadLayout(LayoutLibrary& library, const std::string& path, Node& parent) {
    // "view/popup/Alert" gives "Alert". Without a slash rfind gives npos, which plus 1 wraps to 0
    // and takes the whole path.
    return LayoutBuilder::load(library.get(path), parent, path.substr(path.rfind('/') + 1));
}

Node& loadLayout(const std::string& path, Node& parent) {
    // Made at the first call and kept, so all callers of this overload share one cache of layouts.
    static LayoutLibrary library(assetPath(""));
    return loadLayout(library, path, parent);
}

void reportWrongLayoutClass(const std::string& path) {
    log::error("assets/{}.xml:1: the root lacks the class that the code needs", path);
}

} // namespace spotkick
