// A spherical kit reverb at its game object: full inside the min distance, fading out to the
// max distance. Presets 0-26 give its parameters (copied into its fields on load); any other
// preset uses the zone's own fields.
#pragma once
#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/BehaviourManager.h"

namespace AudioKit { class SpaceReverb; }

class AudioReverbZone final : public Behaviour {
public:
    explicit AudioReverbZone(MemoryLabel label);
    ~AudioReverbZone() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioReverbZone; }
    void Update() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioReverbZone)

    void CopyPresetToFields();
    AudioKit::ReverbSettings GetReverbProperties() const;
    void ApplyReverb();
    void ActivateReverb();
    void ReleaseReverb();
    BehaviourListNode& GetZoneNode() { return m_Node; }
    AudioKit::SpaceReverb* GetKitReverb() const { return m_KitReverb; }

    int m_ReverbPreset = 1;
    float m_MinDistance = 10.0f;
    float m_MaxDistance = 15.0f;
    int m_Room = 0;
    int m_RoomHF = 0;
    float m_DecayTime = 0;
    float m_DecayHFRatio = 0;
    int m_Reflections = 0;
    float m_ReflectionsDelay = 0;
    int m_Reverb = 0;
    float m_ReverbDelay = 0;
    float m_HFReference = 0;
    float m_RoomRolloffFactor = 0;
    float m_Diffusion = 0;
    float m_Density = 0;
    float m_LFReference = 0;
    int m_RoomLF = 0;

private:
    void SetKitPosition();

    AudioKit::SpaceReverb* m_KitReverb = nullptr;
    BehaviourListNode m_Node{this};
};
