#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"

namespace spotkick::game {
class Player;
}

namespace spotkick::view {

/// The emoji over a player's head. The user's is sent to the rival too.
class TalkBubble : public Component {
public:
    static constexpr int kWordCount = 15;

    void follow(const game::Player& player);
    void talk(int wordId);

private:
    void update(float dt) override;

    const game::Player* _player = nullptr;
    Child<> bubble{this, "bubble"};
    Child<Image> img{this, "img"};
};

} // namespace spotkick::view
