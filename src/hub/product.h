#pragma once

namespace zorvat {

struct Product {
    static constexpr const char* name = "Zorvat";
    /// A decimal number, since it is compared with the server's as one.
    static constexpr const char* version = "1.0";
    /// Names the app in the app store.
    static constexpr const char* identifier = "com.zorvat.multiplayer";
};

} // namespace zorvat
