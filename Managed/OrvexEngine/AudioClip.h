// The managed audio clip: the two callbacks a script gives when it creates a clip, and the two
// methods through which the engine calls them from the kit's stream thread.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"

class ScriptArray;

namespace OrvexEngine {

class AudioClip final : public Object {
    ORVEX_SCRIPT_CLASS(AudioClip);
public:
    // Fills the array with the next samples.
    class PCMReaderCallback final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(PCMReaderCallback);
    };
    // Told the new play position in samples.
    class PCMSetPositionCallback final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(PCMSetPositionCallback);
    };

    ScriptRef<PCMReaderCallback> m_PCMReaderCallback;
    ScriptRef<PCMSetPositionCallback> m_PCMSetPositionCallback;

    void InvokePCMReaderCallback_Internal(const ScriptRef<ScriptArray>& data);
    void InvokePCMSetPositionCallback_Internal(int32_t position);
};

}  // namespace OrvexEngine
