#pragma once

#include <map>
#include <string>
#include <variant>

namespace spotkick::platform {

/// Whole numbers and texts by key, kept in one file that every change replaces at once and whole.
class Preferences {
public:
    /// A damaged file is set aside under the ending ".damaged", and the store starts empty.
    explicit Preferences(std::string file);

    bool has(const std::string& key) const { return values.contains(key); }
    /// 0, or an empty text, for a key that is missing or holds the other kind.
    int number(const std::string& key) const;
    std::string text(const std::string& key) const;

    void set(const std::string& key, std::variant<int, std::string> value);
    void remove(const std::string& key);

private:
    void save() const;

    std::string file;
    mutable bool failedBefore = false;
    std::map<std::string, std::variant<int, std::string>> values;
};

} // namespace spotkick::platform
