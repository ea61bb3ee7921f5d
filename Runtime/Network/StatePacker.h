// The one serializer of typed values in network messages, in either direction. Given a new-state
// array it works in delta mode: each value is compared with the same position of the previous
// state, only changed ones travel behind a 1 bit, and the new state collects what the receiver holds.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Network/NetworkViewID.h"

namespace NetKit {
class BitStream;
}
struct Vector3f;
struct Quaternionf;

class StatePacker {
public:
    StatePacker(NetKit::BitStream& stream, bool reading);
    StatePacker(NetKit::BitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previousState, int previousSize, bool reading);

    void Serialize(bool& value);
    void Serialize(char& value);
    void Serialize(int32_t& value);
    void Serialize(float& value, float maxDelta);
    void Serialize(Vector3f& value, float maxDelta);
    void Serialize(Quaternionf& value, float maxDelta);
    void Serialize(NetworkViewID& value);
    // The bytes travel unframed: both sides know the length.
    void Serialize(uint8_t* data, int length);

    bool HasChanged() const { return m_Changed; }
    bool ReadSucceeded() const { return m_ReadSucceeded; }
    bool IsReading() const { return m_Reading; }
    NetKit::BitStream& GetStream() { return m_Stream; }

private:
    bool IsDelta() const { return m_NewState != nullptr; }
    // The previous state's bytes at the delta position (zeros past its end); moves the position on.
    void TakeOld(void* target, int size);
    void Append(const void* source, int size);
    // Reads the changed bit; false when the old value stands.
    bool ReadChangedBit();

    NetKit::BitStream& m_Stream;
    int m_DeltaReadPos = 0;
    const uint8_t* m_PreviousState = nullptr;
    int m_PreviousSize = 0;
    std::vector<uint8_t>* m_NewState = nullptr;
    bool m_Changed = false;
    bool m_Reading = false;
    bool m_ReadSucceeded = true;
};
