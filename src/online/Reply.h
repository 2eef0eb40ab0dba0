#pragma once

#include "core/Json.h"
#include "foundation/model/Chest.h"
#include "foundation/model/RecordText.h"

#include <memory>
#include <optional>

namespace spotkick::net {

/// What a back-end function answered. It is empty when no answer arrived, and copies share their content.
class Reply {
public:
    Reply() = default;
    explicit Reply(std::shared_ptr<const Json> content) : content(std::move(content)) {}
    explicit Reply(Json body);

    bool empty() const { return !content; }
    /// Null when empty.
    const Json& json() const;

    bool has(std::string_view key) const;
    /// A value that is missing or of another type reads as empty, none or false.
    std::string text(std::string_view key) const;
    std::optional<int> integer(std::string_view key) const;
    bool flag(std::string_view key) const;

    /// Reads a value that is JSON text: `record<TeamInfoData>("teamInfo")`, `record<std::vector<Club>>("clubs")`.
    template <class Record>
    std::optional<Record> record(std::string_view key) const {
        if (!holdsRecord(key))
            return std::nullopt;
        return model::fromJsonText<Record>(text(key));
    }
    std::optional<model::Chest> chest() const { return record<model::Chest>("chest"); }
    std::vector<model::Chest> chests() const;

private:
    bool holdsRecord(std::string_view key) const;

    std::shared_ptr<const Json> content;
};

} // namespace spotkick::net
