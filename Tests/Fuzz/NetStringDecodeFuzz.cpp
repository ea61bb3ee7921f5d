// The string compressor's decoder on any bits: it fails cleanly, and what it accepts fits the
// buffer and reads back the same after writing it again.
#include <cstdlib>
#include <string>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/StringCompressor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace NetKit;
    const int maximum = size > 0 && data[0] < 16 ? data[0] + 1 : 4096;
    BitStream stream(data, size);
    std::string text;
    if (!DecodeString(text, maximum, stream)) {
        if (!text.empty()) std::abort();
        return 0;
    }
    if (int(text.size()) >= maximum) std::abort();
    BitStream again;
    EncodeString(text, maximum, again);
    std::string back;
    if (!DecodeString(back, maximum, again) || back != text) std::abort();
    return 0;
}
