/*
 * Finds pictures for avatar heads, club logos and profile logos by building their paths from a
 * number.
 */
#include "foundation/widgets/Photo.h"

namespace spotkick::view {
namespace {

PictureRef numbered(const std::string& prefix, int index) {
    const PictureRef found = findPicture(prefix + std::to_string(index));
    // A number without a picture falls back to 0, so a missing "profilelogo/99" shows
    // "profilelogo/0".
    return found ? found : picture(prefix + "0");
}

} // namespace

SPOTKICK_COMPONENT(Photo);
SPOTKICK_COMPONENT(ClubLogo);
SPOTKICK_COMPONENT(UserLogo);

void Photo::loadFromResources(int avatarId, View view) {
    loadSpr("avatar/" + std::to_string(avatarId) + (view == View::Side ? "/HEAD_SIDE" : "/HEAD"));
}

void Photo::loadSpr(std::string_view path) {
    // Done whether or not the picture is found, so that an image faded out before becomes visible
    // again.
    color.a = 1;
    if (PictureRef found = findPicture(path))
        setPicture(std::move(found));
}

void ClubLogo::show(int index) {
    loadClubLogo(*this, index);
}

void UserLogo::show(int index) {
    setPicture(numbered("profilelogo/", index));
}

void loadClubLogo(Image& image, int index) {
    image.setPicture(numbered("club/logo/team_logo_", index));
}

} // namespace spotkick::view
