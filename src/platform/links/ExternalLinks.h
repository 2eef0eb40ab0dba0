#pragma once

#include "core/Service.h"
#include "core/Signal.h"

#include <string>
#include <vector>

namespace spotkick::platform {

/// The ways in and out of the game by address: the browser, the mail program, sharing, and links that arrive.
class ExternalLinks : public Service<ExternalLinks>, private Owner {
public:
    /// What happens to an address that is opened.
    enum class Browser { System, None };

    /// A link also arrives by being pasted into the window while no text field has the keyboard.
    explicit ExternalLinks(Browser browser);

    Signal<const std::string&> onOpened;
    /// Something was shared, which here means put on the clipboard.
    Signal<> onShared;

    /// Only http, https and mailto addresses are opened; false for any other.
    bool open(const std::string& url);
    void share(const std::string& text);

    /// Wraps one of the game's own links in a link that can be passed around.
    static std::string buildLongLink(std::string_view deepLink, std::string_view prefix, std::string_view packageId);
    /// Takes a link, or a message that holds one. Links wait until somebody listens.
    void receive(std::string_view text);
    /// The handler gets the game's own link, unwrapped.
    void listen(const Owner& owner, std::function<void(const std::string&)> handler);

private:
    Browser browser;
    Signal<const std::string&> onReceived;
    std::vector<std::string> waiting;
    bool listening = false;
};

} // namespace spotkick::platform
