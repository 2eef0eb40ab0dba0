/*
 * Runs the engine's controls and effects on one sheet and reports what was last done in a line of
 * text. Waking fills the controls and connects their signals. Button taps and finished edits go
 * through a report that also sets off both particle systems, while the slider writes the line
 * itself and starts no particles.
 */
#include "engine/controls/Slider.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Toggle.h"
#include "engine/draw/Mesh.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "foundation/ui/GameColors.h"
#include "foundation/ui/UiRoot.h"

#include <fmt/core.h>

namespace spotkick::view {
namespace {

/// Every control, text style and effect of the engine on one sheet, with a line that says what was last done.
class ControlsGallery : public Component {
    void awake() override {
        using namespace GameColors;
        mesh->setTriangles({{{-110, -80}, {}, Red}, {{110, -80}, {}, GemBlue}, {{0, 90}, {}, Yellow}}, {0, 1, 2});
        nameInput->setText("Sunny <b>Strikers");
        notesInput->setText("Several lines\nof text, which wrap when they grow long.");
        // Called by hand because the signal is connected further down; this brings the bars in
        // step with the slider's starting value.
        showLevel(slider->value());

        for (Button* button : node().getAll<Button>())
            button->onClick.connect([this, button] { report(button->node().name + " tapped"); });
        slider->onValueChanged.connect(*this, &ControlsGallery::showLevel);
        // Typed text can hold tags, as the name set above does; escaping makes the line show them
        // as characters.
        nameInput->onEndEdit.connect([this](const std::string& text) { report(escapeMarkup(text)); });
    }

    void showLevel(float percent) {
        // The slider counts in percent and the images in fractions: 40 fills both to 0.4 and
        // shifts the tiles by 0.4.
        radial->fill = bar->fill = percent / 100;
        tiles->textureOffset.x = percent / 100;
        eventTxt->setText(fmt::format("slider at {}", percent));
    }

    void report(std::string event) {
        eventTxt->setText(std::move(event));
        confetti->play();
        burst->play();
    }

    Child<Text> eventTxt{this, "eventTxt"};
    Child<Slider> slider{this, "slider"};
    Child<TextInput> nameInput{this, "nameInput"};
    Child<TextInput> notesInput{this, "notesInput"};
    Child<Image> radial{this, "radial"};
    Child<Image> bar{this, "track/bar"};
    Child<Image> tiles{this, "tiles"};
    Child<Mesh> mesh{this, "mesh"};
    Child<ParticleSystem> confetti{this, "confetti"};
    Child<ParticleSystem> burst{this, "burst"};
};

SPOTKICK_COMPONENT(ControlsGallery);
const Scene scene{"Controls", [] { loadLayout("view/gallery/Controls", *UiRoot::instance().screenContainer); }, 0.5f};

} // namespace
} // namespace spotkick::view
