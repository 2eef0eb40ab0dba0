/*
 * Answers clipboard and display questions through SDL while its video subsystem runs, and
 * otherwise from a private string or with no value.
 */
#include "engine/window/Device.h"

#include <SDL.h>

#include <memory>

namespace spotkick::device {
namespace {

std::string privateClipboard;

bool hasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string clipboardText() {
    if (!hasWindow())
        return privateClipboard;
    // SDL's buffer must be freed by the caller; the returned string is copied before the temporary
    // owner frees it.
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
}

void setClipboardText(const std::string& text) {
    privateClipboard = text;
    if (hasWindow())
        SDL_SetClipboardText(text.c_str());
}

std::optional<float> dpi() {
    float horizontal = 0;
    float vertical = 0;
    if (!hasWindow() || SDL_GetDisplayDPI(0, nullptr, &horizontal, &vertical) != 0)
        return std::nullopt;
    return (horizontal + vertical) / 2;
}

} // namespace spotkick::device
