// Received bytes through the message reader into every handler of the client.
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Harness::get().reader(data, size);
    return 0;
}
