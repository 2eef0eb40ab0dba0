#pragma once

#include "core/Color.h"
#include "core/Vec2.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace spotkick {

struct Picture;

/// Room on the four sides of something. Layouts write "all", "x y" or "left top right bottom".
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 lowerLeft() const { return {left, bottom}; }
    Vec2 upperRight() const { return {right, top}; }
    Vec2 total() const { return lowerLeft() + upperRight(); }
};

/// The settings of one element of a layout. A `read` leaves its field alone when the setting is absent, and also
/// when it is malformed, which is logged with file and line.
class Attributes {
public:
    struct Entry {
        std::string key;
        std::string value;
        /// "file:line"
        std::string source;
        mutable bool wasRead = false;
    };

    Attributes() = default;
    explicit Attributes(std::string source) : where(std::move(source)) {}

    const std::string& source() const { return where; }
    const std::vector<Entry>& entries() const { return list; }
    void set(Entry entry);
    /// Removes a setting and gives it; the value is empty when there was none.
    Entry take(std::string_view key);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    void read(std::string_view key, std::string& field) const;
    void read(std::string_view key, bool& field) const;
    void read(std::string_view key, int& field) const;
    void read(std::string_view key, float& field) const;
    /// "x y", or one number for both.
    void read(std::string_view key, Vec2& field) const;
    void read(std::string_view key, Margins& field) const;
    void read(std::string_view key, Color& field) const;
    /// A picture's resource path; empty for none.
    void read(std::string_view key, std::shared_ptr<const Picture>& field) const;
    /// "center", "left", "top-right" and so on, or two fractions.
    void readPoint(std::string_view key, Vec2& field) const;

    /// One of `names`, which are in the order of the enumeration.
    template <class Enum>
    void readChoice(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        field = static_cast<Enum>(choice(key, static_cast<int>(field), names));
    }

    /// A value that lists several things, split at its blanks.
    std::vector<std::string> words(std::string_view key) const;
    std::vector<Color> colors(std::string_view key) const;
    std::vector<std::shared_ptr<const Picture>> pictures(std::string_view key) const;

    /// Logs that a setting is not what was `expected`.
    void complain(std::string_view key, std::string_view expected) const;
    /// Logs each setting that nothing has read: usually a misspelling.
    void complainOfUnread() const;

private:
    const Entry* find(std::string_view key) const;
    std::vector<float> numbers(std::string_view key, std::initializer_list<size_t> allowedCounts) const;
    int choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names) const;

    std::string where;
    std::vector<Entry> list;
};

std::vector<std::string> splitWords(std::string_view text);
std::optional<float> parseNumber(std::string_view word);

} // namespace spotkick
