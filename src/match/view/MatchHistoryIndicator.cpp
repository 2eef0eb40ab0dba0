/*
 * Walks the child slots and a comma-separated history together, hiding the slots left over when
 * the history runs out.
 */
#include "match/view/MatchHistoryIndicator.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace spotkick::view {

SPOTKICK_COMPONENT(MatchHistoryIndicator);

void MatchHistoryIndicator::show(std::string_view history) const {
    constexpr std::pair<std::string_view, std::string_view> kMarks[] = {
        {"0", "match/lost"}, {"1", "match/draw"}, {"2", "match/win"}};
    for (Node* slot : node().children()) {
        slot->setActive(!history.empty());
        const std::string_view entry = history.substr(0, history.find(','));
        // The last entry has no comma to drop, hence the limit: "2,1" loses two characters, then
        // the remaining "1" loses one.
        history.remove_prefix(std::min(entry.size() + 1, history.size()));
        for (const auto& [code, picture] : kMarks)
            if (entry == code)
                slot->get<Image>()->setPicture(picture);
    }
}

} // namespace spotkick::view
