// The stream a script's "OnSerializeNetworkView" writes its state to, or reads it from: each
// Serialize goes one way or the other as the engine's packer runs, and only during that call.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexEngine {

class BitStream final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BitStream);
public:
    void* m_Ptr;

    void Serialize(bool& value);
    void Serialize(char16_t& value);
    void Serialize(int32_t& value);
    void Serialize(float& value, float maxDelta = 0.00001f);
    void Serialize(Quaternion& value, float maxDelta = 0.00001f);
    void Serialize(Vector3& value, float maxDelta = 0.00001f);
    void Serialize(NetworkPlayer& value);
    void Serialize(NetworkViewID& value);
    bool get_isReading();
    bool get_isWriting();
};

}  // namespace OrvexEngine
