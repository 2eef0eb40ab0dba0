#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "foundation/model/SeasonMemberRecord.h"
#include "foundation/widgets/Photo.h"
#include "screens/collection/rewards/RewardPanel.h"

namespace spotkick::view {

/// A numbered row with a name and a logo; its layout may add points, a prize, a zone arrow and a button.
class RankListItem : public Component {
public:
    struct Entry {
        /// The position, from 0.
        int index = 0;
        /// As typed: never markup.
        std::string name;
        int points = 0;
        int logo = 0;
        const model::PrizeData* prize = nullptr;
        std::function<void()> onTap;
        /// The player's own row, or the own club's, stands out.
        bool isOwn = false;
    };

    void show(const Entry& entry);

protected:
    explicit RankListItem(model::SeasonType type) : type(type) {}
    virtual void showLogo(int logo) = 0;

private:
    model::SeasonType type;
    Child<Text> noTxt{this, "noTxt"};
    Child<Text> nameTxt{this, "nameTxt"};
    OptionalChild<Text> pointsTxt{this, "pointsTxt"};
    OptionalChild<RewardPanel> rewardPanel{this, "rewardPanel"};
    OptionalChild<Image> rankLabelImg{this, "rankLabelImg"};
    OptionalChild<Button> btn{this, "btn"};
    OptionalChild<> ownImg{this, "ownImg"};
};

/// A player on a board, among friends or in a club.
class UserListItem : public RankListItem {
public:
    UserListItem() : RankListItem(model::SeasonType::Users) {}

private:
    void showLogo(int logo) override { userLogo->show(logo); }

    Child<UserLogo> userLogo{this, "userLogo"};
};

/// A club on a board.
class ClubListItem : public RankListItem {
public:
    ClubListItem() : RankListItem(model::SeasonType::Clubs) {}

private:
    void showLogo(int logo) override { clubLogo->show(logo); }

    Child<ClubLogo> clubLogo{this, "clubLogo"};
};

/// What a row shows of a board's record. A tap opens the player's profile or the club's card; a bot club has none.
RankListItem::Entry boardEntry(const model::SeasonMemberRecord& record, int position, model::SeasonType type);

} // namespace spotkick::view
