#include "engine/draw/TextureCache.h"

#include "core/Log.h"

#include <malloc.h>

#include <algorithm>

namespace spotkick {
namespace {

constexpr size_t kBudgetBytes = 96 << 20;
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

void TextureCache::fitWindow(float pixelsPerUnit) {
    const float scale = std::round(std::clamp(pixelsPerUnit, kSmallestScale, 1.0f) * kScaleSteps) / kScaleSteps;
    if (scale == windowScale)
        return;
    windowScale = scale;
    entries.clear();
    totalBytes = 0;
    changed = true;
}

const Texture* TextureCache::get(const PictureRef& picture, PictureVariant variant, float pixelsPerTexel) {
    auto [slot, isNew] = entries.try_emplace({picture.get(), variant});
    Entry& entry = slot->second;
    if (isNew) {
        entry = load(picture, variant);
        totalBytes += entry.bytes;
        changed = true;
    }
    entry.lastFrame = frame;

    size_t level = 0;
    while (level + 1 < entry.levels.size() && pixelsPerTexel / entry.levels[level].scale < 0.5f)
        ++level;
    return entry.levels.empty() ? nullptr : &entry.levels[level].texture;
}

TextureCache::Entry TextureCache::load(const PictureRef& picture, PictureVariant variant) const {
    Entry entry{picture};
    Bitmap bitmap = picture->decode();
    if (bitmap.bytes.empty()) {
        log::error("picture \"{}\" cannot be read", picture->path);
        return entry;
    }
    if (variant == PictureVariant::Grey)
        removeColor(bitmap);
    if (variant == PictureVariant::Tiled)
        bitmap = twoByTwo(bitmap);

    // The first level is as large as the window shows the picture at its own size: drawing from a larger one reads
    // more texels than there are pixels, which costs time in every frame.
    const Rect middle = middleOf(*picture);
    const bool shrinks = variant != PictureVariant::Tiled && windowScale < kLargestUnshrunkScale;
    if (shrinks) {
        const auto across = [this](int size) { return std::max(1, static_cast<int>(std::lround(size * windowScale))); };
        entry.levels.push_back(
            {Texture(renderer, bitmap, {across(bitmap.width), across(bitmap.height)}, middle), windowScale});
        entry.bytes += static_cast<size_t>(across(bitmap.width)) * across(bitmap.height) * 4;
    }
    for (float scale = 1;; scale /= 2) {
        const bool last = std::min(bitmap.width, bitmap.height) < kSmallestSide ||
                          bitmap.bytes.size() > kLargestHalvedBytes || entry.levels.size() + 1 == kMostLevels;
        if (scale < windowScale || !shrinks) {
            entry.levels.push_back({Texture(renderer, bitmap, middle), scale});
            entry.bytes += bitmap.bytes.size();
        }
        if (last)
            return entry;
        bitmap = halved(bitmap);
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
    // in the heap would otherwise stay resident.
    if (std::exchange(changed, false))
        malloc_trim(0);
    ++frame;
}

void TextureCache::erase(std::map<std::pair<const Picture*, PictureVariant>, Entry>::iterator entry) {
    totalBytes -= entry->second.bytes;
    entries.erase(entry);
    changed = true;
}

} // namespace spotkick
