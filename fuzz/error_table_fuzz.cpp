// A server's table of error codes.
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Harness::get().errorTable(data, size);
    return 0;
}
