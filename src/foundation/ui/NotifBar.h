#pragma once

#include "core/Service.h"
#include "foundation/widgets/CustomButton.h"

#include <deque>

namespace spotkick::model {
struct BaseInboxMessage;
struct Mission;
struct MissionEvent;
} // namespace spotkick::model

namespace spotkick::view {

enum class NotifBarQueItemType { Game, Inbox };

/// One message waiting for the bar.
struct NotifBarQueItem {
    /// Already translated.
    std::string str;
    std::function<void()> actionCallback;
    std::string actionButtonLabel = "ACTION";
    float lifeTime = 3;
    NotifBarQueItemType type = NotifBarQueItemType::Game;
};

/// The banner that slides in to report something without getting in the player's way, one message at a time.
class NotifBar : public Component, public Service<NotifBar> {
public:
    /// The player tapped the button on an inbox message's banner.
    Signal<const model::BaseInboxMessage&> onInboxAction;

    /// Starts announcing inbox messages, once the player's state has loaded.
    void init();
    /// An inbox message is dropped during a match.
    void addQue(NotifBarQueItem item);
    /// Slides the message in view out early, and goes on with the next.
    void hide();

    /// For each step that has just been counted, and each mission reported complete.
    void announceStep(const model::Mission& mission, const model::MissionEvent& step);
    void announceMission(const model::Mission& mission);

private:
    void awake() override;
    void announceMessage(const model::BaseInboxMessage& message);
    void show();
    void slideOut(float delay);

    Child<Text> txt{this, "txt"};
    Child<CustomButton> actionBtn{this, "actionBtn"};
    Child<Button> hideBtn{this, "hideBtn"};
    std::deque<NotifBarQueItem> que;
    bool _isBusy = false;
    /// Where the bar rests out of view, below the window; and the same above it, for the message in view.
    Placement _atBottom;
    Vec2 _startPos;
};

/// Shows a translated confirmation for three seconds.
void showNotice(std::string text);

} // namespace spotkick::view
