/*
 * Ties a controller to its two user lists: the objects told when it changes, and the links through
 * which it hears from the clips it depends on. Derived classes supply the clip lists, and this
 * base resolves single entries and rebuilds the links from them. Registration installs a factory
 * that yields null, because the pure virtual methods leave nothing to instantiate.
 */
#include "Runtime/Animator/RuntimeAnimatorController.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }
}}  // namespace ::ORVEX_FILE_ID

RuntimeAnimatorController::RuntimeAnimatorController(MemoryLabel label)
    : NamedObject(label), m_ObjectUsers(this), m_DependencyList(this) {}

// The message goes out before the lists are cleared; once m_ObjectUsers is empty there is nobody
// left to tell.
RuntimeAnimatorController::~RuntimeAnimatorController() {
    NotifyUsers();
    m_DependencyList.Clear();
    m_ObjectUsers.Clear();
}

void RuntimeAnimatorController::NotifyUsers() { m_ObjectUsers.SendMessage(kMsgOnDidModifyAnimatorController); }

AnimationClip* ResolveClipReference(const PPtr<AnimationClip>& reference) {
    return reference.Get();
}

// This base version fetches the whole list for one entry, so a loop over all indices fetches it
// each time.
AnimationClip* RuntimeAnimatorController::GetAnimationClip(size_t index) const {
    const std::vector<PPtr<AnimationClip>> clips = GetAnimationClips();
    return index < clips.size() ? ResolveClipReference(clips[index]) : nullptr;
}

void RuntimeAnimatorController::RelinkClipDependencies() {
    const std::vector<PPtr<AnimationClip>> clips = GetClipsForDependencies();
    // Old links go first, so a clip that has left the list no longer reaches this controller.
    m_DependencyList.Clear();
    m_DependencyList.Reserve(clips.size());
    for (const PPtr<AnimationClip>& reference : clips)
        if (AnimationClip* clip = ResolveClipReference(reference)) clip->AddDependentListLink(m_DependencyList);
}

void RuntimeAnimatorController::RegisterClass() {
    // The parent must be registered before it is named as such below.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassRuntimeAnimatorController, kClassNamedObject, "RuntimeAnimatorController",
                          sizeof(RuntimeAnimatorController), &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(RuntimeAnimatorController, kClassRuntimeAnimatorController,
                               &RuntimeAnimatorController::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void RuntimeAnimatorController::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(RuntimeAnimatorController)
