#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Child.h"
#include "engine/text/Text.h"

namespace spotkick::view {

/// What messages and news have in common: a picture, a title, a text and how long ago it was sent.
class InboxEntry : public Component {
public:
    /// Such as "5 minutes ago".
    static std::string getHoursStr(int sentTime);
    /// Empty for a name that would reach outside the folder of news pictures.
    static std::string imageUrl(std::string_view imgURLName);

protected:
    void showTexts(std::string title, std::string desc, int sentTime);
    /// From the web when it has a usable name there, or else the picture of that name under inbox/.
    void loadImage(std::string_view imgURLName, const std::string& builtIn);

private:
    void fadeIn(PictureRef picture);

    Child<Text> titleTxt{this, "titleTxt"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Text> timeTxt{this, "timeTxt"};
    Child<Image> img{this, "img"};

    std::function<void()> cancelDownload;
};

} // namespace spotkick::view
