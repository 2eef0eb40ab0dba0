#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"

namespace spotkick::view {

/// The card of a stadium. No prize holds one yet.
class ResourceRewardStadPanel : public Component {
public:
    int stadId = 0;

private:
    void start() override;

    Child<Image> stadImg{this, "stadImg"};
};

} // namespace spotkick::view
