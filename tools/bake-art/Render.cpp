#include "Render.h"

#include "ArtError.h"

#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

namespace spotkick::bake {
namespace {

/// The largest texture that every OpenGL driver we care for accepts.
constexpr int kMaxSide = 4096;

[[noreturn]] void fail(const Picture& picture, const std::string& problem) {
    throw ArtError(picture.source, problem + " (baking " + picture.resourcePath + ")");
}

[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    fail(picture, error->message);
}

std::array<int, 2> sizeOf(const Picture& picture, RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        fail(picture, "needs a width and height, or a viewBox, of 1 to " + std::to_string(kMaxSide));
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

std::optional<std::array<int, 4>> sliceOf(const Picture& picture, std::array<int, 2> size) {
    pugi::xml_document document;
    document.load_string(picture.svg.c_str());
    const pugi::xml_attribute attribute = document.document_element().attribute("data-slice");
    if (!attribute)
        return std::nullopt;

    int left = 0, top = 0, right = 0, bottom = 0;
    if (!(std::istringstream(attribute.value()) >> left >> top >> right >> bottom) || left + right > size[0] ||
        top + bottom > size[1])
        fail(picture, "data-slice needs four borders that fit the picture");
    return std::array{left, top, right, bottom};
}

} // namespace

Measures render(const Picture& picture, const std::filesystem::path& png) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
        g_object_unref);
    if (!handle)
        fail(picture, error);

    const std::array size = sizeOf(picture, handle.get());
    const Measures measures{size, sliceOf(picture, size)};

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size[0], size[1]), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size[0]), static_cast<double>(size[1])};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error))
        fail(picture, error);

    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), png.c_str()))
        throw ArtError(png, cairo_status_to_string(status));
    return measures;
}

} // namespace spotkick::bake
