#include "engine/draw/TextureCache.h"

#include "core/Log.h"

#include <SDL_image.h>
#include <SDL_render.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace spotkick {
namespace {

constexpr size_t kBudgetBytes = 96 << 20;
constexpr size_t kMostDecoders = 8;
constexpr size_t kMostLevels = 4;
constexpr int kSmallestSide = 16;

/// Backgrounds are never drawn small, and halving them would slow the opening of a screen.
constexpr size_t kLargestHalvedBytes = 8 << 20;

/// A picture is fitted to the window only when that saves this much.
constexpr float kLargestUnshrunkScale = 0.95f;
constexpr float kSmallestScale = 0.25f;
constexpr float kScaleSteps = 32;

Bitmap halved(const Bitmap& full) {
    Bitmap half{(full.width + 1) / 2, (full.height + 1) / 2};
    half.bytes.resize(half.width * half.height * 4);
    uint8_t* out = half.bytes.data();
    for (int y = 0; y < full.height; y += 2) {
        const uint8_t* upper = &full.bytes[y * full.width * 4];
        const uint8_t* lower = y + 1 < full.height ? upper + full.width * 4 : upper;
        for (int x = 0; x < full.width; x += 2) {
            const int right = x + 1 < full.width ? 4 : 0;
            for (int at = x * 4; at < x * 4 + 4; ++at)
                *out++ = static_cast<uint8_t>((upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4);
        }
    }
    return half;
}

void removeColor(Bitmap& bitmap) {
    for (auto pixel = bitmap.bytes.begin(); pixel != bitmap.bytes.end(); pixel += 4)
        std::fill_n(pixel, 3, static_cast<uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) / 256));
}

Bitmap twoByTwo(const Bitmap& tile) {
    Bitmap all{tile.width * 2, tile.height * 2};
    for (int half = 0; half < all.height * 2; ++half) {
        const auto row = tile.bytes.begin() + half / 2 % tile.height * tile.width * 4;
        all.bytes.insert(all.bytes.end(), row, row + tile.width * 4);
    }
    return all;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer), scratch(nullptr, SDL_DestroyTexture) {
    // Decoders are set up here, once, rather than by the first of several threads that decode at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void TextureCache::fitWindow(float pixelsPerUnit) {
    const float scale = std::round(std::clamp(pixelsPerUnit, kSmallestScale, 1.0f) * kScaleSteps) / kScaleSteps;
    if (scale == windowScale)
        return;
    windowScale = scale;
    entries.clear();
    totalBytes = 0;
    trimDue = true;
}

const Texture* TextureCache::get(const PictureRef& picture, PictureVariant variant, float pixelsPerTexel) {
    auto found = entries.find({picture.get(), variant});
    if (found == entries.end()) {
        if (gathering) {
            if (std::ranges::find(gathered, std::pair{picture, variant}) == gathered.end())
                gathered.emplace_back(picture, variant);
            return nullptr;
        }
        add(picture, variant, decoded(picture, variant));
        found = entries.find({picture.get(), variant});
    }
    Entry& entry = found->second;
    entry.lastFrame = frame;

    size_t level = 0;
    while (level + 1 < entry.levels.size() && pixelsPerTexel / entry.levels[level].scale < 0.5f)
        ++level;
    return entry.levels.empty() ? nullptr : &entry.levels[level].texture;
}

bool TextureCache::loadGathered() {
    if (gathered.empty())
        return false;
    std::vector<Bitmap> bitmaps(gathered.size());
    {
        std::atomic<size_t> next = 0;
        const auto decodeNext = [&] {
            for (size_t index = next++; index < gathered.size(); index = next++)
                bitmaps[index] = decoded(gathered[index].first, gathered[index].second);
        };
        const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostDecoders);
        std::vector<std::jthread> helpers(std::min(threads, gathered.size()) - 1);
        for (std::jthread& helper : helpers)
            helper = std::jthread(decodeNext);
        decodeNext();
    }
    for (size_t index = 0; index < gathered.size(); ++index)
        add(gathered[index].first, gathered[index].second, std::move(bitmaps[index]));
    gathered.clear();
    return true;
}

