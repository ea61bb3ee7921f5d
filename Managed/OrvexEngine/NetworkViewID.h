// A network view's identity across peers as scripts hold it: level prefix, ID and type, the
// engine's three words.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

struct NetworkViewID {
    uint32_t m_LevelPrefix;
    uint32_t m_ID;
    uint32_t m_Type;

    static NetworkViewID get_unassigned() { return NetworkViewID{0, 0, 0}; }
    // The owner of the ID is this peer's player.
    bool get_isMine() const;
    NetworkPlayer get_owner() const;
    ScriptRef<ScriptString> ToString() const;
    int32_t GetHashCode() const { return int32_t(m_LevelPrefix ^ m_ID ^ m_Type); }
    // Only another view ID of the same three words is equal.
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    bool operator==(const NetworkViewID& other) const {
        return m_LevelPrefix == other.m_LevelPrefix && m_ID == other.m_ID && m_Type == other.m_Type;
    }
};
static_assert(sizeof(NetworkViewID) == 12);

}  // namespace OrvexEngine
