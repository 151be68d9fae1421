#include "net/packet.h"

#include <cstdint>

// Any frame parses without a fault, and an event that parses is written back as the same event.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvat;
    const Packet packet = parsePacket({reinterpret_cast<const char*>(data), size});
    if (packet.type != Packet::Type::Event)
        return 0;
    const Packet again = parsePacket(eventFrame(packet.name, packet.data));
    if (again.type != Packet::Type::Event || again.name != packet.name || toText(again.data) != toText(packet.data))
        __builtin_trap();
    return 0;
}
