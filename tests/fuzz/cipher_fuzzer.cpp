#include "net/cipher.h"

#include <array>
#include <cstdint>
#include <stdexcept>

// Any text decrypts or is refused, and any text comes back from its own encryption.

namespace {

constexpr std::array<std::string_view, 3> keys = {"0123456789abcdef", "0123456789abcdefghijklmn",
                                                  "0123456789abcdefghijklmnopqrstuv"};
constexpr std::string_view vector = "fedcba9876543210";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvat;
    if (size == 0)
        return 0;
    const CipherKey key{keys[data[0] % keys.size()], vector};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        decrypt(text, key);
    } catch (const std::invalid_argument&) {
    }
    // Empty text is refused, and a leading byte-order mark is dropped on the way back, by design.
    if (!text.empty() && !text.starts_with(byteOrderMark) && decrypt(encrypt(text, key), key) != text)
        __builtin_trap();
    return 0;
}
