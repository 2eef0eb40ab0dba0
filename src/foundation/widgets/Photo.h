#pragma once

#include "engine/draw/Image.h"

namespace spotkick::view {

/// An avatar's head.
class Photo : public Image {
public:
    enum class View { Front, Side };

    void loadFromResources(int avatarId, View view = View::Front);
    /// A picture that does not exist leaves the last one in place.
    void loadSpr(std::string_view path);
};

/// A club's logo. An index that names none shows the first.
class ClubLogo : public Image {
public:
    void show(int index);
};

/// A player's profile logo. An index that names none shows the first.
class UserLogo : public Image {
public:
    void show(int index);
};

void loadClubLogo(Image& image, int index);

} // namespace spotkick::view
