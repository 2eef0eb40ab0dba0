/*
 * Answers GET requests for files: a bundle packed from an asset folder, or a news picture read
 * from disk. The caller's name is checked before it picks a path, and whatever cannot be had ends
 * in a 404.
 */
#include "server/http/HostedFiles.h"

#include "core/Files.h"
#include "platform/wire/AssetBundle.h"
#include "server/functions/Call.h"

namespace spotkick::server {
namespace {

constexpr struct {
    std::string_view name, assetFolder;
} kBundles[] = {{"langbundle", "lang"}, {"aibundle", "catalogue/bots"}};

constexpr std::string_view kImageSuffix = ".png";

/// No slash and no dot but the suffix's, so the name cannot lead out of its folder.
bool isImageName(std::string_view name) {
    return name.ends_with(kImageSuffix) && isId(name.substr(0, name.size() - kImageSuffix.size()));
}

} // namespace

void serveBundle(HttpExchange& exchange, const std::string& name) {
    // The name only picks a row, so the caller's text is no part of a path. A folder that gives no
    // bundle falls through to the 404.
    for (const auto& known : kBundles)
        if (known.name == name)
            if (const auto bundle = platform::AssetBundle::fromFolder(assetPath(known.assetFolder)))
                return exchange.answer(status::kOk, bundle->encode());
    exchange.fail(status::kNotFound);
}

void serveNewsImage(HttpExchange& exchange, const Backend& backend, const std::string& name) {
    // The data folder is tried first, so a picture there hides a baked one of the same name.
    if (isImageName(name))
        for (const std::string& file : {backend.dataPath("news/" + name), bakedPath("art/news/" + name)})
            if (const auto image = readFile(file))
                return exchange.answer(status::kOk, *image, "image/png");
    exchange.fail(status::kNotFound);
}

} // namespace spotkick::server
