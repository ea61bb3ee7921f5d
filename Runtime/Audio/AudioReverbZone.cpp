/*
 * Drives one kit space reverb from a zone's settings. The reverb is created lazily by
 * ActivateReverb when the zone joins the manager, then switched off but kept when it leaves, and
 * released with the zone. Parameters go one way: GetReverbProperties picks the preset row or the
 * zone's own fields, and ApplyReverb hands the result to the kit along with position and
 * distances. Update sends position and distances again, so a moved zone follows its object, while
 * changed parameters need another ApplyReverb. The kit steps do nothing while m_KitReverb is null,
 * so they may run before activation.
 */
#include "Runtime/Audio/AudioReverbZone.h"

#include <algorithm>

#include "Platform/AudioKit/Mixer.h"
#include "Platform/AudioKit/SpaceReverb.h"
#include "Runtime/Audio/AudioEffectChain.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Audio/AudioSettingNumbers.h"
#include "Runtime/Audio/ReverbPresets.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"

// The member initializers have already set preset 1, so the copy fills the parameter fields from
// that row instead of leaving their zeros.
AudioReverbZone::AudioReverbZone(MemoryLabel label) : Behaviour(label) { CopyPresetToFields(); }

// The kit object goes first, then the list node, so that no manager list keeps a pointer to a
// destroyed zone.
AudioReverbZone::~AudioReverbZone() {
    ReleaseReverb();
    m_Node.RemoveFromList();
}

// The preset is set before the copy, which reads it to choose the row. The kit reverb is not
// touched here; ApplyReverb carries the new values over.
void AudioReverbZone::Reset() {
    Behaviour::Reset();
    m_MinDistance = 10.0f;
    m_MaxDistance = 15.0f;
    m_ReverbPreset = 1;
    CopyPresetToFields();
}

void AudioReverbZone::CheckConsistency() {
    Behaviour::CheckConsistency();
    // A float that is no number takes its default (preset 1's for the parameters): the kit
    // refuses a NaN or infinite distance, and a stored NaN would read back as the setting.
    const AudioKit::ReverbSettings& d = *GetReverbPreset(1);
    // The minimum is settled first because the next line uses it as the floor of the maximum. With
    // no upper limit, an infinite maximum falls back to 15: a minimum of 40 with an infinite
    // maximum ends as 40 and 40.
    m_MinDistance = FiniteSetting(m_MinDistance, 10.0f, 0.0f);
    m_MaxDistance = std::max(FiniteSetting(m_MaxDistance, 15.0f), m_MinDistance);
    m_Room = std::clamp(m_Room, -10000, 0);
    m_RoomHF = std::clamp(m_RoomHF, -10000, 0);
    // An infinity is caught by a finite limit before the fallback is considered: an infinite decay
    // time becomes 20, and only a NaN takes preset 1's value.
    m_DecayTime = FiniteSetting(m_DecayTime, d.decayTime, 0.1f, 20.0f);
    m_DecayHFRatio = FiniteSetting(m_DecayHFRatio, d.decayHighFrequencyRatio, 0.1f, 2.0f);
    m_Reflections = std::clamp(m_Reflections, -10000, 1000);
    m_ReflectionsDelay = FiniteSetting(m_ReflectionsDelay, d.reflectionsDelay, 0.0f, 0.3f);
    m_Reverb = std::clamp(m_Reverb, -10000, 2000);
    m_ReverbDelay = FiniteSetting(m_ReverbDelay, d.reverbDelay, 0.0f, 0.1f);
    m_HFReference = FiniteSetting(m_HFReference, d.highFrequencyReference, 1000.0f, 20000.0f);
    m_RoomRolloffFactor = FiniteSetting(m_RoomRolloffFactor, 0.0f, 0.0f, 10.0f);
    m_Diffusion = FiniteSetting(m_Diffusion, d.diffusion, 0.0f, 100.0f);
    m_Density = FiniteSetting(m_Density, d.density, 0.0f, 100.0f);
    m_LFReference = FiniteSetting(m_LFReference, d.lowFrequencyReference, 20.0f, 1000.0f);
    m_RoomLF = std::clamp(m_RoomLF, -10000, 0);
}

AudioKit::ReverbSettings AudioReverbZone::GetReverbProperties() const {
    // A negative preset has no row: it counts as the zone's own parameters, as above 26.
    if (const AudioKit::ReverbSettings* preset = GetReverbPreset(m_ReverbPreset)) return *preset;
    // Values are matched by position, so the order must follow the members of ReverbSettings; note
    // that m_RoomLF comes right after m_RoomHF here, unlike in Transfer.
    return AudioKit::ReverbSettings{0,          -1,          1.0f,        m_Room,         m_RoomHF,
                                    m_RoomLF,   m_DecayTime, m_DecayHFRatio, 1.0f,       m_Reflections,
                                    m_ReflectionsDelay, m_Reverb, m_ReverbDelay, 0.25f,  0.0f,
                                    m_HFReference, m_LFReference, m_Diffusion, m_Density, 0x33f};
}

