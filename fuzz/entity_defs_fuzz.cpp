// A server's entity definitions with the data types they declare.
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Harness::get().entityDefs(data, size);
    return 0;
}
