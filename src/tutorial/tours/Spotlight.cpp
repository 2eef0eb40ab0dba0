/*
 * Lights a control by laying a copy of it over a shade, with a coach, a glow and a button that
 * takes the tap. `show` resets the layer, blocks touches and starts a routine, which waits for the
 * control to fade in, places the coach, reports the space taken and finally accepts a tap.
 * Meanwhile `update` moves the copy along with the control, which it finds through `focus`, and
 * reports when it is gone.
 */
#include "tutorial/tours/Spotlight.h"

#include "engine/draw/Image.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UiRoot.h"

namespace spotkick::tutorial {
namespace {

constexpr float kDimAlpha = 0.7f;
constexpr float kDimDelay = 0.2f;
constexpr float kDimSeconds = 0.3f;
constexpr float kFirstSpeakDelay = 2;
constexpr float kSpeakDelay = 0.4f;
constexpr float kGlowMargin = 25;
constexpr float kLongestFadeIn = 2;

// Looks at the ancestors only, so a control that is itself translucent does not hold the tour up.
bool isFadingIn(const Node& control) {
    const Node* parent = control.parent();
    return parent && (parent->opacity < 1 || isFadingIn(*parent));
}

void cover(Node& node, const Rect& area) {
    node.setSize(area.size());
    node.setGlobalPosition(area.centre());
}

/// What the player reads behind the tour: the popup on top, or else the screen, and what lies over both.
std::vector<Rect> textsBehind(const Node& tour) {
    const view::UiRoot& ui = view::UiRoot::instance();
    const Node& front = ui.popups.empty() ? *ui.screenContainer : ui.popups.back()->node();
    // The overlay container also holds the tour, whose own texts are left out so that the coach
    // need not avoid his own words.
    std::vector<Rect> texts;
    for (const Node* layer :
         std::initializer_list<const Node*>{&front, ui.popoverContainer.get(), ui.overlayContainer.get()})
        for (const Rect& text : readableTexts(*layer, &tour))
            texts.push_back(text);
    // A popup's pictures, such as a player's crest, are what it shows; a screen's are mostly scenery.
    if (!ui.popups.empty())
        for (const Image* image : front.getAll<Image>())
            if (isReadable(image->node()) && isIcon(*image))
                texts.push_back(image->node().globalRect());
    return texts;
}

} // namespace

SPOTKICK_COMPONENT(Spotlight);

void Spotlight::show(Focus what, Entrance entrance, std::function<void()> onTap) {
    // This must come before `blockTouches`, since it also lifts the touch block.
    clear();
    blockTouches();
    focus = std::move(what);
    run(lightUp(entrance, std::move(onTap)));
}

Routine Spotlight::lightUp(Entrance entrance, std::function<void()> onTap) {
    const double deadline = stage().time() + kLongestFadeIn;
    co_await endOfFrame();
    // The control is looked up again each frame, as it may be rebuilt or vanish meanwhile. After
    // two seconds of stage time the wait ends, even if an ancestor is still translucent.
    while (focus.control() && isFadingIn(*focus.control()) && stage().time() < deadline)
        co_await nextFrame();
    const Node* control = focus.control();
    if (!control || !control->activeInHierarchy()) {
        onControlLost.emit();
        co_return;
    }

    // `follow` needs the copy, and `update` does nothing until it is there.
    copy = control->cloneLook(*copyHolder);
    glow->setActive(true);
    arrow->setActive(focus.arrowRotation.has_value());
    arrow->setRotation(focus.arrowRotation.value_or(0));
    follow(*control);

    const bool comesIn = entrance == Entrance::CoachComesIn;
    guide->setActive(true);
    if (comesIn)
        guide->showIntroAnim();
    guide->show(focus.guideLocation, focus.speakKey, comesIn ? kFirstSpeakDelay : kSpeakDelay);
    Rect taken = glow->globalRect();
    if (focus.arrowRotation) {
        // The arrow node is stretched over the same area as the glow, so its child is measured to
        // learn where the pointer really lies.
        const Rect pointer = arrow->child(0).globalRect();
        taken = taken.including(pointer.min).including(pointer.max);
    }
    guide->keepClearOf(taken);
    // What a step is about stays in sight with its controls; otherwise what the player can read behind the tour.
    const Node* view = focus.keepInView ? focus.keepInView() : nullptr;
    std::vector<Rect> inSight = view ? readableParts(*view) : textsBehind(*node().parent());
    inSight.push_back(taken);
    guide->standClearOf(inSight);
    // Read only after `standClearOf`, which may move the coach.
    const auto [hero, bubble] = guide->parts();
    onLit.emit(std::vector<Rect>{taken, hero, bubble});

    tween::fade(*dimImg, kDimAlpha, kDimSeconds).delay(kDimDelay);
    // A tap counts only after 0.2 + 0.3 = 0.5 seconds; until then the shade catches it.
    co_await seconds(kDimDelay + kDimSeconds);
    nextBtn->setActive(true);
    nextBtn->onClick.connect(std::move(onTap));
}

void Spotlight::update(float) {
    if (!copy)
        return;
    if (const Node* control = focus.control(); control && control->activeInHierarchy())
        follow(*control);
    else
        onControlLost.emit();
}

void Spotlight::follow(const Node& control) {
    const Rect area = control.globalRect();
    copy->setPlacement({.pivot = control.placement().pivot});
    copy->setSize(control.size());
    // The scale comes from the widths: a control 100 wide that covers 150 gives 1.5. The lower
    // bound of 1 prevents a division by zero.
    copy->setScale(area.size().x / std::max(control.size().x, 1.0f));
    copy->setGlobalPosition(control.globalPosition());
    cover(*glow, area.grown(kGlowMargin));
    cover(*arrow, area.grown(kGlowMargin));

    const Node* hitArea = focus.hitArea ? focus.hitArea() : nullptr;
    // The whole layer takes precedence over a hit area, and a hit area over the control, which
    // also steps in when the hit area is not found.
    const Node& tappable = focus.tapArea == TapArea::WholeLayer ? node() : hitArea ? *hitArea : control;
    cover(nextBtn->node(), tappable.globalRect());
}

void Spotlight::clear() {
    // A routine left running could light its control again after the reset.
    stopRoutines();
    tween::killAll(*dimImg);
    dimImg->color.a = 0;
    dimImg->node().catchesTouches = false;
    copyHolder->destroyChildren();
    // Otherwise the handler of an earlier step would run along with the next one's.
    nextBtn->onClick.clear();
    for (Node* part : {&guide->node(), glow.get(), arrow.get(), &nextBtn->node()})
        part->setActive(false);
}

} // namespace spotkick::tutorial
