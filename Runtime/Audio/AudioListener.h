// The component that places the kit's 3-D listener at its game object each frame and chains the
// filter components on its game object into the listener effect group, which every source that
// does not bypass listener effects passes through.
#pragma once
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/BehaviourManager.h"

class AudioListener final : public AudioBehaviour {
public:
    explicit AudioListener(MemoryLabel label) : AudioBehaviour(label) {}
    ~AudioListener() override;

    int GetClassID() const override { return kClassAudioListener; }
    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioListener)

    void UpdateListener();
    void ApplyFilters();
    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    BehaviourListNode& GetListenerNode() { return m_Node; }

private:
    int PhysicsAttachmentOf();

    Vector3f m_LastPosition;
    int m_PhysicsAttachment = kAttachmentUnknown;
    BehaviourListNode m_Node{this};
};
