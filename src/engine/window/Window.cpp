/*
 * Opens an SDL window with an OpenGL renderer, turns SDL events into calls on the stage's input,
 * and draws the stage to the screen or into a bitmap. Touch and mouse positions both end up in
 * toStage, which turns them from fractions of the window into stage positions. Window events
 * measure the drawable area anew and keep the minimized flag, which draw and present consult
 * before doing anything. What draw paints becomes visible only with the next present.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/window/Device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is unloaded, whatever its globals held looks like a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace spotkick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The mouse plays the part of a finger under this number, which must differ from whatever fingerOf
// returns, or a touch and the mouse would be taken for one finger.
constexpr int kMouseFinger = 10;

constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_1, Key::One},
    {SDL_SCANCODE_2, Key::Two},         {SDL_SCANCODE_3, Key::Three},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_HOME, Key::Home},     {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
};

// The surface borrows the bitmap's bytes, so the bitmap must outlive it and must not be resized
// meanwhile. Rows are tightly packed at four bytes a pixel: a width of 100 gives a pitch of 400.
Surface surfaceOver(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// SDL's ids are 64 bits wide; keeping the lowest 24 makes the value fit an int and stay
// non-negative.
int fingerOf(const SDL_TouchFingerEvent& event) {
    return kFirstScreenFinger + static_cast<int>(event.fingerId & 0xFFFFFF);
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Pictures are decoded on several threads, and the graphics driver draws on threads of its own. With an arena for
    // each thread, what one frees stays resident in its arena, and how much depends on which thread decoded what; with
    // one arena for all, it is reused by everyone and given back by one trim.
    mallopt(M_ARENA_MAX, 1);
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which would win over a
    // plain hint.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Touches are handled as finger events; without this SDL would report them a second time as
    // mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front also count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Unavailable(std::string("cannot open a window: ") + SDL_GetError());

    // Without a display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment, so one of these drivers is accepted when it was asked
    // for and refused when SDL fell back on it.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Unavailable("cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration and destroyed in reverse, so the painter
// goes before the renderer, the renderer before the window, and video last. A window that fails to
// open leaves the renderer null too, so one check in the body covers both.
Window::Window(Stage& stage, const Options& options)
    : stage(stage),
      video(options.offscreen),
      window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL),
             SDL_DestroyWindow),
      renderer(window ? SDL_CreateRenderer(window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)
                      : nullptr,
               SDL_DestroyRenderer) {
    if (!renderer)
        throw Unavailable(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    if (options.icon) {
        Bitmap icon = options.icon->decode();
        SDL_SetWindowIcon(window.get(), surfaceOver(icon).get());
    }
    stagePainter = std::make_unique<Painter>(renderer.get());
    resizeStage();
}

Window::~Window() = default;

bool Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit stay unread.
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    Input& input = stage.input();
    switch (event.type) {
    // SDL gives touch positions as fractions of the window already, so they skip the division that
    // mouseToStage does.
    case SDL_FINGERDOWN: return input.press(fingerOf(event.tfinger), toStage({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERMOTION: return input.move(fingerOf(event.tfinger), toStage({event.tfinger.x, event.tfinger.y}));
    case SDL_FINGERUP: return input.release(fingerOf(event.tfinger));
    case SDL_MOUSEMOTION: return input.move(kMouseFinger, mouseToStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.press(kMouseFinger, mouseToStage(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.release(kMouseFinger);
        return;
    case SDL_MOUSEWHEEL:
        // Both wheel axes become one number: a notch up gives 1, a notch to the right gives -1.
        return input.wheel(mouseToStage(event.wheel.mouseX, event.wheel.mouseY),
                           event.wheel.preciseY - event.wheel.preciseX);
    case SDL_TEXTINPUT: return input.type(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    case SDL_WINDOWEVENT:
        resizeStage();
        // Many window events leave this state alone, so listeners hear only of a change. The flag
        // is stored before they are called.
        if (const bool now = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; now != minimized)
            stage.onPause.emit(minimized = now);
        return;
    default: return;
    }
}

// The Ctrl shortcuts compare the key's symbol and so follow the keyboard layout, while kKeys
// compares scancodes, which name positions on the keyboard.
void Window::handleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL))
        stage.input().paste(device::clipboardText());
    if (symbol.sym == SDLK_a && (symbol.mod & KMOD_CTRL))
        down ? stage.input().pressKey(Key::SelectAll) : stage.input().releaseKey(Key::SelectAll);
    for (const auto& [scancode, key] : kKeys)
        if (scancode == symbol.scancode)
            down ? stage.input().pressKey(key) : stage.input().releaseKey(key);
}

void Window::resizeStage() {
    int width = 0;
    int height = 0;
    // Measured in pixels, which on a high-density display can outnumber the units of the window
    // size that mouseToStage divides by.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    stage.setWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

Vec2 Window::toStage(Vec2 fraction) const {
    // The window counts down from its top and the stage up from its bottom: 0.25 from the top
    // becomes 0.75.
    return stage.root().rect().at({fraction.x, 1 - fraction.y});
}

Vec2 Window::mouseToStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return toStage({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

void Window::draw() {
    if (!minimized)
        stagePainter->drawStage(stage);
}

void Window::present() {
    if (!minimized)
        SDL_RenderPresent(renderer.get());
}

Bitmap Window::capture() {
    draw();
    Bitmap shot{static_cast<int>(stage.windowSize().x), static_cast<int>(stage.windowSize().y)};
    shot.bytes.resize(static_cast<size_t>(shot.width) * shot.height * 4);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.bytes.data(), shot.width * 4);
    // Makes the picture opaque by setting bytes 3, 7, 11 and so on, since blending can leave other
    // alpha values that would show as transparency in a PNG.
    for (size_t alpha = 3; alpha < shot.bytes.size(); alpha += 4)
        shot.bytes[alpha] = 255;
    return shot;
}

bool Window::saveScreenshot(const std::string& file) {
    Bitmap shot = capture();
    return IMG_SavePNG(surfaceOver(shot).get(), file.c_str()) == 0;
}

} // namespace spotkick