// Works on a copy of the settings. With a preset outside the table they come from these same
// fields, so the parameters are written back unchanged.
void AudioReverbZone::CopyPresetToFields() {
    const AudioKit::ReverbSettings p = GetReverbProperties();
    m_Room = p.room;
    m_RoomHF = p.roomHighFrequency;
    m_RoomLF = p.roomLowFrequency;
    m_DecayTime = p.decayTime;
    m_DecayHFRatio = p.decayHighFrequencyRatio;
    m_Reflections = p.reflections;
    m_ReflectionsDelay = p.reflectionsDelay;
    m_Reverb = p.reverb;
    m_ReverbDelay = p.reverbDelay;
    m_HFReference = p.highFrequencyReference;
    m_LFReference = p.lowFrequencyReference;
    m_Diffusion = p.diffusion;
    m_Density = p.density;
    m_RoomRolloffFactor = 0.0f;
}

void AudioReverbZone::SetKitPosition() {
    // Without a game object there is no transform to read, so the kit keeps its last position.
    if (m_KitReverb == nullptr || GetGameObjectPtr() == nullptr) return;
    const Vector3f position = GetGameObject().GetTransformPtr()->GetPosition();
    const AudioKit::Vector p{position.x, position.y, position.z};
    m_KitReverb->SetSpatialAttributes(&p, m_MinDistance, m_MaxDistance);
}

// Position and distances go along with the parameters, so one call brings an existing kit reverb
// fully up to date.
void AudioReverbZone::ApplyReverb() {
    if (m_KitReverb == nullptr) return;
    SetKitPosition();
    m_KitReverb->SetSettings(GetReverbProperties());
}

void AudioReverbZone::ActivateReverb() {
    AudioManager* manager = GetAudioManagerPtr();
    // A reverb left from an earlier activation is used again; a new one is made only once the
    // manager has started the kit. Otherwise the pointer stays null and the next check ends the
    // call.
    if (m_KitReverb == nullptr && manager != nullptr && manager->IsKitStarted())
        LogKitError(manager->GetKitSystem()->CreateSpaceReverb(m_KitReverb));
    if (m_KitReverb == nullptr) return;
    m_KitReverb->SetActive(true);
    ApplyReverb();
    // In lock-step the kit's update is the mix of a frame's ticks, which the frame's own update
    // runs: one here would carry every sound ahead of the frames.
    if (!GetAudioOutputSettings().lockStep) manager->GetKitSystem()->Update();
}

// Clearing the pointer makes a second call harmless and lets ActivateReverb create a new reverb
// later.
void AudioReverbZone::ReleaseReverb() {
    if (m_KitReverb != nullptr) m_KitReverb->Release();
    m_KitReverb = nullptr;
}

// The preset's values replace the loaded fields before the kit sees them. If the zone has no kit
// reverb yet, ApplyReverb does nothing and AddToManager applies the settings later.
void AudioReverbZone::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    CopyPresetToFields();
    ApplyReverb();
}

void AudioReverbZone::AddToManager() {
    ActivateReverb();
    if (AudioManager* manager = GetAudioManagerPtr()) manager->AddReverbZone(*this);
}

// The kit reverb is silenced but not released, so adding the zone again costs no new kit object.
void AudioReverbZone::RemoveFromManager() {
    if (m_KitReverb != nullptr) m_KitReverb->SetActive(false);
    if (AudioManager* manager = GetAudioManagerPtr()) manager->RemoveReverbZone(*this);
}

void AudioReverbZone::Update() { SetKitPosition(); }

void AudioReverbZone::RegisterClass() {
    // The base class must be known before a class that names it as its parent is registered.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassAudioReverbZone, kClassBehaviour, "AudioReverbZone", sizeof(AudioReverbZone),
                          &ProduceObject<AudioReverbZone>, false);
}

// Fields are passed by reference, so one function serves transfers that read them and transfers
// that set them. The kit reverb and the list node are runtime state and stay out.
template <class TransferFunction>
void AudioReverbZone::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_MinDistance, "m_MinDistance");
    transfer.Transfer(m_MaxDistance, "m_MaxDistance");
    transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
    transfer.Transfer(m_Room, "m_Room");
    transfer.Transfer(m_RoomHF, "m_RoomHF");
    transfer.Transfer(m_DecayTime, "m_DecayTime");
    transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
    transfer.Transfer(m_Reflections, "m_Reflections");
    transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
    transfer.Transfer(m_Reverb, "m_Reverb");
    transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
    transfer.Transfer(m_HFReference, "m_HFReference");
    transfer.Transfer(m_RoomRolloffFactor, "m_RoomRolloffFactor");
    transfer.Transfer(m_Diffusion, "m_Diffusion");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_LFReference, "m_LFReference");
    transfer.Transfer(m_RoomLF, "m_RoomLF");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioReverbZone)
