/*
 * Runs a script's audio callback inside the kit's mixer. The effect carries its filter as user
 * data; for each block ReadCallback finds the filter again, copies the samples into a shared
 * managed array, lets the script edit it in place and copies the result out. The shared buffers
 * have to exist before the first block, so they are requested before the effect is created and the
 * callback merely looks them up. Releasing goes the other way round: the source playing the effect
 * stops before the effect goes.
 */
#include "Runtime/Audio/AudioCustomFilter.h"

#include <algorithm>
#include <cstring>

#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Audio/AudioEffectChain.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"

namespace { namespace ORVEX_FILE_ID {

constexpr unsigned int kReaderCapacity = 4096;

}}  // namespace ::ORVEX_FILE_ID

// ---- Buffers ----------------------------------------------------------------------------------

ScriptRef<ScriptArray> CustomFilterBuffers::MakeFloatArray(unsigned int samples) {
    return CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonSingle), static_cast<int32_t>(samples));
}

CustomFilterBuffers::CustomFilterBuffers(AudioKit::Mixer* mixer) {
    using namespace ORVEX_FILE_ID;
    // These defaults stand when there is no mixer to ask: 1024 frames of 2 channels reserve 2048
    // floats.
    unsigned int blockLength = 1024;
    int blocks = 0, rate = 0, outputs = 2, inputs = 2;
    if (mixer != nullptr) {
        mixer->GetDspBufferSize(blockLength, blocks);
        mixer->GetSoftwareFormat(rate, outputs, inputs);
    }
    readerCapacity = kReaderCapacity;
    reader = MakeFloatArray(readerCapacity);
    // Samples are interleaved, so a block needs frames times channels, and the wider side is
    // reserved: 512 frames with 6 outputs and 2 inputs make 3072 floats.
    filterCapacity = blockLength * unsigned(std::max(outputs, inputs));
    filter = MakeFloatArray(filterCapacity);
}

ScriptArray* CustomFilterBuffers::Take(ScriptRef<ScriptArray>& array, unsigned int& capacity, unsigned int samples) {
    // Shrinking changes the visible length and leaves the capacity alone: an array of 2048 shown
    // at 1024 can still be shown at 2048 later. An empty reference, a longer request or a refused
    // length falls through to a new array.
    if (array && samples <= capacity && array->SetVisibleLength(static_cast<int32_t>(samples))) return array.Get();
    array = MakeFloatArray(samples);
    capacity = samples;
    return array.Get();
}

// ---- Filter -----------------------------------------------------------------------------------

AudioCustomFilter::AudioCustomFilter(MonoBehaviour& behaviour) : m_Domain(Domain::Get()), m_Behaviour(&behaviour) {
    // This may yield nothing while the kit is not started; m_Effect then stays null and a later
    // call tries again.
    GetOrCreateEffect();
}

AudioCustomFilter::~AudioCustomFilter() { ReleaseEffect(); }

AudioKit::Effect* AudioCustomFilter::GetOrCreateEffect() {
    if (m_Effect != nullptr) return m_Effect;
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr || !manager->IsKitStarted()) return nullptr;
    // The result is dropped on purpose: the call is here so that the buffers exist before the
    // effect can run, since ReadCallback gives up without them.
    manager->GetCustomFilterBuffers();
    AudioKit::EffectDescription description;
    description.read = &AudioCustomFilter::ReadCallback;
    // A raw pointer, so the filter must outlive its effect; the destructor sees to that by
    // releasing the effect.
    description.userData = this;
    if (!LogKitError(manager->GetKitSystem()->CreateEffect(description, m_Effect))) return nullptr;
    // Chaining alone does not make the script heard: nothing in this class lifts the bypass.
    m_Effect->SetBypass(true);
    return m_Effect;
}

