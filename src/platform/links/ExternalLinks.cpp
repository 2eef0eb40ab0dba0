/*
 * Picks a link out of pasted or passed-in text and hands it to whoever listens, and sends
 * addresses out to the system browser or mail program. Text goes through `receive`, which finds
 * the link, unwraps it, and then either emits it or queues it until `listening` is set.
 * `buildLongLink` is the counterpart of `unwrap`: both use the same `?link=` mark.
 */
#include "platform/links/ExternalLinks.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/window/Device.h"
#include "platform/wire/Form.h"

#include <SDL_misc.h>

namespace spotkick::platform {
namespace {

constexpr std::string_view kWrapped = "?link=";
constexpr std::string_view kBlanks = " \t\r\n";

/// The first word of a message that looks like an address with a query.
std::string_view linkIn(std::string_view text) {
    // With no blank before the scheme, `find_last_of` gives npos, and npos + 1 wraps to 0, so the
    // word starts at the beginning of the text.
    const size_t scheme = text.find("://");
    if (scheme == text.npos)
        return {};
    text.remove_prefix(text.find_last_of(kBlanks, scheme) + 1);
    text = text.substr(0, text.find_first_of(kBlanks));
    return text.find('?') == text.npos ? "" : text;
}

// Gives back a link without the mark as it is. With the mark, the value runs to the next `&`, so
// `?link=a%3Fb&app=x` yields `a?b`. A value that cannot be decoded becomes empty, which `receive`
// drops.
std::string unwrap(std::string_view link) {
    const size_t mark = link.find(kWrapped);
    if (mark == link.npos)
        return std::string(link);
    link.remove_prefix(mark + kWrapped.size());
    return urlDecode(link.substr(0, link.find('&'))).value_or("");
}

} // namespace

ExternalLinks::ExternalLinks(Browser browser) : browser(browser) {
    stage().input().onPaste.connect(*this, [this](const std::string& text) {
        if (!stage().input().focus)
            receive(text);
    });
}

// `onOpened` is emitted before the browser is tried, so it also fires when the system then fails
// to open the address. With `Browser::None` an accepted address counts as opened. The prefixes are
// compared in lower case.
bool ExternalLinks::open(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
        log::warning("ExternalLinks refused an address that is neither web nor mail");
        return false;
    }
    onOpened.emit(url);
    return browser == Browser::None || SDL_OpenURL(url.c_str()) == 0;
}

void ExternalLinks::share(const std::string& text) {
    device::setClipboardText(text);
    onShared.emit();
}

std::string ExternalLinks::buildLongLink(std::string_view deepLink, std::string_view prefix,
                                         std::string_view packageId) {
    return fmt::format("{}{}{}&app={}", prefix, kWrapped, urlEncode(deepLink), packageId);
}

void ExternalLinks::receive(std::string_view text) {
    const std::string link = unwrap(linkIn(text));
    if (link.empty())
        return;
    if (listening)
        onReceived.emit(link);
    else
        waiting.push_back(link);
}

void ExternalLinks::listen(const Owner& owner, std::function<void(const std::string&)> handler) {
    onReceived.connect(owner, std::move(handler));
    // From the next frame on, when start-up has opened its first screen.
    stage().post(guard([this] {
        // The flag is set before the queue is emptied, so a link that arrives from within a
        // handler is emitted directly and not queued behind.
        listening = true;
        for (const std::string& link : std::exchange(waiting, {}))
            onReceived.emit(link);
    }));
}

} // namespace spotkick::platform
