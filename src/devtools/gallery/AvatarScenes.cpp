/*
 * Opens sheets that show the avatar skeleton in all its skins and all its animations. The openers
 * read the skeleton's data and let fillCells make one cell per entry, dressing the figures in it
 * through a shared helper.
 */
#include "devtools/gallery/Sheet.h"
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Text.h"

#include <fmt/core.h>

namespace spotkick::devtools {
namespace {

void wear(const Node& cell, const Skin& skin) {
    for (SkeletonView* view : cell.getAll<SkeletonView>())
        view->setSkin(skin.name);
}

void openEverySkin(const std::string& sheet) {
    const auto& skins = SkeletonData::named("avatar").skins;
    fillCells(openSheet(sheet), skins.size(), [&](Node& cell, size_t i) {
        wear(cell, skins[i]);
        // Picture folders count from 1 and the file is named by the node, so in cell 0 a node
        // "hat" gets avatar/1/hat.
        for (Image* head : cell.getAll<Image>())
            head->setPicture(fmt::format("avatar/{}/{}", i + 1, head->node().name));
    });
}

void openEveryAnimation() {
    const SkeletonData& data = SkeletonData::named("avatar");
    fillCells(openSheet("AvatarAnimations"), data.animations.size(), [&](Node& cell, size_t i) {
        // Skins take turns: with 3 of them, animation 4 wears skin 1. At least one skin must
        // exist.
        wear(cell, data.skins[i % data.skins.size()]);
        cell.find("figure")->get<SkeletonView>()->state.setAnimation(0, data.animations[i].name, Playback::Loop);
        cell.find("label")->get<Text>()->setText(data.animations[i].name);
    });
}

const Scene avatars{"Avatars", [] { openEverySkin("Avatars"); }};
const Scene matchAvatars{"MatchAvatars", [] { openEverySkin("MatchAvatars"); }};
const Scene animations{"AvatarAnimations", openEveryAnimation, 0.9f};
const Scene transition{"Transition", [] { openSheet("Transition"); }, 0.6f};

} // namespace
} // namespace spotkick::devtools
