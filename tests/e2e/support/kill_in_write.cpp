// Loaded into the game before its libraries, this ends it half-way through one write into a folder, as a
// kill or a power cut would, so that a test can see what such a death leaves behind.
//
//   ZORVAT_KILL_FOLDER     the folder whose files are watched; its subfolders are not
//   ZORVAT_KILL_BEGINNING  if set, only writes that begin with these bytes, in hexadecimal, count
//   ZORVAT_KILL_AT_WRITE   which write that counts dies: 1 is the first

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Write = ssize_t (*)(int, const void*, size_t);

Write realWrite() {
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    return real;
}

bool isInFolder(int descriptor, const char* folder) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    const size_t prefix = std::strlen(folder);
    if (length <= static_cast<ssize_t>(prefix) || std::strncmp(path, folder, prefix) != 0 || path[prefix] != '/')
        return false;
    path[length] = '\0';
    return std::strchr(path + prefix + 1, '/') == nullptr;
}

bool beginsWith(const void* buffer, size_t size, const char* hex) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const size_t wanted = std::strlen(hex) / 2;
    for (size_t i = 0; i < wanted; ++i) {
        unsigned byte = 0;
        if (i >= size || std::sscanf(hex + 2 * i, "%2x", &byte) != 1 || bytes[i] != byte)
            return false;
    }
    return true;
}

/// Names the file and its first bytes, so that the test knows what it cut short. An unnamed temporary file
/// shows only its folder and number.
void report(int descriptor, const void* buffer, size_t size) {
    char link[64];
    char path[4096] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    readlink(link, path, sizeof path - 1);
    char line[4300];
    int used = std::snprintf(line, sizeof line, "kill-in-write: %zu bytes to %s, beginning", size, path);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (size_t i = 0; i < size && i < 8 && used < static_cast<int>(sizeof line) - 4; ++i)
        used += std::snprintf(line + used, sizeof line - used, " %02x", bytes[i]);
    line[used++] = '\n';
    realWrite()(STDERR_FILENO, line, used);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* buffer, size_t size) {
    static const char* const folder = std::getenv("ZORVAT_KILL_FOLDER");
    static const char* const beginning = std::getenv("ZORVAT_KILL_BEGINNING") ?: "";
    static long countdown = std::atol(std::getenv("ZORVAT_KILL_AT_WRITE") ?: "0");
    if (folder && countdown > 0 && size > 1 && isInFolder(descriptor, folder) && beginsWith(buffer, size, beginning) &&
        --countdown == 0) {
        report(descriptor, buffer, size);
        realWrite()(descriptor, buffer, size / 2);
        raise(SIGKILL);
    }
    return realWrite()(descriptor, buffer, size);
}