void TextureCache::add(const PictureRef& picture, PictureVariant variant, Bitmap bitmap) {
    Entry& entry =
        entries.insert_or_assign({picture.get(), variant}, load(picture, variant, std::move(bitmap))).first->second;
    entry.lastFrame = frame;
    totalBytes += entry.bytes;
    loadedThisFrame = true;
}

Bitmap TextureCache::drawnSmaller(const Bitmap& bitmap, float scale) {
    const auto across = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    Bitmap small{across(bitmap.width), across(bitmap.height)};
    small.bytes.resize(static_cast<size_t>(small.width) * small.height * 4);
    // One target serves every picture, since making and freeing one for each leaves the driver's memory scattered.
    if (small.width > scratchSize.first || small.height > scratchSize.second) {
        scratchSize = {std::max(small.width, scratchSize.first), std::max(small.height, scratchSize.second)};
        scratch.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, scratchSize.first,
                                        scratchSize.second));
    }
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> whole(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    if (!scratch || !whole)
        return bitmap;
    SDL_UpdateTexture(whole.get(), nullptr, bitmap.bytes.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(whole.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_Texture* shown = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, scratch.get());
    const SDL_Rect area{0, 0, small.width, small.height};
    SDL_RenderCopy(renderer, whole.get(), nullptr, &area);
    // Read back, since a picture drawn from a texture that was drawn into is slower in every frame.
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, small.bytes.data(), small.width * 4);
    SDL_SetRenderTarget(renderer, shown);
    return small;
}

Bitmap TextureCache::decoded(const PictureRef& picture, PictureVariant variant) {
    Bitmap bitmap = picture->decode();
    if (variant == PictureVariant::Grey)
        removeColor(bitmap);
    if (variant == PictureVariant::Tiled && !bitmap.bytes.empty())
        bitmap = twoByTwo(bitmap);
    return bitmap;
}

TextureCache::Entry TextureCache::load(const PictureRef& picture, PictureVariant variant, Bitmap bitmap) {
    Entry entry{picture};
    if (bitmap.bytes.empty()) {
        log::error("picture \"{}\" cannot be read", picture->path);
        return entry;
    }

    // The first level is as large as the window shows the picture at its own size: drawing from a larger one reads
    // more texels than there are pixels, which costs time in every frame.
    float scale = 1;
    if (variant != PictureVariant::Tiled && windowScale < kLargestUnshrunkScale)
        bitmap = drawnSmaller(bitmap, scale = windowScale);
    for (;; bitmap = halved(bitmap), scale /= 2) {
        entry.levels.push_back({Texture(renderer, bitmap, middleOf(*picture)), scale});
        entry.bytes += bitmap.bytes.size();
        if (entry.levels.size() == kMostLevels || std::min(bitmap.width, bitmap.height) < kSmallestSide ||
            bitmap.bytes.size() > kLargestHalvedBytes)
            return entry;
    }
}

void TextureCache::trim() {
    if (release.due()) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (entry->second.lastFrame == frame)
                ++entry;
            else
                erase(entry++);
        }
    }
    while (totalBytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(entries, {}, [](auto& slot) { return slot.second.lastFrame; });
        if (oldest->second.lastFrame == frame)
            break;
        erase(oldest);
    }
    // Decoding a picture needs several times its size for a moment, and the holes that it and a freed picture leave
    // in the heap would otherwise stay resident. The heap is given back in the first frame that loads nothing, so that
    // a view that is opening does not wait for it, nor fault the same pages in again for its next picture.
    if (std::exchange(loadedThisFrame, false))
        trimDue = true;
    else if (std::exchange(trimDue, false))
        malloc_trim(0);
    ++frame;
}

void TextureCache::erase(std::map<std::pair<const Picture*, PictureVariant>, Entry>::iterator entry) {
    totalBytes -= entry->second.bytes;
    entries.erase(entry);
    trimDue = true;
}

} // namespace spotkick
