#include "bench/Frames.h"

#include "bench/Bench.h"
#include "engine/draw/Image.h"
#include "engine/scene/Stage.h"

#include <SDL_render.h>

namespace spotkick::bench {
namespace {

constexpr int kSprites = 400;
constexpr int kFrames = 200;
constexpr float kSpriteUnits = 72;
constexpr const char* kBackground = "ui/backdrop_blue";
constexpr const char* kSprite = "ui/check_green";

struct Sprite {
    Vec2 position;
    float degrees;
};

std::vector<Sprite> scatteredSprites() {
    Random random(1);
    std::vector<Sprite> sprites;
    while (sprites.size() < kSprites)
        sprites.push_back({Rect::around({}, kDesignSize).at({random.value(), random.value()}), random.value() * 360});
    return sprites;
}

/// Reading a pixel back waits for all that was drawn.
void finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

/// Draws the sample picture with SDL and nothing else.
class BarePicture {
public:
    explicit BarePicture(SDL_Renderer* renderer)
        : renderer(renderer),
          background(renderer, picture(kBackground)->decode()),
          sprite(renderer, picture(kSprite)->decode()) {
        SDL_SetTextureBlendMode(sprite.handle(), SDL_BLENDMODE_BLEND);
    }

    double timeFrame() const {
        return millisecondsOf([this] {
            const float zoom = kBenchWindow.width / kDesignSize.x;
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, background.handle(), nullptr, nullptr);
            for (const auto& [position, degrees] : sprites) {
                const Vec2 corner = (position * Vec2{1, -1} + (kDesignSize - Vec2::all(kSpriteUnits)) / 2) * zoom;
                const SDL_FRect area{corner.x, corner.y, kSpriteUnits * zoom, kSpriteUnits * zoom};
                SDL_RenderCopyExF(renderer, sprite.handle(), nullptr, &area, -degrees, nullptr, SDL_FLIP_NONE);
            }
            finish(renderer);
        });
    }

private:
    SDL_Renderer* renderer;
    Texture background;
    Texture sprite;
    std::vector<Sprite> sprites = scatteredSprites();
};

void addImage(const char* path, Vec2 size, const Sprite& place) {
    Node& node = stage().root().addChild();
    node.setSize(size);
    node.setPosition(place.position);
    node.setRotation(place.degrees);
    Image& image = node.add<Image>();
    image.fit = Image::Fit::Stretch;
    image.setPicture(path);
}

const Benchmark frames{"frame", [] {
                           Stage stage(1);
                           Window window(stage, kBenchWindow);
                           addImage(kBackground, kDesignSize, {});
                           for (const Sprite& sprite : scatteredSprites())
                               addImage(kSprite, Vec2::all(kSpriteUnits), sprite);

                           // In turn, so that a busy machine slows both alike.
                           const BarePicture bare(window.sdlRenderer());
                           std::vector<double> floor;
                           std::vector<double> engine;
                           while (floor.size() < kFrames) {
                               floor.push_back(bare.timeFrame());
                               engine.push_back(timeFrame(window));
                           }
                           report("frame-floor", percentile(floor, 0.5), "ms");
                           report("frame-engine", percentile(engine, 0.5), "ms");
                       }};

} // namespace

double timeFrame(Window& window) {
    return millisecondsOf([&window] {
        stage().step(1.0f / 60);
        drawFrame(window);
    });
}

void drawFrame(Window& window) {
    window.draw();
    finish(window.sdlRenderer());
}

double frameFloor(Window& window, int frames) {
    const BarePicture bare(window.sdlRenderer());
    std::vector<double> samples(frames);
    std::ranges::generate(samples, [&bare] { return bare.timeFrame(); });
    return percentile(samples, 0.5);
}

} // namespace spotkick::bench
