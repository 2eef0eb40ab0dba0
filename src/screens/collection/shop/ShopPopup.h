#pragma once

#include <array>

#include "engine/controls/ScrollView.h"
#include "engine/controls/Toggle.h"
#include "engine/time/Tween.h"
#include "foundation/ui/BasePopup.h"

namespace spotkick::view {

enum class ShopTab { Offers, Deals, Packs, Resources };

/// Every offer in one long row, with tabs that lead along it. A slot is named as the catalogue names it.
class ShopPopup : public BasePopup {
public:
    enum class Move { Slide, Jump };

    void show(PopupOptions = {}) override { show(ShopTab::Offers); }
    void show(ShopTab tab);
    void menuToggleHandler(ShopTab tab, Move move);

private:
    void onShopInitialized();
    void updateVisual();
    void markTabInView();
    void onDestroy() override;

    Child<ScrollView> scrollView{this, "Scroll View"};
    std::array<Child<Toggle>, 4> toggles{
        {{this, "offersTog"}, {this, "dealsTog"}, {this, "packsTog"}, {this, "resourcesTog"}}};

    Handle<BasePopup> waitPopup;
    Tween slide;
};

/// Replaces a shop that is already open.
void openShop(ShopTab tab);

} // namespace spotkick::view
