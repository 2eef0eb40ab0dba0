#pragma once

#include "core/Json.h"
#include "core/Service.h"

#include <map>
#include <memory>

namespace spotkick {

/// Back-end replies that change slowly, kept in memory until a time on the server clock.
class ClientCache : public Service<ClientCache> {
public:
    static bool has(const std::string& key) { return get(key) != nullptr; }
    /// Null when there is no entry or it has expired.
    static std::shared_ptr<const Json> get(const std::string& key);
    /// Replaces an entry that the key already has.
    static void set(const std::string& key, const Json& content, int expireInSeconds);
    static void remove(const std::string& key) { instance().cache.erase(key); }
    static void flush() { instance().cache.clear(); }

private:
    struct ClientCacheItem {
        std::shared_ptr<const Json> content;
        long long expireUtcTime = 0;
    };

    std::map<std::string, ClientCacheItem> cache;
};

} // namespace spotkick
