// Audio source playback: groups and effect chains, Play, one-shots, Stop, Pause, the per-frame
// upkeep of finished channels and the component life cycle.
#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioEffectChain.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/PlayerHooks.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uintptr_t kOneShotTag = 1;

bool IsActiveAndEnabled(AudioSource& source) {
    GameObject* gameObject = source.GetGameObjectPtr();
    return source.GetEnabled() && gameObject != nullptr && gameObject->IsActive();
}

void HandleComponentAdded(void* receiver, int, MessageData&) { static_cast<AudioSource*>(receiver)->ApplyFilters(); }

}}  // namespace ::ORVEX_FILE_ID

AudioClip* AudioSource::GetClip() const { return m_AudioClip.Get(); }

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == GetClip()) return;
    Stop(true);
    m_AudioClip = clip;
}

// ---- Groups and effects -----------------------------------------------------------------------

void AudioSource::SetupGroups() {
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr || !manager->IsKitStarted()) return;
    AudioKit::Mixer& kit = *manager->GetKitSystem();
    if (m_DryGroup == nullptr) LogKitError(kit.CreateBus("Dry Group", m_DryGroup));
    if (m_WetGroup == nullptr) LogKitError(kit.CreateBus("Wet Group", m_WetGroup));
    if (m_DryGroup == nullptr || m_WetGroup == nullptr) return;
    AudioKit::Bus* parent = m_BypassListenerEffects ? manager->GetNoFXUseVolumeGroup() : manager->GetFXUseVolumeGroup();
    if (parent == nullptr) return;
    if (m_BypassEffects) {
        LogKitError(parent->AddBus(m_DryGroup));
    } else {
        LogKitError(m_WetGroup->AddBus(m_DryGroup));
        LogKitError(parent->AddBus(m_WetGroup));
    }
    if (GameObject* gameObject = GetGameObjectPtr()) {
        for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
            Component* component = gameObject->GetComponentPtrAtIndex(i);
            if (component == nullptr || !component->IsDerivedFrom(kClassAudioFilter)) continue;
            if (AudioKit::Effect* effect = static_cast<AudioFilter*>(component)->GetEffect()) effect->SetActive(!m_BypassEffects);
        }
    }
    AudioKit::VoiceReverbSend send;
    send.room = m_BypassReverbZones ? -10000 : 0;
    if (m_Channel) m_Channel.SetReverbSend(send);
    for (const auto& shot : m_OneShots) shot->channel.SetReverbSend(send);
}

void AudioSource::ApplyFilters() {
    GameObject* gameObject = GetGameObjectPtr();
    if (m_WetGroup == nullptr || gameObject == nullptr) return;
    ChainFilterEffects(CollectFilterEffects(*gameObject, true), *m_WetGroup, m_PlayedEffect);
}

void AudioSource::ReleasePlayedEffect() {
    if (m_PlayedEffect != nullptr) LogKitError(m_PlayedEffect->Remove());
    ForgetPlayedFilter();
}

void AudioSource::ForgetPlayedFilter() {
    if (m_PlayedFilter != nullptr && m_PlayedFilter->GetPlayingSource() == this) m_PlayedFilter->SetPlayingSource(nullptr);
    m_PlayedEffect = nullptr;
    m_PlayedFilter = nullptr;
}

void AudioSource::UnlinkWhenSilent() {
    if (HasChannels()) return;
    if (GameObject* gameObject = GetGameObjectPtr()) DetachFilterEffects(CollectFilterEffects(*gameObject, false));
    if (AudioManager* manager = GetAudioManagerPtr()) manager->RemoveSource(*this);
}

void AudioSource::ReleaseGroups() {
    if (m_DryGroup != nullptr) LogKitError(m_DryGroup->Release());
    if (m_WetGroup != nullptr) LogKitError(m_WetGroup->Release());
    m_DryGroup = m_WetGroup = nullptr;
}

