// A server's message table, as the loginapp or (by the first byte) the baseapp sends it.
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzing::Harness::get().messageTable(data + 1, size - 1, (data[0] & 1) != 0);
    return 0;
}
