/*
 * Plays another controller by handing its queries on to it, and swaps clips in the lists that come
 * back. GetController is the gate for those queries: when it answers null they give null or empty
 * results. The clip bindings are a cache built from the played controller's constant and the
 * swapped clip list. A load, or a change message from the controller or a clip, frees that cache
 * and is announced to this object's own users, so in a chain of override controllers a change
 * travels outward link by link.
 */
#include "Runtime/Animator/AnimatorOverrideController.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {

// The Animators bound to the freed bindings hear of it too, and rebind on their next use.
void ClearAndAnnounce(AnimatorOverrideController& controller) {
    // Freed first, so that a user asking for the bindings while it handles the message has them
    // built anew.
    controller.ClearClipSetBindings();
    controller.GetObjectUsers().SendMessage(kMsgOnDidModifyAnimatorController);
}

// The cast holds because InitializeClass registers this handler for this class alone. Whichever
// message came in, the controller message goes out, so users need to handle only that one.
void ClearOnChange(void* receiver, int, MessageData&) { ClearAndAnnounce(*static_cast<AnimatorOverrideController*>(receiver)); }

}}  // namespace ::ORVEX_FILE_ID

AnimatorOverrideController::AnimatorOverrideController(MemoryLabel label)
    : RuntimeAnimatorController(label), m_Allocator(label), m_ControllerLink(this) {}

AnimatorOverrideController::~AnimatorOverrideController() {
    // Runs while m_Allocator, which made the bindings, still exists; members are destroyed after
    // this body.
    ClearClipSetBindings();
    m_ControllerLink.Clear();
}

void AnimatorOverrideController::FinishLoad(int /*awakeMode*/) {
    // Joins the played controller's users, so that its change messages reach ClearOnChange.
    if (RuntimeAnimatorController* controller = GetController()) m_ControllerLink.SetTarget(&controller->GetObjectUsers());
    // Bindings built before a read are of the pairs and controller it replaced.
    ORVEX_FILE_ID::ClearAndAnnounce(*this);
}

// The chain is walked again on each call, so a ring made or broken by SetController shows at once.
RuntimeAnimatorController* AnimatorOverrideController::GetController() const {
    return ChainCloses() ? nullptr : m_Controller.Get();
}

// Null, a controller of another class and an empty reference all end the chain in the same way.
const RuntimeAnimatorController* AnimatorOverrideController::NextInChain(const RuntimeAnimatorController* controller) {
    if (controller == nullptr || controller->GetClassID() != kClassAnimatorOverrideController) return nullptr;
    return static_cast<const AnimatorOverrideController*>(controller)->m_Controller.Get();
}

// Override controllers that lead back round to one of them have no controller to play: asking
// round the ring would never end. The walk goes at two speeds and closes when they meet.
bool AnimatorOverrideController::ChainCloses() const {
    // With A playing B and B playing A, the first round puts fast on A and slow on B, the second
    // puts both on A, and the chain closes. With A playing B and B a plain controller C, fast runs
    // off the end in the second round. A chain that only leads into a ring further on closes too.
    const RuntimeAnimatorController* slow = this;
    const RuntimeAnimatorController* fast = this;
    for (;;) {
        if ((fast = NextInChain(fast)) == nullptr || (fast = NextInChain(fast)) == nullptr) return false;
        slow = NextInChain(slow);
        if (fast == slow) return true;
    }
}

// In a chain these are the inner override controller's clips after its own swaps, so a pair here
// must name what the inner one yields.
std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetOriginalClips() const {
    const RuntimeAnimatorController* controller = GetController();
    return controller != nullptr ? controller->GetAnimationClips() : std::vector<PPtr<AnimationClip>>{};
}

// The first pair naming the source decides: with pairs A to B and A to C, an unresolved B gives A
// back when resolvedOnly is set, and C is not tried. The result is not looked up again, so A to B
// and B to C still plays A as B.
PPtr<AnimationClip> AnimatorOverrideController::Replacement(const PPtr<AnimationClip>& source, bool resolvedOnly) const {
    for (const AnimationClipOverride& entry : m_Clips) {
        if (entry.m_OriginalClip.GetInstanceID() != source.GetInstanceID()) continue;
        if (!resolvedOnly || ResolveClipReference(entry.m_OverrideClip) != nullptr) return entry.m_OverrideClip;
        return source;
    }
    return source;
}

