#pragma once

#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Child.h"
#include "foundation/ui/PopupType.h"

namespace spotkick::view {

struct PopupOptions {
    bool animate = false;
    bool hideOtherPopupus = false;
};

/// A dialog above the screen, which it blocks. Popups stack; a button named "closeBtn" removes its popup.
class BasePopup : public Component {
public:
    /// Outside the enumeration for a popup that has no type.
    PopupType popupType = static_cast<PopupType>(-1);
    std::string customId;
    float backTargetAlpha = 0.5f;
    /// Hides the screen altogether. Set it before `show`.
    bool isFullScreenPopup = false;
    /// Called after the popup has been removed.
    std::function<void()> onDestroyCallback;

    /// Builds a popup, which blocks nothing until the caller shows it.
    template <class Popup = BasePopup>
    static Popup& createPopup(PopupType type) {
        Popup& popup = createPopup<Popup>(enumName(type));
        popup.popupType = type;
        return popup;
    }
    /// By the name of its layout under view/popup/, for one that has no type.
    template <class Popup>
    static Popup& createPopup(const std::string& layoutName) {
        return loadLayout<Popup>("view/popup/" + layoutName, container());
    }

    /// From the bottom to the top.
    static const std::vector<BasePopup*>& popups();
    static BasePopup* getPopupByType(PopupType type);
    static BasePopup* getPopupByCustomId(std::string_view id);
    static BasePopup* getLastPopup();
    static void removeAll();
    static void hideCanvasGroup(Node& group, bool hide);

    /// A popup without arguments overrides this, and can then be opened by its type alone.
    virtual void show(PopupOptions options);
    /// Does nothing for a popup that is not on the stack.
    void remove();
    void setCustomId(std::string id) { customId = std::move(id); }

    OptionalChild<Button> closeBtn{this, "closeBtn"};

protected:
    void configure(const Attributes& attributes) override;

    /// The dim background.
    OptionalChild<Image> back{this, "back"};

private:
    static Node& container();
    void uncoverWhatLiesBelow() const;
    /// For a moment, new touches where the popup's panel is are taken for a second tap on it, and ignored.
    void guardPanel() const;
};

/// Creates and shows a popup that needs no arguments.
BasePopup& openPopup(PopupType type, PopupOptions options = {.animate = true});

} // namespace spotkick::view
