#include "server/store/DocumentText.h"

#include "foundation/model/UserGameState.h"

#include <stdexcept>
#include <vector>

namespace spotkick::server {
namespace {

/// Builds the tree from the parser's events. The members of each object are gathered, movable, and put into it whole
/// once it ends, into room made for them all.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    Json take() { return std::move(root); }

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& value) override { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool key(string_t& name) override {
        frames[depth - 1].key = std::move(name);
        return true;
    }
    bool end_object() override {
        Frame& frame = frames[--depth];
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.members.size());
        // A key that comes twice keeps its first place and its last value, as the library's parser has it.
        for (auto& [name, value] : frame.members)
            members[std::move(name)] = std::move(value);
        frame.members.clear();
        return put(std::move(object));
    }

    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_array() override {
        Frame& frame = frames[--depth];
        Json array(std::move(frame.items));
        frame.items.clear();
        return put(std::move(array));
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        throw std::runtime_error(error.what());
    }

private:
    struct Frame {
        bool isObject = false;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    bool open(bool isObject) {
        // The frames stay when they close, with their room, for the next object or array at that depth.
        if (depth == frames.size())
            frames.emplace_back();
        frames[depth++].isObject = isObject;
        return true;
    }

    bool put(Json value) {
        if (depth == 0) {
            root = std::move(value);
            return true;
        }
        Frame& frame = frames[depth - 1];
        if (frame.isObject)
            frame.members.emplace_back(std::move(frame.key), std::move(value));
        else
            frame.items.push_back(std::move(value));
        return true;
    }

    std::vector<Frame> frames;
    std::size_t depth = 0;
    Json root;
};

} // namespace

Json parseDocumentText(std::string_view text) {
    TreeBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

void writeDocumentText(std::string& text, const model::UserGameState& state) {
    text.clear();
    appendJson(text, state, LeavingOut<&model::PowerupData::levels>{});
}

} // namespace spotkick::server
