/*
 * Opens sheets of pictures and of bag skeletons. Most scenes share one opener that gathers
 * pictures by path prefix, then has fillCells make a labelled cell for each; the bags get an
 * opener of their own, and two scenes just load a layout as it stands.
 */
#include "devtools/gallery/Sheet.h"
#include "engine/draw/Image.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace spotkick::devtools {
namespace {

/// Shows every picture whose path begins with one of the prefixes, over the last part of that path.
void openPictures(const std::string& sheet, std::initializer_list<std::string_view> prefixes) {
    std::vector<PictureRef> pictures;
    // Each family is sorted on its own and then appended, so the groups keep the order of the
    // prefixes, and a picture that matches two prefixes appears twice.
    for (const std::string_view prefix : prefixes) {
        auto family = picturesUnder(prefix);
        // Shorter first, so that 2 comes before 10.
        std::ranges::stable_sort(family, {}, [](const PictureRef& member) { return member->path.size(); });
        pictures.insert(pictures.end(), family.begin(), family.end());
    }
    fillCells(openSheet(sheet), pictures.size(), [&](Node& cell, size_t i) {
        const std::string& path = pictures[i]->path;
        cell.find("picture")->get<Image>()->setPicture(pictures[i]);
        // "club/logo/10" is labelled "10". Without a slash rfind gives npos, which wraps to 0 when
        // 1 is added, so the whole path is shown.
        cell.find("label")->get<Text>()->setText(path.substr(path.rfind('/') + 1));
    });
}

void openBags() {
    const SkeletonData& data = SkeletonData::named("bag");
    fillCells(openSheet("Bags"), data.skins.size(), [&](Node& cell, size_t i) {
        // There is one cell per skin and the animations repeat: with 2 of them, skin 3 plays
        // animation 1. The label names the animation, not the skin.
        const std::string& animation = data.animations[i % data.animations.size()].name;
        SkeletonView& bag = *cell.find("bag")->get<SkeletonView>();
        bag.setSkin(data.skins[i].name);
        bag.state.setAnimation(0, animation, Playback::Loop);
        cell.find("label")->get<Text>()->setText(animation);
    });
}

const Scene icons{"Icons", [] { openPictures("Pictures", {"icon/", "resource/"}); }};
const Scene treasures{"Treasures", [] { openPictures("Pictures", {"chest/", "gold/", "diamond/"}); }};
const Scene cards{"Cards", [] { openPictures("Pictures", {"powerup/", "cardback/", "skillbg/"}); }};
const Scene logos{"Logos", [] { openPictures("Pictures", {"club/logo/", "profilelogo/", "logo"}); }};
const Scene emoji{"Emoji", [] { openPictures("Pictures", {"emoji/", "crowd/"}); }};
const Scene stadiums{"Stadiums", [] { openPictures("Stadiums", {"stad/2"}); }};
const Scene pitch{"PitchPictures", [] { openSheet("PitchPictures"); }};
const Scene bags{"Bags", openBags, 0.7f};
const Scene landing{"BagLanding", [] { openSheet("BagLanding"); }, 0.75f};

} // namespace
} // namespace spotkick::devtools
