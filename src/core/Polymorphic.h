#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace spotkick {

/// The kinds derived from a record, in the order of the numbers that its `type` field takes.
template <class... Kinds>
struct KindList {};

/// Holds a `Base` of any derived kind, or nothing, as a value: a copy is a new record of the same kind.
template <class Base>
class Polymorphic {
public:
    Polymorphic() = default;

    template <std::derived_from<Base> Kind>
    Polymorphic(Kind record) : held(std::make_unique<Kind>(std::move(record))), copy(&copyAs<Kind>) {}

    Polymorphic(const Polymorphic& other) : held(other ? other.copy(*other) : nullptr), copy(other.copy) {}
    Polymorphic(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(const Polymorphic& other) {
        if (this != &other)
            *this = Polymorphic(other);
        return *this;
    }
    Polymorphic& operator=(Polymorphic&&) noexcept = default;

    explicit operator bool() const { return held != nullptr; }
    Base* get() { return held.get(); }
    const Base* get() const { return held.get(); }
    Base* operator->() { return get(); }
    const Base* operator->() const { return get(); }
    Base& operator*() { return *held; }
    const Base& operator*() const { return *held; }

    /// The record if it is of that kind, else null.
    template <class Kind>
    Kind* as() {
        return dynamic_cast<Kind*>(get());
    }
    template <class Kind>
    const Kind* as() const {
        return dynamic_cast<const Kind*>(get());
    }

private:
    template <class Kind>
    static std::unique_ptr<Base> copyAs(const Base& record) {
        return std::make_unique<Kind>(static_cast<const Kind&>(record));
    }

    std::unique_ptr<Base> held;
    std::unique_ptr<Base> (*copy)(const Base&) = nullptr;
};

/// A copy that shares nothing with its source. Records are values, so this only makes the intent plain.
template <class Record>
Record DeepClone(const Record& record) {
    static_assert(!std::is_pointer_v<Record>, "clone the record, not the pointer to it");
    return record;
}

} // namespace spotkick
