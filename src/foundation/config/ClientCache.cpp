/*
 * Keeps JSON replies by key until they expire; stale entries are dropped when they are next asked
 * for.
 */
#include "foundation/config/ClientCache.h"

#include "foundation/model/DataProxy.h"

#include <nlohmann/json.hpp>

namespace spotkick {

std::shared_ptr<const Json> ClientCache::get(const std::string& key) {
    auto& cache = instance().cache;
    if (const auto item = cache.find(key);
        item != cache.end() && model::DataProxy::timeInSeconds() < item->second.expireUtcTime)
        return item->second.content;
    remove(key);
    return nullptr;
}

void ClientCache::set(const std::string& key, const Json& content, int expireInSeconds) {
    // An entry set at 1000 for 60 seconds is served through 1059 and gone at 1060. The 0LL widens
    // the sum beyond int.
    instance().cache[key] = {std::make_shared<const Json>(content),
                             0LL + model::DataProxy::timeInSeconds() + expireInSeconds};
}

} // namespace spotkick