// ---- Play -------------------------------------------------------------------------------------

void AudioSource::Play(double startValue) {
    using namespace ORVEX_FILE_ID;
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr || manager->IsAudioDisabled()) return;
    if (!IsActiveAndEnabled(*this)) {
        WarningStringObject("Can not play a disabled audio source", GetInstanceID());
        return;
    }
    if (!HasChannels()) KeepPosition();
    SetupGroups();
    AudioClip* clip = GetClip();
    if (clip != nullptr && !clip->IsReadyToPlay()) return;
    if (m_Channel) {
        m_Channel.SetBus(m_DryGroup);
        // A channel held only until the frame step sets its start clock has no pause to resume.
        const bool pendingStart = m_ScheduledNode.IsInList() && m_ScheduledStart != 0.0;
        const bool heldForStart = pendingStart && m_HeldForStart && !m_PausedByCall;
        bool paused = false;
        if (!heldForStart && m_Channel.GetPaused(paused) == AudioKit::kOk && paused) {
            // Resumed, it is paused by call no more: a start the frame step has still to set would
            // otherwise be held paused by it for good.
            m_PausedByCall = false;
            ApplySettings();
            m_Channel.SetPaused(manager->IsPaused() || pendingStart);
            if (clip != nullptr) m_Channel.SetMode(clip->Is3D() ? AudioKit::kMode3D : AudioKit::kMode2D);
            manager->AddSourceToPlaying(*this, manager->IsPaused());
            return;
        }
        Stop(false);
    }
    // A script clip's stream callbacks run inside the kit calls that start and place a channel,
    // on the kit's stream thread while this one waits, and may destroy or disable this source there.
    const ObjectDestroyWatch self(*this);
    if (clip != nullptr) {
        const AudioKit::Voice channel = clip->CreateChannel(this);
        if (self.Gone() || !IsActiveAndEnabled(*this)) {
            channel.Stop();
            return;
        }
        // A play of this source from those callbacks is restarted by this one, which would
        // otherwise leave its channel playing with no source to stop it.
        if (m_Channel) Stop(false);
        m_Channel = channel;
    } else {
        const std::vector<AudioKit::Effect*> effects = CollectFilterEffects(GetGameObject(), true);
        if (!effects.empty()) {
            if (AudioCustomFilter* filter = AudioCustomFilter::FromEffect(effects.front())) {
                // Another source of this game object that played it lets go: the filter's end
                // stops only the one that plays it now.
                if (AudioSource* previous = filter->GetPlayingSource(); previous != nullptr && previous != this)
                    previous->ForgetPlayedFilter();
                filter->SetPlayingSource(this);
                m_PlayedFilter = filter;
                m_PlayedEffect = effects.front();
                LogKitError(m_PlayedEffect->Remove());
                if (LogKitError(manager->GetKitSystem()->PlayEffect(m_PlayedEffect, true, m_Channel)))
                    m_Channel.SetMode(AudioKit::kMode3D);
                else
                    ForgetPlayedFilter();   // it belongs in the chain, and its end stops nothing
            } else {
                // Told last: a script told of it may destroy this source.
                WarningStringObject(FormatString("Only custom filters can be played. Please add a custom filter or an "
                                                 "audioclip to the audiosource (%s).",
                                                 GetGameObject().GetName()),
                                    GetInstanceID());
                return;
            }
        }
    }
    if (!m_Channel) return;
    m_Channel.SetBus(m_DryGroup);
    ApplyFilters();
    m_Channel.SetUserData(this);
    ApplySettings();
    UpdateChannel3D(m_Channel);
    m_Channel.SetPosition(m_StartSample, AudioKit::kUnitPcm);
    if (self.Gone() || !m_Channel) return;   // its destruction or disabling stopped the channel
    manager->ScheduleSource(*this, startValue);
    m_PausedByCall = false;
    // A delayed or scheduled start stays paused until the frame step has set its start clock.
    m_HeldForStart = startValue != 0.0 && !manager->IsPaused();
    m_Channel.SetPaused(manager->IsPaused() || m_HeldForStart);
    manager->AddSourceToPlaying(*this, manager->IsPaused());
}

