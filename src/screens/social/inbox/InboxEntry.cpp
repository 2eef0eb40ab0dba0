/*
 * Fills the texts and the picture shared by messages and news. A picture starts transparent and
 * fades in, at once when it is built in, or when its download delivers it.
 */
#include "screens/social/inbox/InboxEntry.h"

#include "engine/time/Tween.h"
#include "foundation/config/Config.h"
#include "foundation/model/DataProxy.h"
#include "foundation/text/TimeFormat.h"
#include "foundation/text/Translate.h"
#include "online/ServerConnector.h"

namespace spotkick::view {

constexpr float kFadeSeconds = 0.5f;
constexpr int kSecondsThatCountAsNow = 5 * kSecondsPerMinute;

std::string InboxEntry::getHoursStr(int sentTime) {
    // The 0LL makes the subtraction 64 bits wide, so a far-off sentTime cannot overflow an int. A
    // time in the future gives a negative age and reads as now.
    const long long age = 0LL + model::DataProxy::timeInSeconds() - sentTime;
    if (age < kSecondsThatCountAsNow)
        return Translate("NOW");
    // Divisions round down: 3599 seconds read as 59 minutes and 3600 as 1 hour.
    if (age < kSecondsPerHour)
        return Translate("SENT_MINUTES_AGO", age / kSecondsPerMinute);
    if (age < kSecondsPerDay)
        return Translate("SENT_HOURS_AGO", age / kSecondsPerHour);
    return Translate("SENT_DAYS_AGO", age / kSecondsPerDay);
}

std::string InboxEntry::imageUrl(std::string_view imgURLName) {
    // Slashes, colons and percent signs are refused, so news_1.png passes and ../a.png does not.
    // The parameter is unsigned because isalnum is undefined for most negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (imgURLName.empty() || imgURLName.front() == '.' || !std::ranges::all_of(imgURLName, isPlain))
        return {};
    return Config::hostURL() + "/News/Images/" + std::string(imgURLName);
}

void InboxEntry::showTexts(std::string title, std::string desc, int sentTime) {
    titleTxt->setText(std::move(title));
    descTxt->setText(std::move(desc));
    timeTxt->setText(getHoursStr(sentTime));
}

void InboxEntry::loadImage(std::string_view imgURLName, const std::string& builtIn) {
    // A recycled row must not get the picture of the entry that it showed before.
    if (const auto cancel = std::exchange(cancelDownload, nullptr))
        cancel();
    // A fade still running would go on raising the alpha that is reset next.
    tween::killAll(*img);
    img->color.a = 0;

    if (const std::string url = imageUrl(imgURLName); url.empty())
        fadeIn(findPicture("inbox/" + builtIn));
    else
        cancelDownload =
            net::backEnd().loadImage(url, *this, [this](PictureRef picture) { fadeIn(std::move(picture)); });
}

void InboxEntry::fadeIn(PictureRef picture) {
    img->setPicture(std::move(picture));
    tween::fade(*img, 1, kFadeSeconds).clock(Clock::Real);
}

} // namespace spotkick::view
