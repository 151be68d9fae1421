/*
 * Checks `encrypt` and `decrypt` against results made elsewhere, so that the pair cannot pass by
 * merely agreeing with each other. Keys of 16, 24 and 32 bytes are covered, and the encrypted text
 * travels as Base64. The last tests cover the input that is tolerated and the messages for input
 * that is refused.
 */
#include "net/cipher.h"

#include <QByteArray>
#include <gmock/gmock.h>

namespace zorvat {
namespace {

constexpr std::string_view longKey = "0123456789abcdefghijklmnopqrstuv";
constexpr CipherKey key{longKey.substr(0, 16), "fedcba9876543210"};

std::string fromHex(const char* hex) { return QByteArray::fromHex(hex).toStdString(); }

TEST(Cipher, AgreesWithTheVectorsOfNistSp800_38A) {
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::pair<const char*, const char*> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [keyHex, blocks] : cases) {
        const std::string keyBytes = fromHex(keyHex);
        // The plain text fills two blocks exactly, so `wire` decodes to 48 bytes, of which the
        // comparison keeps the first 32.
        const std::string wire = encrypt(plain, {keyBytes, iv});
        // The published vectors are unpadded, so a block of padding follows them.
        EXPECT_EQ(QByteArray::fromBase64(wire.c_str()).chopped(16).toHex().toStdString(), blocks);
        EXPECT_EQ(decrypt(wire, {keyBytes, iv}), plain);
    }
}

TEST(Cipher, AgreesWithNodeOnTextBeyondAscii) {
    const std::string text = "Zoë ਪੰਜਾਬ 🂡";
    // The text takes 25 bytes in UTF-8, which padding fills up to 32, hence 44 characters of
    // Base64 for each key length.
    const std::pair<std::size_t, const char*> madeByNode[] = {
        {16, "HAyRd+5aGr98jXCVRNb0DKXI1gffH6XFcIFExnoQBv8="},
        {24, "YFXfgEzInfgFZ0qTkkKVKJbEdfztmofVs5yh5NtbmUY="},
        {32, "MXrNQran9GVykLCDS53+BJqog/sIB39/D5hD5Nrf9lE="},
    };
    for (const auto& [length, wire] : madeByNode) {
        EXPECT_EQ(encrypt(text, {longKey.substr(0, length), key.iv}), wire);
        EXPECT_EQ(decrypt(wire, {longKey.substr(0, length), key.iv}), text);
    }
}

TEST(Cipher, DropsAByteOrderMarkAndSkipsWhiteSpace) {
    // The mark belongs to the plain text and can go only after decryption, while the line break
    // follows the Base64 and must be skipped before it.
    EXPECT_EQ(decrypt(encrypt("\xEF\xBB\xBF{}", key) + "\r\n", key), "{}");
}

TEST(Cipher, NamesWhatItRefuses) {
    const auto refusedFor = [](const char* cause) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(cause));
    };
    EXPECT_THAT([] { encrypt("", key); }, refusedFor("plainText"));
    EXPECT_THAT([] { encrypt("x", {"", key.iv}); }, refusedFor("Key"));
    EXPECT_THAT([] { encrypt("x", {key.key, "short"}); }, refusedFor("Key"));
    EXPECT_THAT([] { decrypt("", key); }, refusedFor("cipherText"));
    EXPECT_THAT([] { decrypt("not base64!", key); }, refusedFor("Base64"));
    // This is valid Base64 for three bytes, less than a block, so it passes the Base64 check and
    // fails later.
    EXPECT_THAT([] { decrypt("AAAA", key); }, refusedFor("padding"));
    // A wrong key is noticed only through the padding it garbles. Fixed inputs make that outcome
    // the same on each run.
    EXPECT_THAT([] { decrypt(encrypt("x", {longKey, key.iv}), key); }, refusedFor("padding"));
}

} // namespace
} // namespace zorvat
