#include "Runtime/Network/StatePacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"

namespace { namespace ORVEX_FILE_ID {

// The stored form of a view ID: prefix, ID, type.
void StoreViewID(const NetworkViewID& viewID, uint8_t* bytes) {
    const uint32_t words[3] = {viewID.levelPrefix, viewID.id, viewID.type};
    std::memcpy(bytes, words, sizeof(words));
}
NetworkViewID LoadViewID(const uint8_t* bytes) {
    uint32_t words[3];
    std::memcpy(words, bytes, sizeof(words));
    return {words[0], words[1], words[2]};
}

}}  // namespace ::ORVEX_FILE_ID

StatePacker::StatePacker(NetKit::BitStream& stream, bool reading) : m_Stream(stream), m_Changed(true), m_Reading(reading) {}

StatePacker::StatePacker(NetKit::BitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previousState, int previousSize,
                         bool reading)
    : m_Stream(stream), m_PreviousState(previousState), m_PreviousSize(previousState ? previousSize : 0), m_NewState(newState),
      m_Changed(newState == nullptr), m_Reading(reading) {}

void StatePacker::TakeOld(void* target, int size) {
    if (size <= 0) return;
    auto* bytes = static_cast<uint8_t*>(target);
    std::memset(bytes, 0, size_t(size));
    if (m_DeltaReadPos < m_PreviousSize) {
        const int available = std::min(size, m_PreviousSize - m_DeltaReadPos);
        std::memcpy(bytes, m_PreviousState + m_DeltaReadPos, size_t(available));
    }
    m_DeltaReadPos += size;
}

void StatePacker::Append(const void* source, int size) {
    if (size <= 0) return;
    const auto* bytes = static_cast<const uint8_t*>(source);
    m_NewState->insert(m_NewState->end(), bytes, bytes + size);
}

bool StatePacker::ReadChangedBit() {
    bool changed = false;
    if (!m_Stream.ReadBit(changed)) {
        m_ReadSucceeded = false;
        return false;
    }
    return changed;
}

void StatePacker::Serialize(bool& value) {
    if (!IsDelta()) {
        if (!m_Reading) m_Stream.WriteBit(value);
        else if (!m_Stream.ReadBit(value)) m_ReadSucceeded = false;
        return;
    }
    uint8_t old = 0;
    TakeOld(&old, 1);
    if (m_Reading) {
        if (!m_Stream.ReadBit(value)) m_ReadSucceeded = false;
    } else {
        m_Stream.WriteBit(value);
        if (uint8_t(value) != old) m_Changed = true;
    }
    const uint8_t stored = value ? 1 : 0;
    Append(&stored, 1);
}

void StatePacker::Serialize(char& value) {
    uint8_t byte = uint8_t(value);
    if (!IsDelta()) {
        if (!m_Reading) m_Stream.WriteU8(byte);
        else if (!m_Stream.ReadU8(byte)) m_ReadSucceeded = false;
        value = char(byte);
        return;
    }
    uint8_t old = 0;
    TakeOld(&old, 1);
    if (m_Reading) {
        if (!ReadChangedBit()) byte = old;
        else if (!m_Stream.ReadU8(byte)) m_ReadSucceeded = false;
    } else if (byte == old) {
        m_Stream.WriteBit(false);
    } else {
        m_Stream.WriteBit(true);
        m_Stream.WriteU8(byte);
        m_Changed = true;
    }
    value = char(byte);
    Append(&byte, 1);
}

void StatePacker::Serialize(int32_t& value) {
    if (!IsDelta()) {
        if (!m_Reading) m_Stream.WriteI32(value);
        else if (!m_Stream.ReadI32(value)) m_ReadSucceeded = false;
        return;
    }
    int32_t old = 0;
    TakeOld(&old, 4);
    if (m_Reading) {
        if (!ReadChangedBit()) value = old;
        else if (!m_Stream.ReadI32(value)) m_ReadSucceeded = false;
    } else if (value == old) {
        m_Stream.WriteBit(false);
    } else {
        m_Stream.WriteBit(true);
        m_Stream.WriteI32(value);
        m_Changed = true;
    }
    Append(&value, 4);
}

