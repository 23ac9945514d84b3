#pragma once
// Keys as the game reads them. The phone's back key arrives as Escape (the window's Escape key is the same key).

#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Home, End, PageUp, PageDown, Insert,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    KeypadEnter, BackQuote, Minus, Equals, Comma, Period, Slash,
    Count,  // number of keys, not a key
};
ENGINE_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Delete, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4,
            Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V,
            W, X, Y, Z, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown, Insert, F1, F2, F3,
            F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
            RightAlt, KeypadEnter, BackQuote, Minus, Equals, Comma, Period, Slash)

// The key the phone's back button is delivered as.
constexpr KeyCode BackKey = KeyCode::Escape;

}  // namespace engine
