/*
 * Adds costs, shop prices, a shine and translated captions to a plain button. Several of its
 * children are optional, so one class serves different layouts, and the methods check for those
 * before they use them. Timed locking is handed to a ButtonDisabler on the same node.
 */
#include "foundation/widgets/CustomButton.h"

#include "foundation/model/RequirementData.h"
#include "foundation/text/TextFormat.h"
#include "foundation/widgets/ButtonDisabler.h"

namespace spotkick::view {
namespace {

/// Kept free on the two sides of a button's contents together.
constexpr float kSideRoom = 40;

void showAmount(Node* panel, Text* text, int amount) {
    if (!panel || !text)
        return;
    // A price in one currency hides the other's panel, because its amount is 0.
    panel->setActive(amount > 0);
    text->setText(ToFormatedDigit(amount));
}

/// To the cent, without trailing zeros.
std::string priceText(double price, std::string_view currencyCode) {
    constexpr double kFloatError = 1e-3;
    // The small addition lifts halves that floating point leaves just too low: 1.005 times 100
    // falls a little short of 100.5, yet rounds to 101 cents.
    const long long cents = std::llround(price * 100 + kFloatError);
    // 400 cents need no decimals, 450 need one and 455 need two.
    const int decimals = cents % 100 == 0 ? 0 : cents % 10 == 0 ? 1 : 2;
    return ToDecimalText(static_cast<double>(cents) / 100, decimals).append(" ").append(currencyCode);
}

} // namespace

SPOTKICK_COMPONENT(CustomButton);

void CustomButton::awake() {
    Button::awake();
    // Remembers whether the layout starts with the shine on, so that setInteractive does not light
    // it on a button meant to go without.
    _isShineImgActive = shineImg && shineImg->node().activeSelf();
}

void CustomButton::layOut() {
    // Shrinks the contents to fit but does not enlarge them: a face 400 wide in a button of 240
    // gets a scale of 200 / 400, or 0.5. The width check above avoids a division by zero.
    if (face && face->size().x > 0)
        face->setScale(std::clamp((node().size().x - kSideRoom) / face->size().x, 0.0f, 1.0f));
}

void CustomButton::showCost(const model::RequirementData& price) {
    showAmount(diamPanel.get(), diamTxt.get(), price.diamonds);
    showAmount(goldPanel.get(), goldTxt.get(), price.golds);
}

void CustomButton::showPriceCost(float price, int discount, std::string_view currencyCode) {
    if (!pricePanel || !oldPriceTxt || !newPriceTxt)
        return;
    pricePanel->setActive(true);
    // The price takes the caption's place; translate turns the caption on again.
    txt->setActive(false);
    newPriceTxt->setText(priceText(price, currencyCode));
    // The discount is a percentage of the new price added on top: a price of 10 with 50 shows 15
    // as the old one.
    oldPriceTxt->setText(priceText(price + price * discount / 100.0, currencyCode));
    oldPriceTxt->setActive(discount > 0);
}

void CustomButton::setInteractive(bool interactive) {
    setInteractable(interactive);
    if (_isShineImgActive)
        shineImg->setActive(interactive);
}

void CustomButton::disableForSecs(float seconds) {
    // The disabler is added on first use and then reused.
    ButtonDisabler* disabler = node().get<ButtonDisabler>();
    (disabler ? *disabler : node().add<ButtonDisabler>()).start(seconds);
}

void CustomButton::translate(std::string key, std::vector<std::string> args) {
    txt->setActive(true);
    textLocalizer->updateText(std::move(key), std::move(args));
}

} // namespace spotkick::view