void AudioSource::SetScheduledStartClock(uint64_t clock) {
    m_Channel.SetStartDelay(AudioKit::kDelayMixerClockStart, clock);
    m_HasScheduledStart = true;
}

void AudioSource::DelayScheduledStart(uint64_t frames) {
    uint64_t clock = 0;
    if (m_Channel.GetStartDelay(AudioKit::kDelayMixerClockStart, clock) == AudioKit::kOk)
        m_Channel.SetStartDelay(AudioKit::kDelayMixerClockStart, clock + frames);
}

void AudioSource::SetMainChannelPaused(bool paused) {
    if (m_Channel) m_Channel.SetPaused(paused);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    using namespace ORVEX_FILE_ID;
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr || manager->IsAudioDisabled()) return;
    if (!IsActiveAndEnabled(*this)) {
        WarningStringObject("Can not play a disabled audio source", GetInstanceID());
        return;
    }
    if (!HasChannels()) KeepPosition();
    SetupGroups();
    auto shot = std::make_unique<OneShot>();
    shot->clip = &clip;
    // As in Play, the clip's stream callbacks may destroy or disable this source, or destroy the clip.
    const ObjectDestroyWatch self(*this);
    shot->channel = clip.CreateChannel(this);
    if (self.Gone() || !IsActiveAndEnabled(*this)) {
        shot->channel.Stop();
        return;
    }
    // A scale that is no finite number, which the kit would refuse, is the scale of a one-shot
    // given none.
    shot->volumeScale = std::isfinite(volumeScale) ? volumeScale : 1.0f;
    shot->source = this;
    ApplyFilters();
    if (!shot->channel) return;
    shot->channel.SetUserData(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(shot.get()) | kOneShotTag));
    if (m_DryGroup != nullptr) shot->channel.SetBus(m_DryGroup);
    const Vector3f position = GetGameObject().GetTransformPtr()->GetPosition();
    const AudioKit::Vector p{position.x, position.y, position.z}, v{};
    shot->channel.SetSpatialAttributes(&p, &v);
    const AudioKit::Voice channel = shot->channel;
    m_OneShots.push_back(std::move(shot));
    ApplySettings();
    channel.SetPaused(manager->IsPaused());
    // A source with a main channel is registered by its play already; moving it to the paused
    // list here would have the resume play a clip that the script paused.
    if (!m_Channel) manager->AddSourceToPlaying(*this, manager->IsPaused());
}

// ---- Stop and pause ---------------------------------------------------------------------------

void AudioSource::Stop(bool all) {
    m_HasScheduledStart = m_HasScheduledEnd = false;
    if (m_Channel) m_Channel.Stop();
    m_Channel = AudioKit::Voice();
    if (all) {
        for (const auto& shot : m_OneShots) shot->channel.Stop();
        m_OneShots.clear();
    }
    ReleasePlayedEffect();
    UnlinkWhenSilent();
}

// A script's pause during the manager's leaves the paused list, whose sources the resume plays;
// the manager's own pause puts the source back there.
void AudioSource::Pause() {
    m_PausedByCall = true;
    if (m_Channel) m_Channel.SetPaused(true);
    AudioManager* manager = GetAudioManagerPtr();
    if (manager != nullptr && m_PlayingNode.IsInList()) manager->AddSourceToPlaying(*this, false);
}

bool AudioSource::IsPlaying() const {
    bool paused = false;
    if (!m_Channel || m_Channel.GetPaused(paused) != AudioKit::kOk) return false;
    if (!m_PausedByCall) return true;
    bool playing = false;
    return m_Channel.IsPlaying(playing) == AudioKit::kOk && playing && !paused;
}

