/*
 * Turns what the player does to a friend into back-end calls, and answers with an alert, a notice
 * or a move into a private room. The callbacks here act only on success. For a challenge the room
 * name is made first and sent to the rival, and the player enters that room as host once the call
 * has succeeded; the guest comes in through `enterFriendlyRoom` too.
 */
#include "shell/FriendManager.h"

#include "engine/scene/Stage.h"
#include "foundation/model/DataProxy.h"
#include "foundation/ui/AlertPopup.h"
#include "foundation/ui/NotifBar.h"
#include "online/ServerConnector.h"
#include "online/rooms/NetClientManager.h"

namespace spotkick::shell::FriendManager {
namespace {

using namespace view;

constexpr int kRoomNumbers = 99'999'999;

// The name is escaped so that nothing in it is taken for markup of the translated text.
std::string withName(std::string_view key, const model::Friend& person) {
    return Translate(key, escapeMarkup(person.name));
}

// The lambda owns the finished notice, so the answer may arrive after the friend's record is gone.
auto noticeOnSuccess(std::string notice) {
    return [notice = std::move(notice)](bool success, const net::Reply&) {
        if (success)
            showNotice(notice);
    };
}

} // namespace

void sendGift(const model::Friend& receiver, const std::string& msgKey) {
    if (model::DataProxy::userState().friendsState.giftSentIds.contains(receiver.userId))
        showAlert(withName("ALREADY_SENT_FRIENT_GIFT", receiver));
    else
        net::backEnd().callSendFriendGift(receiver.userdb, receiver.userId, msgKey,
                                          noticeOnSuccess(withName("GIFT_SENT_SUCCESS", receiver)));
}

void sendChallenge(const model::Friend& rival) {
    const std::string room = newChallengeRoomName();
    // `room` is captured by copy, so that the host enters the very room whose name the rival was
    // sent.
    net::backEnd().callFriendMatchChallenge(rival.userdb, rival.userId, room, [room](bool success, const net::Reply&) {
        if (success)
            enterFriendlyRoom(room, Role::Host);
    });
}

void removeFriend(const model::Friend& unwanted) {
    // `unwanted` is copied, because the button is clicked after this function has returned.
    showAlert(withName("SURE_REMOVE_FRIEND_DESC", unwanted), AlertType::YesNoBtn).yesBtn->onClick.connect([unwanted] {
        net::backEnd().callRemoveFriend(unwanted.userdb, unwanted.userId,
                                        noticeOnSuccess(withName("FRIEND_REMOVE_SUCCESS", unwanted)));
    });
}

int giftLevel() {
    const auto& tiers = model::DataProxy::gameData().friendGiftRewards;
    int level = static_cast<int>(tiers.size()) - 1;
    // Goes down from the top tier to the first one reached, which relies on the amounts rising
    // with the index. With tiers at 5, 10 and 20, 12 gifts fail at 20 and pass at 10, giving 1; 4
    // gifts, or an empty table, give -1.
    while (level >= 0 && model::DataProxy::userState().friendsState.giftReceivedCount < tiers[level].requiresGiftAmount)
        --level;
    return level;
}

std::string newChallengeRoomName() {
    // The user id keeps the rooms of different players apart, the random number those of one
    // player: "42" and 7 make "rn427".
    return "rn" + model::ownTeam().userId + std::to_string(stage().random.range(0, kRoomNumbers));
}

void enterFriendlyRoom(std::string roomName, Role role) {
    net::NetClientManager& client = net::NetClientManager::instance();
    // Filled in first, so that the room's details are there when `setupMatch` starts on a private
    // match.
    client.privateRoomInfo = {.name = std::move(roomName), .isUserCreated = role == Role::Host, .isFriendly = true};
    client.setupMatch(net::NetClientManager::MatchAccess::Private);
    BasePopup::removeAll();
}

} // namespace spotkick::shell::FriendManager
