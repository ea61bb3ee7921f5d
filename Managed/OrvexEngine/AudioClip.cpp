#include "Managed/OrvexEngine/AudioClip.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace OrvexEngine {

void AudioClip::InvokePCMReaderCallback_Internal(const ScriptRef<ScriptArray>& data) {
    // Held across the call: the callback may replace the field.
    const ScriptRef<PCMReaderCallback> callback = m_PCMReaderCallback;
    if (!callback) return;
    void* args[] = {data.Get()};
    callback->DynamicInvoke(args);
}

void AudioClip::InvokePCMSetPositionCallback_Internal(int32_t position) {
    const ScriptRef<PCMSetPositionCallback> callback = m_PCMSetPositionCallback;
    if (!callback) return;
    void* args[] = {&position};
    callback->DynamicInvoke(args);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AudioClip::PCMReaderCallback, kEngineImage, "", "PCMReaderCallback") {
    c.nestedIn<OrvexEngine::AudioClip>();
}
ORVEX_REGISTER(OrvexEngine::AudioClip::PCMSetPositionCallback, kEngineImage, "", "PCMSetPositionCallback") {
    c.nestedIn<OrvexEngine::AudioClip>();
}
ORVEX_REGISTER(OrvexEngine::AudioClip, kEngineImage, "OrvexEngine", "AudioClip") {
    c.field(ORVEX_FIELD(Private, m_PCMReaderCallback))
     .field(ORVEX_FIELD(Private, m_PCMSetPositionCallback))
     .method(ORVEX_METHOD(Private, InvokePCMReaderCallback_Internal), {"data"})
     .method(ORVEX_METHOD(Private, InvokePCMSetPositionCallback_Internal), {"position"});
}
