// The shared base of audio sources and listeners; it adds nothing to Behaviour.
#pragma once
#include "Runtime/Core/Objects/Behaviour.h"

class AudioBehaviour : public Behaviour {
public:
    explicit AudioBehaviour(MemoryLabel label) : Behaviour(label) {}
    int GetClassID() const override { return kClassAudioBehaviour; }
    static void RegisterClass();
};

// 0 not known yet, 1 the game object or a parent has a rigid body, 2 none: such objects move
// with physics and are updated in the fixed step, all others once per frame.
enum PhysicsAttachment : int { kAttachmentUnknown = 0, kAttachedToRigidbody = 1, kNotAttached = 2 };
int ComputePhysicsAttachment(GameObject& gameObject);
