#pragma once

#include <string>
#include <string_view>

// AES-CBC with PKCS#7 padding, carried as Base64. Both throw `std::invalid_argument`, quoting no input.

namespace zorvat {

struct CipherKey {
    /// 16, 24 or 32 bytes.
    std::string_view key;
    /// 16 bytes. The server uses one vector for every message.
    std::string_view iv;
};

std::string encrypt(std::string_view plainText, const CipherKey& key);
/// White space in the Base64 is skipped, and a leading byte-order mark in the result is dropped.
std::string decrypt(std::string_view cipherText, const CipherKey& key);

} // namespace zorvat
