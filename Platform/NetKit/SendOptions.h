// How a message travels: its priority in the send queues, its reliability and its ordering channel.
#pragma once
#include <cstdint>

namespace NetKit {

enum class Priority : uint8_t { kImmediate, kHigh, kMedium, kLow };
constexpr int kPriorityCount = 4;

enum class Reliability : uint8_t {
    kUnreliable,           // may be lost, duplicated or reordered
    kUnreliableSequenced,  // may be lost; never delivered after a newer one of its channel
    kReliable,             // arrives once, in any order
    kReliableOrdered,      // arrives once, in send order within its channel
};

constexpr int kChannelCount = 32;

// Messages above this size are refused by the sender and never assembled by a receiver.
constexpr uint32_t kMaxMessageBytes = 1u << 20;

}  // namespace NetKit
