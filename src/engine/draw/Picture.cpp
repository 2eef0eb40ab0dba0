/*
 * Looks baked pictures up in an index that is read once, and decodes PNG and JPEG bytes into
 * premultiplied RGBA. The index holds only sizes and borders, so layouts can measure a picture
 * whose file has not been opened. Downloaded pictures stay outside the index and carry their
 * encoded bytes, and both kinds are decoded by the same path when pixels are wanted.
 */
#include "engine/draw/Picture.h"

#include "core/Files.h"
#include "core/Log.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace spotkick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using PictureIndex = std::map<std::string, PictureRef, std::less<>>;

/// The longest side that every graphics card accepts.
constexpr int kLargestSide = 4096;

// A file that is missing reads as empty text, which fails to parse and so is logged and gives an
// empty index. An entry without a size stops the reading, but those before it are kept.
PictureIndex readIndex() {
    const std::string file = bakedPath("art/index.json");
    PictureIndex index;
    try {
        const auto entries = nlohmann::json::parse(readFile(file).value_or(""));
        for (const auto& [path, entry] : entries.items()) {
            const auto size = entry.at("size").get<std::array<float, 2>>();
            const auto slice = entry.value("slice", std::array<float, 4>{});
            index[path] =
                std::make_shared<Picture>(Picture{path, {size[0], size[1]}, {slice[0], slice[1], slice[2], slice[3]}});
        }
    } catch (const nlohmann::json::exception& error) {
        log::error("{}: {}", file, error.what());
    }
    return index;
}

const PictureIndex& bakedPictures() {
    static const PictureIndex index = readIndex();
    return index;
}

Surface decodeSurface(const std::string& bytes) {
    Surface surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        // Other formats that SDL_image can load are refused here. The stream is not handed over to
        // the loader, so it is closed below on either path.
        if (IMG_isPNG(stream) || IMG_isJPG(stream))
            surface.reset(IMG_Load_RW(stream, SDL_FALSE));
        SDL_RWclose(stream);
    }
    if (!surface || surface->w > kLargestSide || surface->h > kLargestSide)
        return {nullptr, SDL_FreeSurface};
    // This format puts the bytes in the order R, G, B, A on every platform, which decode() relies
    // on when it takes the fourth as opacity. A failed conversion leaves the surface null.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

} // namespace

Bitmap Picture::decode() const {
    const Surface surface =
        decodeSurface(path.empty() ? encoded : readFile(bakedPath("art/" + path + ".png")).value_or(""));
    if (!surface)
        return {};
    const auto* first = static_cast<const uint8_t*>(surface->pixels);
    // SDL leaves no padding between rows of four-byte pixels, so they are copied as one block.
    Bitmap bitmap{surface->w, surface->h, {first, first + surface->w * surface->h * 4}};
    for (uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    return bitmap;
}

PictureRef findPicture(std::string_view path) {
    const PictureIndex& index = bakedPictures();
    const auto found = index.find(path);
    return found == index.end() ? nullptr : found->second;
}

PictureRef picture(std::string_view path) {
    PictureRef found = findPicture(path);
    if (!found)
        log::error("no picture \"{}\"", path);
    return found;
}

std::vector<PictureRef> picturesUnder(std::string_view prefix) {
    std::vector<PictureRef> found;
    for (const auto& [path, baked] : bakedPictures())
        if (path.starts_with(prefix))
            found.push_back(baked);
    return found;
}

PictureRef pictureFromBytes(std::string encoded) {
    // Decoded only to check the bytes and learn the size. The path stays empty, which is how
    // decode() knows to use the kept bytes.
    const Surface surface = decodeSurface(encoded);
    if (!surface)
        return nullptr;
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return std::make_shared<Picture>(Picture{.size = size, .encoded = std::move(encoded)});
}

} // namespace spotkick
