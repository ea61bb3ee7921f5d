// Loading an object from its own bytes with one float damaged, as a damaged file would hold it.
#pragma once
#include <algorithm>
#include <cstring>

#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace OrvexTest {

// Writes `from`, stores `stored` over the first float that reads `marked` and reads the bytes into
// `into`; false when no float reads `marked`.
template <class T>
bool LoadWithFloatDamaged(T& from, T& into, float marked, float stored, uint32_t flags = 0) {
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(from, flags);
    const auto* pattern = reinterpret_cast<const uint8_t*>(&marked);
    const auto at = std::search(bytes.begin(), bytes.end(), pattern, pattern + 4);
    if (at == bytes.end()) return false;
    std::memcpy(&*at, &stored, 4);
    SerializeTest::ReadFromBytes(into, bytes, flags);
    return true;
}

}  // namespace OrvexTest
