/*
 * Reads and writes a controller asset, checks the tree it has read, and builds the clip bindings
 * on demand. Transfer fills the tree in m_Allocator and drops it again when validation refuses it;
 * FinishLoad then relinks the clips and asks for the bindings. The bindings have an allocator of
 * their own, so a changed clip can drop them while the tree stays. On destruction the users are
 * notified first, then the bindings go, then the tree.
 */
#include "Runtime/Animator/AnimatorController.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimationSetBindings.h"
#include "Runtime/Animator/AnimatorAssetValidation.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/TableOfStrings.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kControllerBlockSize = 4096;
// The bindings are cleared before the message goes out, so a user that asks for them while
// handling it gets newly built ones and not pointers into the old curves.
void ForwardMotionChange(void* receiver, int, MessageData&) {
    auto& controller = *static_cast<AnimatorController*>(receiver);
    controller.ClearClipBindings();
    controller.GetObjectUsers().SendMessage(kMsgOnDidModifyAnimatorController);
}

}}  // namespace ::ORVEX_FILE_ID

AnimatorController::AnimatorController(MemoryLabel label)
    : RuntimeAnimatorController(label), m_Allocator(ORVEX_FILE_ID::kControllerBlockSize) {}

// Users hear of it before the tree goes.
AnimatorController::~AnimatorController() {
    NotifyUsers();
    ClearClipBindings();
    m_TOS.clear();
    m_Allocator.Reset();
}

void AnimatorController::FinishLoad(int /*awakeMode*/) {
    // A repeated call, or a controller whose tree was refused, stops here, so the clips are
    // relinked only when bindings are about to be built.
    if (m_ClipBindings != nullptr || m_Controller == nullptr) return;
    RelinkClipDependencies();
    GetClipBindings();
}

// The bindings are kept before their lines are told: the script told may ask for them again,
// destroy a clip (which drops them) or destroy this controller.
ClipSetBindings* AnimatorController::GetClipBindings() const {
    if (m_ClipBindings != nullptr || m_Controller == nullptr) return m_ClipBindings;
    ClipBindingLines lines;
    m_ClipBindings = CreateClipSetBindings(m_Controller, GetAnimationClips(), m_BindingAllocator, &lines);
    // The watch has to stand before the lines are told, since that call may destroy this object.
    // Afterwards m_ClipBindings is read only if the object still lives, and read afresh because it
    // may have changed meanwhile.
    const ObjectDestroyWatch self(*this);
    TellClipBindingLines(lines);
    return self.Gone() ? nullptr : m_ClipBindings;
}

void AnimatorController::ClearClipBindings() {
    DestroyClipSetBindings(m_ClipBindings, m_BindingAllocator);
    m_ClipBindings = nullptr;
}

std::string AnimatorController::GetTOSString(uint32_t id) const {
    auto found = m_TOS.find(id);
    return found != m_TOS.end() ? found->second : std::string();
}

// Keeps the pointer without copying the tree. Its memory goes when m_Allocator is reset, so
// nothing here frees the pointer itself.
void AnimatorController::SetControllerConstant(kinemar::ControllerConstant* controller, uint32_t size) {
    m_Controller = controller;
    m_ControllerSize = size;
}

template <class TransferFunction>
void AnimatorController::Transfer(TransferFunction& transfer) {
    transfer.SetVersion(2);
    RuntimeAnimatorController::Transfer(transfer);
    // The size precedes the tree because a read uses it below to reserve memory for the tree.
    transfer.Transfer(m_ControllerSize, "m_ControllerSize");
    if constexpr (TransferFunction::IsTypeTreeTransfer()) {
        // Describing the layout needs just an empty tree, so it is made in a scratch allocator and
        // the controller's own tree and m_Allocator stay untouched.
        kinemar::memory::ChainedAllocator scratch(ORVEX_FILE_ID::kControllerBlockSize);
        kinemar::TransferAllocatorScope scope(transfer, scratch);
        kinemar::ControllerConstant fresh;
        transfer.Transfer(fresh, "m_Controller");
    } else if constexpr (!TransferFunction::IsRemapPPtrTransfer()) {
        // Bindings into an earlier tree go with it, and so does the tree when it is refused: the
        // Animators bound to them let go first.
        if constexpr (TransferFunction::IsReading()) {
            NotifyUsers();
            ClearClipBindings();
        }
        if (m_Controller == nullptr) m_Allocator.Reserve(kinemar::ReservationFor(transfer, m_ControllerSize));
        kinemar::TransferAllocatorScope scope(transfer, m_Allocator);
        // Writing a controller without a tree also makes an empty one here, so there is a record
        // for the transfer below to work on.
        if (m_Controller == nullptr) m_Controller = kinemar::memory::Construct<kinemar::ControllerConstant>(m_Allocator);
        transfer.Transfer(*m_Controller, "m_Controller");
    }
    kinemar::TransferTableOfStrings(transfer, m_TOS, "m_TOS");
    transfer.Transfer(m_AnimationClips, "m_AnimationClips");
    transfer.Align();
    if constexpr (TransferFunction::IsReading()) {
        // Only the tree is judged. When it is refused, the names and clips already read stay, and
        // the null m_Controller makes FinishLoad and GetClipBindings return early.
        const std::string error = kinemar::ValidateControllerConstant(*m_Controller);
        if (!error.empty()) {
            ErrorStringObject(FormatString("Animator controller '%s' is refused: %s", GetName(), error.c_str()),
                              GetInstanceID());
            // The recorded size went with the refused tree.
            m_Controller = nullptr;
            m_ControllerSize = 0;
            ClearClipBindings();
            // The reset comes last, when neither m_Controller nor the bindings point into this
            // memory any more.
            m_Allocator.Reset();
        }
    }
}

void AnimatorController::RegisterClass() {
    // The base class has to be known before this class names it as parent, whichever of the two is
    // registered first.
    if (Object::ClassIDToRTTI(kClassRuntimeAnimatorController) == nullptr) RuntimeAnimatorController::RegisterClass();
    Object::RegisterClass(kClassAnimatorController, kClassRuntimeAnimatorController, "AnimatorController",
                          sizeof(AnimatorController), &ProduceObject<AnimatorController>, false);
}

void AnimatorController::InitializeClass() {
    RegisterRenamedField("ControllerConstant", "m_HumanLayerCount", "m_LayerCount");
    RegisterRenamedField("ControllerConstant", "m_HumanLayerArray", "m_LayerArray");
    kinemar::RegisterStateConstantConversions();
    // The handler casts its receiver to AnimatorController without a check, which holds because it
    // is registered for this class ID.
    RegisterMessageHandler(kClassAnimatorController, kMsgOnDidModifyMotion, &ORVEX_FILE_ID::ForwardMotionChange,
                           kMsgOnDidModifyMotion.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(AnimatorController, kClassAnimatorController, &AnimatorController::RegisterClass,
                               &AnimatorController::InitializeClass, nullptr, nullptr)

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AnimatorController)
