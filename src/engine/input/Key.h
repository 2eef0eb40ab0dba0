#pragma once

namespace spotkick {

/// The keys that the game knows. Letters and digits are named by their place on a US keyboard.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Space,
    Shift,
    One,
    Two,
    Three,
    Backspace,
    Delete,
    Home,
    End,
    Enter,
    /// Ctrl+A.
    SelectAll,
    Count,
};

} // namespace spotkick
