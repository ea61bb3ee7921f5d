// The one timestamp a message may carry: its timestamp prefix's, or a timestamped remote call's.
#pragma once
#include <cstddef>
#include <cstdint>

namespace NetKit {

// Moves the message's timestamp by `deltaMs`, from one clock into another; a message without one is left alone.
void ShiftMessageStamp(uint8_t* data, size_t length, int64_t deltaMs);

}  // namespace NetKit
