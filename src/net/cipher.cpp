/*
 * Encrypts and decrypts text for transport, through one transform() that runs OpenSSL in either
 * direction. encrypt() turns the cipher's output into Base64; decrypt() goes the other way, from
 * Base64 through the cipher to text without a byte-order mark. Bad keys, bad Base64 and cipher
 * failures all leave as the same exception type, so callers have one to catch.
 */
#include "net/cipher.h"

#include <QByteArray>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace zorvat {

namespace {

constexpr std::size_t blockSize = 16;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The values are the ones that EVP_CipherInit_ex takes as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

const EVP_CIPHER* algorithmFor(const CipherKey& key) {
    if (key.iv.size() == blockSize) {
        switch (key.key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        }
    }
    throw std::invalid_argument("Key must have 16, 24 or 32 characters, and its vector 16");
}

std::string transform(std::string_view input, const CipherKey& key, Direction direction) {
    // Checks both lengths before OpenSSL reads the key and the vector, which it takes as bare
    // pointers without a size.
    const EVP_CIPHER* algorithm = algorithmFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes encrypt to 32, and 20 to
    // 32 as well.
    std::string output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // Stops at the first step that fails; a wrong key mostly shows only in the last, which checks
    // the padding.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), algorithm, nullptr, bytesOf(key.key), bytesOf(key.iv),
                                        static_cast<int>(direction)) &&
                      EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!done) {
        // TLS on this thread reads the same error queue, and would take the entry for its own.
        ERR_clear_error();
        throw std::invalid_argument("AES failed: wrong key or bad padding");
    }
    // Cuts off the unused rest: decrypting 32 bytes that hold 20 of text leaves 20.
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

std::string fromBase64(std::string_view text) {
    QByteArray compact = QByteArrayView(text).toByteArray();
    // The strict decoding below would reject these characters.
    compact.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto result = QByteArray::fromBase64Encoding(std::move(compact), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw std::invalid_argument("cipherText is not Base64");
    return result.decoded.toStdString();
}

} // namespace

std::string encrypt(std::string_view plainText, const CipherKey& key) {
    if (plainText.empty())
        throw std::invalid_argument("plainText is empty");
    return QByteArray::fromStdString(transform(plainText, key, Direction::Encrypt)).toBase64().toStdString();
}

std::string decrypt(std::string_view cipherText, const CipherKey& key) {
    if (cipherText.empty())
        throw std::invalid_argument("cipherText is empty");
    std::string plainText = transform(fromBase64(cipherText), key, Direction::Decrypt);
    if (plainText.starts_with(byteOrderMark))
        plainText.erase(0, byteOrderMark.size());
    return plainText;
}

} // namespace zorvat
