#pragma once

#include "engine/clip/ClipPlayer.h"
#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

#include <array>
#include <span>

namespace spotkick::tutorial {

enum class GuideLocation { Unchanged = -1, UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class Mood { Plain, Smiling };

/// The coach and his speech bubble, who talks the player through the first match and the menus.
class TutorialGuide : public Component {
public:
    /// The last line goes at once, and the new one pops up after the delay.
    void show(GuideLocation guideLocation, const std::string& speakKey, float speakDelay, Mood mood = Mood::Plain);
    void showIntroAnim() { clips->play("intro"); }
    /// He stops talking and leaves.
    void showOutroAnim();
    /// Steps out of a part of the stage by the shortest way, and shrinks where the room beside it is too small.
    void keepClearOf(const Rect& area);
    /// Finds the nearest place where neither he nor his bubble hides any of these parts of the stage, shrinking
    /// a little if he must, and stepping back to a portrait beside his bubble where even that leaves no room. Stays
    /// where he is when there is none.
    void standClearOf(std::span<const Rect> areas);
    /// Where he and his bubble stand, the bubble whether it has popped up yet or not.
    std::array<Rect, 2> parts() const { return {hero->node().globalRect(), talkBubble->globalRect()}; }
    /// Whether he or his bubble hides a point of the stage.
    bool covers(Vec2 point) const;

private:
    void moveTo(GuideLocation guideLocation);
    void setPortrait(bool value);
    /// His and his bubble's rectangles about his place, at the guide's full size, in either form.
    std::array<Rect, 2> localParts(bool portrait) const;
    /// His and his bubble's rectangle, about his place and at his full size.
    Rect extent() const;
    void hideBubble();

    Child<ClipPlayer> clips{this, "entrance"};
    Child<Image> hero{this, "hero"};
    Child<> talkBubble{this, "talkBubble"};
    Child<> talkBubbleBack{this, "talkBubbleBack"};
    Child<Text> speakTxt{this, "speakTxt"};
    /// 1 while he stands on the left and his bubble to his right; -1 the other way round.
    float side = 1;
    bool isPortrait = false;
};

} // namespace spotkick::tutorial
