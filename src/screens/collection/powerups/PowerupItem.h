#pragma once

#include <optional>

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"
#include "foundation/model/PowerupData.h"
#include "foundation/widgets/ImageCatalog.h"

namespace spotkick::view {

/// A power-up's card. A layout may leave out all but "img", and gets the square tile with `mini="true"`.
class PowerupItem : public Component {
public:
    std::optional<model::PowerupData> powerupData;

    /// Draws `powerupData`, if there is one.
    virtual void show();
    virtual void clear();
    void updateBackground(model::PowerupType type);

    /// A sentence on what the power-up does.
    static std::string descriptionOf(model::PowerupType type);

    Child<Image> img{this, "img"};
    OptionalChild<Image> backImg{this, "backImg"};
    OptionalChild<Image> titleImg{this, "titleImg"};
    OptionalChild<Text> nameTxt{this, "nameTxt"};
    OptionalChild<Text> amountTxt{this, "amountTxt"};
    OptionalChild<Text> levelTxt{this, "levelTxt"};

protected:
    void configure(const Attributes& attributes) override;
    void setBackground(std::string_view back, Color title);

private:
    ImageCatalog::CardSize cardSize = ImageCatalog::CardSize::Full;
};

} // namespace spotkick::view
