/*
 * Registers the audio base class without a factory, and walks up an object's transforms to tell
 * whether a rigid body carries it.
 */
#include "Runtime/Audio/AudioBehaviour.h"

#include "Runtime/Core/Objects/Transform.h"

void AudioBehaviour::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassAudioBehaviour, kClassBehaviour, "AudioBehaviour", sizeof(AudioBehaviour), nullptr, true);
}

int ComputePhysicsAttachment(GameObject& gameObject) {
    // The search starts at the object itself; an object without a transform counts as not
    // attached.
    for (Transform* transform = gameObject.GetTransformPtr(); transform != nullptr; transform = transform->GetParent()) {
        GameObject* owner = transform->GetGameObjectPtr();
        if (owner != nullptr && owner->QueryComponentDerived(kClassRigidbody) != nullptr) return kAttachedToRigidbody;
    }
    return kNotAttached;
}