// Swapping in place keeps the length and order, so a clip stays at the index its original had.
std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetAnimationClips() const {
    std::vector<PPtr<AnimationClip>> clips = GetOriginalClips();
    for (PPtr<AnimationClip>& clip : clips) clip = Replacement(clip, true);
    return clips;
}

// Lists an override even when it does not resolve, so the reference itself is still reported.
std::vector<PPtr<AnimationClip>> AnimatorOverrideController::GetClipsForDependencies() const {
    std::vector<PPtr<AnimationClip>> clips = GetOriginalClips();
    for (PPtr<AnimationClip>& clip : clips) clip = Replacement(clip, false);
    return clips;
}

kinemar::ControllerConstant* AnimatorOverrideController::GetControllerConstant() const {
    const RuntimeAnimatorController* controller = GetController();
    return controller != nullptr ? controller->GetControllerConstant() : nullptr;
}

std::string AnimatorOverrideController::GetTOSString(uint32_t id) const {
    const RuntimeAnimatorController* controller = GetController();
    return controller != nullptr ? controller->GetTOSString(id) : std::string();
}

// A null result is not remembered, so each later call tries again until the controller is there.
ClipSetBindings* AnimatorOverrideController::GetClipBindings() const {
    if (m_ClipSetBindings != nullptr) return m_ClipSetBindings;
    return const_cast<AnimatorOverrideController*>(this)->BuildClipSetBindings();
}

ClipSetBindings* AnimatorOverrideController::BuildClipSetBindings() {
    // Dropping the old bindings first keeps a direct call from leaking them, and leaves none
    // behind when the controller is missing.
    ClearClipSetBindings();
    const kinemar::ControllerConstant* constant = GetControllerConstant();
    // The pairs are kept while the controller is missing, so that they apply once it loads.
    if (constant == nullptr) return nullptr;
    RelinkClipDependencies();
    // Kept before their lines are told, as the controller's are.
    ClipBindingLines lines;
    m_ClipSetBindings = CreateClipSetBindings(constant, GetAnimationClips(), m_Allocator, &lines);
    // Telling the lines may run code that destroys this object, so the member is read afterwards
    // only if the object still lives. If the bindings were cleared meanwhile, the caller gets null
    // and not a freed pointer.
    const ObjectDestroyWatch self(*this);
    TellClipBindingLines(lines);
    return self.Gone() ? nullptr : m_ClipSetBindings;
}

void AnimatorOverrideController::ClearClipSetBindings() {
    DestroyClipSetBindings(m_ClipSetBindings, m_Allocator);
    m_ClipSetBindings = nullptr;
}

void AnimatorOverrideController::RegisterClass() {
    // The base class must be known before a class that names it as parent, whichever of the two is
    // registered first.
    if (Object::ClassIDToRTTI(kClassRuntimeAnimatorController) == nullptr) RuntimeAnimatorController::RegisterClass();
    Object::RegisterClass(kClassAnimatorOverrideController, kClassRuntimeAnimatorController, "AnimatorOverrideController",
                          sizeof(AnimatorOverrideController), &ProduceObject<AnimatorOverrideController>, false);
}

void AnimatorOverrideController::InitializeClass() {
    RegisterMessageHandler(kClassAnimatorOverrideController, kMsgOnDidModifyAnimatorController, &ORVEX_FILE_ID::ClearOnChange,
                           kMsgOnDidModifyAnimatorController.parameterKind);
    RegisterMessageHandler(kClassAnimatorOverrideController, kMsgOnDidModifyMotion, &ORVEX_FILE_ID::ClearOnChange,
                           kMsgOnDidModifyMotion.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(AnimatorOverrideController, kClassAnimatorOverrideController, &AnimatorOverrideController::RegisterClass,
                               &AnimatorOverrideController::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void AnimatorOverrideController::Transfer(TransferFunction& transfer) {
    // The bindings are left out, being derived from these two fields and rebuilt on use.
    transfer.SetVersion(1);
    RuntimeAnimatorController::Transfer(transfer);
    transfer.Transfer(m_Controller, "m_Controller");
    transfer.Transfer(m_Clips, "m_Clips");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AnimatorOverrideController)
