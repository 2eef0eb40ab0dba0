/*
 * Turns a skeleton's element tree into skins and animations. readSkinValues gathers one set of
 * placeholder values for each skin, and readSkin builds a full joint list from each set, filling
 * the values into the attributes. Animations are read once, with their targets looked up in the
 * first skin; the joint indices suit the other skins because all are built from the same elements
 * in the same order. named keeps the results, so that views can hold pointers into them.
 */
#include "engine/skeleton/SkeletonData.h"

#include "core/Files.h"
#include "core/Log.h"
#include "engine/layout/Element.h"

#include <algorithm>
#include <map>

namespace spotkick {
namespace {

/// The attributes with each `{name}` replaced by that one of `values`.
Attributes filledIn(const Attributes& attributes, const Attributes& values) {
    Attributes filled(attributes.source());
    for (Attributes::Entry entry : attributes.entries()) {
        for (const Attributes::Entry& value : values.entries()) {
            const std::string tag = "{" + value.key + "}";
            // Resumes after the inserted text, so a value that contains its own tag cannot loop
            // forever. "{side}_arm" with side = "left" becomes "left_arm", and the search goes on
            // at 4. Tags without a value stay as they are, which lets {frame} survive until
            // addSlot fills it.
            for (size_t at = 0; (at = entry.value.find(tag, at)) != std::string::npos; at += value.value.size())
                entry.value.replace(at, tag.size(), value.value);
        }
        filled.set(std::move(entry));
    }
    return filled;
}

// A bone and a slot may share a name, since the tag must match too. Of two joints alike in both,
// the first is found.
std::optional<size_t> findJoint(const Skin& skin, std::string_view tag, std::string_view name) {
    for (size_t i = 0; i < skin.joints.size(); ++i)
        if (skin.joints[i].name == name && tag == (skin.joints[i].isSlot ? "Slot" : "Bone"))
            return i;
    return std::nullopt;
}

void addJoint(const Attributes& attributes, Joint joint, Skin& skin) {
    // Grows together with skin.joints, so one index serves both.
    JointPose& setup = skin.setup.emplace_back();
    attributes.read("position", setup.position);
    attributes.read("rotation", setup.rotation);
    attributes.read("scale", setup.scale);
    attributes.read("opacity", setup.opacity);
    attributes.read("name", joint.name);
    attributes.read("pivot", joint.pivot);
    // Must follow every read of these attributes, which is why addSlot reads its own before it
    // calls addJoint.
    attributes.complainOfUnread();
    skin.joints.push_back(std::move(joint));
}

void addBone(const Element& element, std::optional<size_t> parent, const Attributes& values, Skin& skin) {
    // Taken before addJoint appends, so it is this bone's own index. Children come after it, which
    // keeps each parent earlier than its joints: a root is 0, its first child 1, that child's
    // child 2, the root's second child 3.
    const size_t index = skin.joints.size();
    addJoint(filledIn(element.attributes, values), {.parent = parent}, skin);
    for (const Element& child : element.children)
        addBone(child, index, values, skin);
}

void addSlot(const Element& element, const Attributes& values, Skin& skin) {
    const Attributes attributes = filledIn(element.attributes, values);
    Joint slot{.isSlot = true, .frames = attributes.words("frames")};
    for (const std::string& bone : attributes.words("bone"))
        if (!(slot.parent = findJoint(skin, "Bone", bone)))
            attributes.complain("bone", "one of the skeleton's bones");
    attributes.read("color", slot.color);
    attributes.readChoice("blend", slot.additive, {"normal", "add"});

    std::string image;
    // Marks the attribute as read, since the loop below reads it from filled copies only.
    attributes.read("image", image);
    // Picture i belongs to frame i: "eye_{frame}" with the frames open and shut gives eye_open at
    // 0 and eye_shut at 1. A slot without frames still gets one picture at 0, the default frame of
    // a pose.
    for (const std::string& frame : slot.frames.empty() ? std::vector<std::string>(1) : slot.frames) {
        Attributes frameValue;
        frameValue.set({"frame", frame});
        filledIn(attributes, frameValue).read("image", slot.pictures.emplace_back());
    }
    addJoint(attributes, std::move(slot), skin);
}

Skin readSkin(const Element& root, const Attributes& values) {
    Skin skin;
    values.read("name", skin.name);
    for (const Element& element : root.children)
        if (element.tag == "Bone")
            addBone(element, std::nullopt, values, skin);
    // A second pass, so that a slot finds its bone even when the bone stands later in the file.
    for (const Element& element : root.children)
        if (element.tag == "Slot")
            addSlot(element, values, skin);
    return skin;
}

/// The values of each skin, completed from the first. A file without skins has one with no values.
std::vector<Attributes> readSkinValues(const Element& root) {
    std::vector<Attributes> skins;
    for (const Element& element : root.children) {
        if (element.tag == "Skin") {
            skins.push_back(skins.empty() ? Attributes() : Attributes(skins.front()));
            for (const Attributes::Entry& entry : element.attributes.entries())
                skins.back().set(entry);
        } else if (element.tag != "Bone" && element.tag != "Slot" && element.tag != "Animation") {
            log::error("{}: a skeleton holds no <{}>", element.attributes.source(), element.tag);
        }
    }
    // At least one set means at least one skin, which the calls to skins.front() need.
    return skins.empty() ? std::vector<Attributes>(1) : skins;
}

} // namespace

SkeletonData SkeletonData::read(const std::string& file) {
    // A file that cannot be read acts as an empty root: one skin without joints, and no
    // animations.
    const Element root = readElements(file).value_or(Element{});
    SkeletonData data;
    for (const Attributes& values : readSkinValues(root))
        data.skins.push_back(readSkin(root, values));

    // Taken once the vector has its final size, as growth would leave the reference dangling.
    const Skin& skin = data.skins.front();
    data.animations = readAnimations(root, [&skin](const std::string& tag, const std::string& name) {
        const auto joint = findJoint(skin, tag, name);
        return joint ? std::optional(AnimationTarget{*joint, "frame", skin.joints[*joint].frames}) : std::nullopt;
    });
    return data;
}

const SkeletonData& SkeletonData::named(const std::string& path) {
    // A map leaves its elements in place when others are added, so references handed out earlier
    // stay valid.
    static std::map<std::string, SkeletonData> loaded;
    if (!loaded.contains(path))
        loaded[path] = read(assetPath("skeleton/" + path + ".xml"));
    return loaded[path];
}

} // namespace spotkick