void StatePacker::Serialize(float& value, float maxDelta) {
    if (!IsDelta()) {
        if (!m_Reading) m_Stream.WriteFloat(value);
        else if (!m_Stream.ReadFloat(value)) m_ReadSucceeded = false;
        return;
    }
    float old = 0;
    TakeOld(&old, 4);
    if (m_Reading) {
        if (!ReadChangedBit()) value = old;
        else if (!m_Stream.ReadFloat(value)) m_ReadSucceeded = false;
        Append(&value, 4);
    } else if (std::fabs(value - old) < maxDelta) {
        // The last value sent stays the reference, so small drifts add up until they travel.
        m_Stream.WriteBit(false);
        Append(&old, 4);
    } else {
        m_Stream.WriteBit(true);
        m_Stream.WriteFloat(value);
        Append(&value, 4);
        m_Changed = true;
    }
}

void StatePacker::Serialize(Vector3f& value, float maxDelta) {
    Serialize(value.x, maxDelta);
    Serialize(value.y, maxDelta);
    Serialize(value.z, maxDelta);
}

void StatePacker::Serialize(Quaternionf& value, float maxDelta) {
    Serialize(value.x, maxDelta);
    Serialize(value.y, maxDelta);
    Serialize(value.z, maxDelta);
    Serialize(value.w, maxDelta);
}

void StatePacker::Serialize(NetworkViewID& value) {
    if (!IsDelta()) {
        if (!m_Reading) WriteNetworkViewID(m_Stream, value);
        else if (!ReadNetworkViewID(m_Stream, value)) m_ReadSucceeded = false;
        return;
    }
    uint8_t oldBytes[12];
    TakeOld(oldBytes, 12);
    const NetworkViewID old = ORVEX_FILE_ID::LoadViewID(oldBytes);
    if (m_Reading) {
        if (!ReadChangedBit()) value = old;
        else if (!ReadNetworkViewID(m_Stream, value)) m_ReadSucceeded = false;
    } else if (value == old) {
        m_Stream.WriteBit(false);
    } else {
        m_Stream.WriteBit(true);
        WriteNetworkViewID(m_Stream, value);
        m_Changed = true;
    }
    uint8_t stored[12];
    ORVEX_FILE_ID::StoreViewID(value, stored);
    Append(stored, 12);
}

void StatePacker::Serialize(uint8_t* data, int length) {
    if (length < 0) return;
    if (!IsDelta()) {
        if (!m_Reading) m_Stream.WriteBytes(data, size_t(length));
        else if (!m_Stream.ReadBytes(data, size_t(length))) m_ReadSucceeded = false;
        return;
    }
    int32_t oldLength = 0;
    TakeOld(&oldLength, 4);
    std::vector<uint8_t> old(size_t(std::clamp(oldLength, 0, std::max(0, m_PreviousSize - m_DeltaReadPos))));
    TakeOld(old.data(), int(old.size()));
    // A previous state cut short holds fewer bytes than its length says: that block is not the same.
    const bool sameLength = oldLength == length && old.size() == size_t(length);
    const bool same = sameLength && (length == 0 || std::memcmp(old.data(), data, size_t(length)) == 0);
    if (m_Reading) {
        if (!ReadChangedBit()) {
            if (sameLength && length > 0) std::memcpy(data, old.data(), size_t(length));
        } else if (!m_Stream.ReadBytes(data, size_t(length))) {
            m_ReadSucceeded = false;
        }
    } else if (same) {
        m_Stream.WriteBit(false);
    } else {
        m_Stream.WriteBit(true);
        m_Stream.WriteBytes(data, size_t(length));
        m_Changed = true;
    }
    Append(&length, 4);
    Append(data, length);
}
