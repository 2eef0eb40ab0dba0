#include "match/input/KeyboardControls.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/BasePopup.h"

namespace spotkick::game {
namespace {

constexpr int kStickFinger = 20;
constexpr int kButtonFinger = 21;
/// The finger crosses the stick at this pace, so that a short touch of a key turns the player only part of the way.
constexpr float kFingerSpeed = 1100;

constexpr std::pair<Key, Vec2> kDirections[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}},
    {Key::A, {-1, 0}},    {Key::D, {1, 0}},     {Key::W, {0, 1}},  {Key::S, {0, -1}},
};

constexpr std::pair<Key, std::string_view> kButtons[] = {
    {Key::Space, "kickBtn"},   {Key::Shift, "boostBtn"},    {Key::One, "powerup0Btn"},
    {Key::Two, "powerup1Btn"}, {Key::Three, "powerup2Btn"},
};

Vec2 wantedDirection() {
    Vec2 sum;
    for (const auto& [key, direction] : kDirections)
        if (stage().input().isDown(key))
            sum += direction;
    return sum.normalized();
}

/// Taps a control, unless it is hidden or something covers it.
void tap(const Node& control) {
    Input& input = stage().input();
    const Node* hit = input.hitTest(control.globalPosition());
    if (!hit || !hit->isWithin(control))
        return;
    input.press(kButtonFinger, control.globalPosition());
    input.release(kButtonFinger);
}

void forEachHint(Node& node, const std::function<void(Node&)>& visit) {
    if (node.name == "keyHint")
        return visit(node);
    for (Node* child : node.children())
        forEachHint(*child, visit);
}

} // namespace

SPOTKICK_COMPONENT(KeyboardControls);

void KeyboardControls::awake() {
    stage().input().onKey.connect(*this, &KeyboardControls::onKey);
    // Until a finger shows that there is a touch screen: with a mouse alone nobody can steer and kick at once.
    showHints(true);
}

void KeyboardControls::onKey(Key key) {
    if (!running() || held[static_cast<size_t>(key)])
        return;
    held.set(static_cast<size_t>(key));
    showHints(true);
    for (const auto& [buttonKey, name] : kButtons)
        if (key == buttonKey)
            tap(*node().find(name));
}

void KeyboardControls::update(float dt) {
    const Input& input = stage().input();
    for (size_t key = 0; key < held.size(); ++key)
        held[key] = held[key] && input.isDown(static_cast<Key>(key));
    for (const Touch& touch : input.touches())
        if (touch.finger >= kFirstScreenFinger)
            showHints(false);
    steer(dt);
}

void KeyboardControls::steer(float dt) {
    const Vec2 wanted = wantedDirection() * Joystick::kKnobTravel;
    if (wanted == Vec2{} || !joystick->running() || view::BasePopup::getLastPopup())
        return releaseStick();
    const Node& base = joystick->node();
    if (!stickOffset) {
        // The finger must not come down on something that covers the stick.
        const Node* hit = stage().input().hitTest(base.globalPosition());
        if (hit && !hit->isWithin(node()))
            return;
        stage().input().press(kStickFinger, base.globalPosition());
    }
    stickOffset = moveTowards(stickOffset.value_or(wanted), wanted, kFingerSpeed * dt);
    stage().input().move(kStickFinger, base.toGlobal(*stickOffset));
}

void KeyboardControls::releaseStick() {
    if (std::exchange(stickOffset, std::nullopt))
        stage().input().release(kStickFinger);
}

void KeyboardControls::showHints(bool show) {
    if (std::exchange(hintsShown, show) != show)
        forEachHint(node(), [show](Node& hint) { hint.setActive(show); });
}

} // namespace spotkick::game