// A component is announced to its game object's source and listener before it has its script,
// so their chains cannot take a script filter in then; it joins them once it is enabled, and
// runs from the next block without the source's channel being touched. Chaining again what is
// chained already leaves the same chain.
void AudioCustomFilter::JoinLiveChains() {
    GameObject* gameObject = m_Behaviour->GetGameObjectPtr();
    // An effect that a source plays as its signal must not be chained as a filter too.
    if (m_Effect == nullptr || m_PlayingSource != nullptr || gameObject == nullptr) return;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
        Component* component = gameObject->GetComponentPtrAtIndex(i);
        if (component == nullptr) continue;
        if (component->GetClassID() == kClassAudioSource) {
            auto* source = static_cast<AudioSource*>(component);
            if (source->HasChannels()) source->ApplyFilters();
        } else if (component->GetClassID() == kClassAudioListener) {
            auto* listener = static_cast<AudioListener*>(component);
            if (listener->IsAddedToManager()) listener->ApplyFilters();
        }
    }
}

// The source that plays the effect as its signal holds it: stopped first, it lets go. Another
// source of the game object closing first must not leave it a freed effect to stop.
void AudioCustomFilter::ReleaseEffect() {
    if (m_PlayingSource != nullptr) m_PlayingSource->Stop(true);
    if (m_Effect != nullptr) LogKitError(m_Effect->Release());
    // With the pointer cleared, a second release, such as the destructor's after ReleaseEffectOf,
    // does nothing.
    m_Effect = nullptr;
}

AudioCustomFilter* AudioCustomFilter::FromEffect(AudioKit::Effect* effect) {
    void* data = nullptr;
    if (effect == nullptr || effect->GetUserData(data) != AudioKit::kOk) return nullptr;
    // The cast checks no type: non-null user data is taken for a filter, so effects of another
    // kind must leave theirs null.
    return static_cast<AudioCustomFilter*>(data);
}

void AudioCustomFilter::ReleaseEffectOf(Component& behaviour) {
    if (AudioCustomFilter* filter = FromEffect(static_cast<MonoBehaviour&>(behaviour).GetAudioFilterDSP()))
        filter->ReleaseEffect();
}

AudioKit::Result AudioCustomFilter::ReadCallback(AudioKit::EffectState* state, float* in, float* out,
                                                 unsigned int length, int inChannels, int) noexcept {
    // The kit calls through a noexcept function, where an escaping exception would end the
    // process, so it is swallowed here and the kit still gets kOk.
    try {
        AudioCustomFilter* filter = FromEffect(state->effect);
        if (filter == nullptr || !filter->m_Behaviour->GetEnabled()) return AudioKit::kOk;
        AudioManager* manager = GetAudioManagerPtr();
        CustomFilterBuffers* buffers = manager != nullptr ? manager->GetExistingCustomFilterBuffers() : nullptr;
        if (buffers == nullptr) return AudioKit::kOk;
        // Remembers whether this call attached the thread, so that the main thread, or one whose
        // attach failed, is not detached below.
        const bool attached = !IsScriptMainThread() && Scripting::AttachCurrentThreadToScripting(filter->m_Domain);
        {
            // The inner block closes this scope before the thread is detached.
            ScriptWorldScope world;
            const unsigned int samples = length * unsigned(inChannels);
            ScriptArray* array = buffers->FilterArray(samples);
            std::memcpy(array->Data(), in, size_t(samples) * sizeof(float));
            ScriptObject* instance = filter->m_Behaviour->GetInstance();
            const ScriptingMethod* method = filter->m_Behaviour->GetMethod(kOnAudioFilterRead);
            if (instance != nullptr && method != nullptr) {
                ScriptingInvocation invocation(method);
                invocation.object = instance;
                invocation.logContext = filter->m_Behaviour->GetInstanceID();
                invocation.raiseUnhandledOffMainThread = true;
                invocation.arguments.AddArray(array);
                invocation.arguments.AddInt(inChannels);
                ScriptRef<ScriptObject> exception;
                invocation.InvokeChecked(&exception);
                // After a script exception the half-edited array is discarded and `out` is left as
                // the kit passed it.
                if (!exception) std::memcpy(out, array->Data(), size_t(samples) * sizeof(float));
            }
        }
        if (attached) Scripting::DetachCurrentThreadFromScripting();
    } catch (...) {
    }
    return AudioKit::kOk;
}
