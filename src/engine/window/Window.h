#pragma once

#include "engine/draw/Painter.h"

#include <stdexcept>

struct SDL_Window;
union SDL_Event;

namespace spotkick {

/// The window that shows the stage and feeds it fingers, mouse and keys.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        /// Draws the same pixels with no display.
        bool offscreen = false;
        PictureRef icon;
    };

    /// Says in one line why there is no window.
    struct Unavailable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    Window(Stage& stage, const Options& options);
    ~Window();

    /// Hands what has happened to the stage. False once the user has asked to quit.
    bool pollEvents();
    void draw();
    /// Shows what was drawn.
    void present();
    /// Draws the stage and gives its pixels.
    Bitmap capture();
    /// Draws the stage into a PNG file. False when it cannot be written.
    [[nodiscard]] bool saveScreenshot(const std::string& file);

    SDL_Renderer* sdlRenderer() const { return renderer.get(); }
    Painter& painter() const { return *stagePainter; }

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void resizeStage();
    /// From fractions of the window, counted from its upper left.
    Vec2 toStage(Vec2 fraction) const;
    Vec2 mouseToStage(int x, int y) const;

    Stage& stage;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    std::unique_ptr<Painter> stagePainter;
    bool minimized = false;
};

} // namespace spotkick
