/*
 * Reads, decodes and shrinks a picture on a background thread, then posts the finished sprite to
 * the main thread, where the awaiting sequence gets it.
 */
#include "device/pictures.h"

#include "engine/core/storage.h"
#include "engine/core/threads.h"

namespace zorvat {

namespace {

constexpr std::uintmax_t largestFile = 64 * 1024 * 1024;

Sprite readPicture(const std::filesystem::path& file, int maxSize) {
    // Whatever is no regular file reports the largest size of all.
    std::error_code ignored;
    if (std::filesystem::file_size(file, ignored) > largestFile)
        return {};
    const Sprite picture = Sprite::fromBytes(Files::read(file).value_or(""));
    const Vec2 size = picture.size();
    const double longerSide = std::max(size.x, size.y);
    if (longerSide <= maxSize)
        return picture;
    // With `maxSize` 1000, a picture of 4000 by 1000 becomes 1000 by 250. One of 4000 by 1 would
    // round its short side to 0, so each side keeps at least 1.
    const auto shrunk = [&](double side) {
        return std::max(1, static_cast<int>(std::lround(side * maxSize / longerSide)));
    };
    return picture.scaled(shrunk(size.x), shrunk(size.y));
}

} // namespace

Async<Sprite> loadPicture(std::string path, int maxSize) {
    return Async<Sprite>([path = std::move(path), maxSize](Owner&, auto answer) {
        runInBackground([=] { postToMain([answer, picture = readPicture(path, maxSize)] { answer(picture); }); });
    });
}

} // namespace zorvat
