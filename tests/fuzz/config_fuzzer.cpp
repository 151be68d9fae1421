#include "hub/config.h"

#include <cstdint>
#include <stdexcept>

// Any configuration document is read, or refused with a reason.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvat;
    const std::optional<Json> document = parseJson({reinterpret_cast<const char*>(data), size});
    if (!document)
        return 0;
    try {
        Config config(*document);
        config.updateMMConfig(*document);
    } catch (const std::exception&) {
    }
    return 0;
}
