// The managed audio clip: its sample data, and clips made from script whose samples come from
// managed callbacks, which the engine calls through the two invoke methods from the kit's threads.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

class AudioClip final : public Object {
    ORVEX_SCRIPT_CLASS(AudioClip);
public:
    // Fills the array with the next samples, interleaved by channel.
    class PCMReaderCallback final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(PCMReaderCallback);
    };
    // Told the new read position in sample frames.
    class PCMSetPositionCallback final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(PCMSetPositionCallback);
    };

    ScriptRef<PCMReaderCallback> pcmReaderCallback;
    ScriptRef<PCMSetPositionCallback> pcmSetPositionCallback;

    void ctor() {}
    // Under the clip's monitor, so several threads may add and remove.
    void add_pcmReaderCallback(const ScriptRef<PCMReaderCallback>& value);
    void remove_pcmReaderCallback(const ScriptRef<PCMReaderCallback>& value);
    void add_pcmSetPositionCallback(const ScriptRef<PCMSetPositionCallback>& value);
    void remove_pcmSetPositionCallback(const ScriptRef<PCMSetPositionCallback>& value);

    float get_length();
    int32_t get_samples();
    int32_t get_channels();
    int32_t get_frequency();
    bool get_isReadyToPlay();
    void GetData(const ScriptRef<ScriptArrayOf<float>>& data, int32_t offsetSamples);
    void SetData(const ScriptRef<ScriptArrayOf<float>>& data, int32_t offsetSamples);

    // Argument errors raise before any engine clip is made.
    static ScriptRef<AudioClip> CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream);
    static ScriptRef<AudioClip> CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream,
                                               const ScriptRef<PCMReaderCallback>& pcmreadercallback);
    static ScriptRef<AudioClip> CreateUserClip(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels,
                                               int32_t frequency, bool _3D, bool stream,
                                               const ScriptRef<PCMReaderCallback>& pcmreadercallback,
                                               const ScriptRef<PCMSetPositionCallback>& pcmsetpositioncallback);

    // Called by the engine, on whatever thread the kit asks from; the fields are read unlocked.
    void InvokePCMReaderCallback_Internal(const ScriptRef<ScriptArrayOf<float>>& data);
    void InvokePCMSetPositionCallback_Internal(int32_t position);

private:
    static ScriptRef<AudioClip> Construct_Internal();
    void Init_Internal(const ScriptRef<ScriptString>& name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                       bool _3D, bool stream);
};

}  // namespace OrvexEngine
