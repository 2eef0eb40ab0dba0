/*
 * Turns a request into what is sent: an address made of group and function name, and a form.
 */
#include "online/backend/Request.h"

#include "foundation/config/Config.h"

namespace spotkick::net {

std::string Request::url() const {
    return Config::cloudFuncURL() + '/' + (isPublic ? Config::PublicUserApi : Config::GameApi) + '/' + function;
}

platform::Form Request::form() const {
    // The map merges repeated names: a=1, b=2, a=3 becomes a=3, b=2.
    OrderedMap<std::string, std::string> values;
    for (const auto& [name, text] : fields)
        values[name] = text;
    return {values.begin(), values.end()};
}

std::string Request::field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? "" : found->text;
}

} // namespace spotkick::net
