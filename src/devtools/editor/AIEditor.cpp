/*
 * Edits the settings of the current match's rival while the match stands still. Each slider writes
 * straight into those settings, whereas the text box holds JSON that takes effect only through the
 * import button. Changing the level calls show again, which rebuilds the text and the rows from
 * the newly chosen settings. Destroying the editor lets time run again.
 */
#include "devtools/editor/AIEditor.h"

#include "core/Log.h"
#include "devtools/editor/BotTable.h"
#include "engine/controls/Button.h"
#include "engine/controls/Slider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "foundation/config/Config.h"
#include "foundation/config/UserSettings.h"
#include "match/view/MatchScreen.h"
#include "online/rooms/NetClientManager.h"
#include "platform/links/ExternalLinks.h"
#include "platform/wire/Form.h"

namespace spotkick::devtools {
namespace {

// Written to the clock by each call of show, so a change of level also refills it.
constexpr float kEndlessSeconds = 9999;

/// One slider of the editor.
struct TuningRow : Component {
    Child<Slider> valueSlider{this, "valueSlider"};
    Child<Text> descTxt{this, "descTxt"};
    Child<Text> valueTxt{this, "valueTxt"};
};

SPOTKICK_COMPONENT(TuningRow);

// The order matters: the match has to be started before the button on its screen can be clicked to
// bring up the editor.
const Scene scene{"AIEditor", [] {
                      Config::instance().testMode = true;
                      net::NetClientManager::instance().playTestMatch();
                      view::MatchScreen::current()->hud->aiEditorBtn->click();
                  }};

} // namespace

SPOTKICK_COMPONENT(AIEditor);

// Looks the team up afresh on each call instead of keeping a reference. A current match must
// exist, as the pointer is not checked.
game::Team& AIEditor::rival() {
    return game::Match::getCurrMatch()->getMyRival();
}

void AIEditor::start() {
    const std::pair<const char*, void (AIEditor::*)()> handlers[] = {
        {"exportBtn", &AIEditor::exportBtnHandler},       {"changeLevelBtn", &AIEditor::changeLevelBtnHandler},
        {"importAllBtn", &AIEditor::importAllBtnHandler}, {"mailAllBtn", &AIEditor::mailAllBtnHandler},
        {"clearBtn", &AIEditor::clearInputHandler},       {"closeBtn", &AIEditor::closeBtnHandler}};
    for (const auto& [button, handler] : handlers)
        node().find(button)->get<Button>()->onClick.connect(*this, handler);
    // The list needs its delegate before show, which asks it to show its items.
    list->listDelegate = this;
    show();
}

void AIEditor::show() {
    stage().timeScale = 0;
    rival().match().remainingTime = kEndlessSeconds;
    rival().disableAIAdjust = true;
    aiLevelInput->setText(std::to_string(rival().AILevel()));
    exportBtnHandler();
    list->showItems();
}

// Sets normal speed, not whatever scale was in force before the editor opened.
void AIEditor::onDestroy() {
    stage().timeScale = 1;
}

int AIEditor::getListItemCount(int) {
    return static_cast<int>(tuningFields().size());
}

Node& AIEditor::getListItem(int, int index) {
    // The index runs over tuningFields(), whose size getListItemCount reports, so there is one row
    // per field.
    const TuningField& field = tuningFields()[index];
    auto& row = list->createItem<TuningRow>("view/devtools/TuningRow");
    row.descTxt->setText(fmt::format("<b>{}</b> \n{}", field.name, field.help));
    row.valueSlider->minValue = field.min;
    row.valueSlider->maxValue = field.max;
    // The value is set before the handler below is connected, so building a row does not alter the
    // settings.
    row.valueSlider->setValue(rival().aiSettings().*field.member);
    row.valueTxt->setText(fmt::format("{:g}", row.valueSlider->value()));
    // The handler keeps references: row owns the slider that holds it, but field points into
    // tuningFields(), whose entries must outlive the row.
    row.valueSlider->onValueChanged.connect([&row, &field](float value) {
        float& tuned = rival().aiSettings().*field.member;
        // Rounds to hundredths, so 0.347 becomes 34.7, then 35, then 0.35. The label shows this
        // stored value, not the slider's raw one.
        tuned = std::nearbyint(value * 100) / 100;
        row.valueTxt->setText(fmt::format("{:g}", tuned));
    });
    return row.node();
}

void AIEditor::exportBtnHandler() {
    inputTxt->setText(exportLevel(rival().aiSettings()));
}

void AIEditor::changeLevelBtnHandler() {
    const std::string typed = aiLevelInput->text();
    // Takes a single digit: "3" gives 3, while empty or longer input gives 0. Other characters
    // fall outside the range too, and the check below then leaves everything as it was.
    const int level = typed.size() == 1 ? typed.front() - '0' : 0;
    if (level < 1 || level > Config::AISettingCount)
        return;
    rival().setAILevel(level);
    show();
    // Saved only after a valid level has been applied.
    UserSettings::instance().saveAI(level);
}

void AIEditor::importAllBtnHandler() {
    if (!importAllLevels(inputTxt->text()))
        return statusTxt->setText("Not imported: this is not an object of the levels 1 to 5.");
    statusTxt->setText("Imported.");
    // Goes on as if the level button had been pressed, so the rival takes up the typed level and
    // the sliders are refreshed. If that input is not a valid level, the import still stands.
    changeLevelBtnHandler();
}

void AIEditor::mailAllBtnHandler() {
    const std::string levels = exportAllLevels();
    log::info("mail json: {}", levels);
    // Subject and body are encoded because JSON contains quotes, braces and possibly other
    // characters that a link cannot carry as they are.
    platform::ExternalLinks::instance().open(fmt::format("mailto:{}?subject={}&body={}", Config::instance().supportMail,
                                                         platform::urlEncode("AI Settings"),
                                                         platform::urlEncode(levels)));
}

} // namespace spotkick::devtools
