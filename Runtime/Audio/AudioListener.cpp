/*
 * Gives the kit the listener's position, velocity and axes, and chains the filters of its game
 * object into the listener effect group. The manager calls both Update and FixedUpdate, and the
 * cached physics attachment picks the one that does the work. Velocity comes from the change in
 * position since the last step, so AddToManager records a starting position before the first one.
 * The chain is built again on enabling, when a component is added and after the kit restarts.
 */
#include "Runtime/Audio/AudioListener.h"

#include "Runtime/Audio/AudioEffectChain.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

Vector3f DirectionOrZero(const Vector3f& v) {
    const float length = Magnitude(v);
    // A vector this short has no usable direction, and dividing by its length could give huge or
    // non-finite numbers.
    return length > 0.00001f ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

// The new component may be a filter, so the chain is collected again.
void HandleComponentAdded(void* receiver, int, MessageData&) { static_cast<AudioListener*>(receiver)->ApplyFilters(); }

}}  // namespace ::ORVEX_FILE_ID

// Without this the manager's list would keep a node inside freed memory.
AudioListener::~AudioListener() { m_Node.RemoveFromList(); }

int AudioListener::PhysicsAttachmentOf() {
    // Worked out on first use and then kept, so the two update paths agree on which of them moves
    // the listener.
    if (m_PhysicsAttachment == kAttachmentUnknown) m_PhysicsAttachment = ComputePhysicsAttachment(GetGameObject());
    return m_PhysicsAttachment;
}

void AudioListener::Update() {
    if (PhysicsAttachmentOf() == kNotAttached) UpdateListener();
}

void AudioListener::FixedUpdate() {
    // A body moved by physics changes position in fixed steps; measuring it per frame would give
    // an uneven velocity.
    if (PhysicsAttachmentOf() == kAttachedToRigidbody) UpdateListener();
}

void AudioListener::UpdateListener() {
    using namespace ORVEX_FILE_ID;
    Transform& transform = *GetGameObject().GetTransformPtr();
    const Vector3f position = transform.GetPosition();
    const TimeManager* time = GetTimeManagerPtr();
    // A move of 0.5 in a step of 0.02 s, inverse 50, gives 25 units per second. Without a time
    // manager the bare displacement is used.
    const Vector3f velocity = (position - m_LastPosition) * (time != nullptr ? time->GetInvDeltaTime() : 1.0f);
    const Vector3f up = DirectionOrZero(transform.TransformDirection(Vector3f(0.0f, 1.0f, 0.0f)));
    const Vector3f forward = DirectionOrZero(transform.TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)));
    if (AudioManager* manager = GetAudioManagerPtr()) manager->SetListenerAttributes(position, velocity, up, forward);
    m_LastPosition = position;
}

void AudioListener::ApplyFilters() {
    AudioManager* manager = GetAudioManagerPtr();
    GameObject* gameObject = GetGameObjectPtr();
    // The group is null while the kit is not running; the manager applies the filters again after
    // a restart.
    if (manager == nullptr || manager->GetFXIgnoreVolumeGroup() == nullptr || gameObject == nullptr) return;
    ChainFilterEffects(CollectFilterEffects(*gameObject, true), *manager->GetFXIgnoreVolumeGroup());
}

void AudioListener::AddToManager() {
    // Otherwise the first step would measure from an old position and report a huge velocity.
    m_LastPosition = GetGameObject().GetTransformPtr()->GetPosition();
    if (AudioManager* manager = GetAudioManagerPtr()) manager->AddListener(*this);
    ApplyFilters();
}

void AudioListener::RemoveFromManager() {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->RemoveListener(*this);
}

void AudioListener::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassAudioBehaviour) == nullptr) AudioBehaviour::RegisterClass();
    Object::RegisterClass(kClassAudioListener, kClassAudioBehaviour, "AudioListener", sizeof(AudioListener),
                          &ProduceObject<AudioListener>, false);
}

void AudioListener::InitializeClass() {
    RegisterMessageHandler(kClassAudioListener, kMsgOnDidAddComponent, &ORVEX_FILE_ID::HandleComponentAdded,
                           kMsgOnDidAddComponent.parameterKind);
}

template <class TransferFunction>
void AudioListener::Transfer(TransferFunction& transfer) {
    AudioBehaviour::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioListener)