void AudioSource::PauseOneShots() {
    for (const auto& shot : m_OneShots) shot->channel.SetPaused(true);
}

void AudioSource::ResumeOneShots() {
    AudioManager* manager = GetAudioManagerPtr();
    const bool paused = manager != nullptr && manager->IsPaused();
    for (const auto& shot : m_OneShots) shot->channel.SetPaused(paused);
}

void AudioSource::OnChannelEnded(const AudioKit::Voice& channel) {
    if (channel == m_Channel) {
        m_HasScheduledStart = false;
        m_Channel.Stop();
        m_Channel = AudioKit::Voice();
        ReleasePlayedEffect();
    } else {
        auto found = std::find_if(m_OneShots.begin(), m_OneShots.end(),
                                  [&](const std::unique_ptr<OneShot>& shot) { return shot->channel == channel; });
        if (found != m_OneShots.end()) {
            (*found)->channel.Stop();
            m_OneShots.erase(found);
        }
    }
    UnlinkWhenSilent();
}

void AudioSource::UpdateChannels() {
    using namespace ORVEX_FILE_ID;
    if (!IsActiveAndEnabled(*this)) return;
    for (size_t i = 0; i < m_OneShots.size();) {
        bool playing = true;
        if (m_OneShots[i]->channel.IsPlaying(playing) != AudioKit::kOk) playing = true;
        if (playing && UpdateChannel3D(m_OneShots[i]->channel)) {
            ++i;
            continue;
        }
        m_OneShots[i]->channel.Stop();
        m_OneShots.erase(m_OneShots.begin() + std::ptrdiff_t(i));
    }
    if (!m_Channel) return;
    bool paused = false;
    const AudioKit::Result result = m_Channel.GetPaused(paused);
    if (result == AudioKit::kErrInvalidHandle) {
        m_HasScheduledStart = m_HasScheduledEnd = false;
        m_Channel = AudioKit::Voice();
        // The kit gave a filter's signal channel to another sound; a chain that took the filter in
        // since keeps it.
        ForgetPlayedFilter();
    } else if (!paused) {
        UpdateChannel3D(m_Channel);
    }
    // A paused channel, or a source whose channels ended, follows the moves it makes meanwhile.
    KeepPosition();
}

// ---- Life cycle -------------------------------------------------------------------------------

void AudioSource::FinishLoad(int awakeMode) {
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive();
    if (active) SetupGroups();
    ApplySettings();
    if (active && (awakeMode & (1 | 4 | 8)) != 0) m_LastPosition = gameObject->GetTransformPtr()->GetPosition();
    AudioBehaviour::FinishLoad(awakeMode);
}

void AudioSource::AddToManager() {
    if (m_PlayOnAwake && IsWorldPlaying() && !IsPlaying() && ORVEX_FILE_ID::IsActiveAndEnabled(*this)) Play(0.0);
}

void AudioSource::RemoveFromManager() { Stop(true); }

void AudioSource::Deactivate(int operation) {
    if (operation == 1) return;
    AudioBehaviour::Deactivate(operation);
    ReleaseGroups();
}

void AudioSource::CloseKitObjects() {
    Stop(true);
    if (GameObject* gameObject = GetGameObjectPtr()) {
        for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
            Component* component = gameObject->GetComponentPtrAtIndex(i);
            if (component == nullptr) continue;
            if (component->IsDerivedFrom(kClassAudioFilter)) static_cast<AudioFilter*>(component)->ReleaseEffect();
            else if (component->GetClassID() == kClassMonoBehaviour) AudioCustomFilter::ReleaseEffectOf(*component);
        }
    }
    ReleaseGroups();
}

void AudioSource::InitializeClass() {
    RegisterMessageHandler(kClassAudioSource, kMsgOnDidAddComponent, &ORVEX_FILE_ID::HandleComponentAdded,
                           kMsgOnDidAddComponent.parameterKind);
}
