// A node of the scene: a list of components and the attributes they share (name, layer, tag,
// hide flags, active flag). Main thread only.
#pragma once
#include <cstdint>
#include <cstring>

#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/EditorExtension.h"
#include "Runtime/Core/Objects/PPtr.h"

class AwakeFromLoadQueue;
class Transform;

// Deactivate operation codes.
enum DeactivateOperation {
    kNormalDeactivate = 0,
    kDeprecatedDeactivateToggleForLevelLoad = 1,
    kWillDestroySingleComponentDeactivate = 2,
    kWillDestroyGameObjectDeactivate = 3,
};

// Supported-messages bits.
enum SupportedMessages : uint32_t {
    kHasCollisionStay = 1,
    kHasCollisionEnterExit = 2,
    kTransformChangedMessage = 8,
    kHasOnWillRenderObject = 16,
    kHasNavMeshObstacle = 32,
    kHasOnAnimatorMove = 64,
    kHasOnAnimatorIK = 128,
    kHasCollision2D = 256,
};

class GameObject : public EditorExtension {
public:
    struct ComponentPair {
        int classID = 0;
        CachedRef<Component> component;

        static const char* GetTypeString() { return "pair"; }
        template <class TransferFunction>
        void Transfer(TransferFunction& transfer) {
            transfer.Transfer(classID, "first");
            transfer.Transfer(component, "second");
        }
        // The binary form: the class ID, then the reference's file and path IDs.
        static constexpr size_t kBinaryByteSize = 12;
        template <class ReferenceIDs>
        void ReadFromBytes(const uint8_t* bytes, const ReferenceIDs& ids) {
            uint64_t words = 0;
            std::memcpy(&classID, bytes, sizeof(classID));
            std::memcpy(&words, bytes + 4, sizeof(words));
            component.SetInstanceID(ids.InstanceIDOfStored(words));
        }
        // The component, when it is of the entry's class: until the load's check has run, an entry
        // read from a corrupt file may name a component of another class.
        Component* GetOfItsClass() {
            Component* resolved = component.Get();
            return resolved != nullptr && resolved->GetClassIDFromFlags() == classID ? resolved : nullptr;
        }
    };
    using Container = dynamic_array<ComponentPair>;

    // Inline: a load's factory builds each game object in its pool's block.
    explicit GameObject(MemoryLabel label) : EditorExtension(label), m_Component(kMemBaseObject) {
        m_Component.assign_external(m_InlineComponents, m_InlineComponents + kInlineComponentCount);
        m_Component.clear();
    }
    ~GameObject() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override;
    void SetHideFlags(int flags) override;
    int GetClassID() const override { return kClassGameObject; }

    // Component list.
    int GetComponentCount() const { return static_cast<int>(m_Component.size()); }
    Component& GetComponentAtIndex(int index) { return *m_Component[static_cast<size_t>(index)].component.Get(); }
    Component* GetComponentPtrAtIndex(int index) { return m_Component[static_cast<size_t>(index)].component.Get(); }
    // Null for an entry naming a component of another class than it stores (see ComponentOfItsClass).
    Component* GetComponentOfItsClassAtIndex(int index) { return ComponentOfItsClass(m_Component[static_cast<size_t>(index)]); }
    int GetComponentClassIDAtIndex(int index) const { return m_Component[static_cast<size_t>(index)].classID; }
    // The instance ID of the component at the index; 0 past the end or for an empty entry.
    int GetComponentIDAtIndex(int index);
    // Where a walk over the list stands after calling the component `calledID` at `index`, whose
    // successor was `nextID`: a callee that removed that component or ones before it moved the
    // later ones up, and the walk must pass none of them over.
    int IndexAfterComponentCall(int index, int calledID, int nextID);
    const Container& GetComponentContainer() const { return m_Component; }
    // For edits of the list as it stands: the mask is computed again when next due.
    Container& GetComponentContainerInternal() {
        m_SupportedMessagesStamp = 0;
        return m_Component;
    }

    // Inline: a load's components ask it of their game object as they finish.
    Component* QueryComponentExactClassID(int classID) {
        for (ComponentPair& pair : m_Component)
            if (pair.classID == classID) return ComponentOfItsClass(pair);
        return nullptr;
    }
    // An entry's component, null when it is of another class than the entry stores: a list read
    // from a file may say so until the load's check has repaired it, which holds for every list
    // after it, so only an unchecked list pays for the test.
    Component* ComponentOfItsClass(ComponentPair& pair) {
        return m_ComponentsUnchecked ? pair.GetOfItsClass() : pair.component.Get();
    }
    // Whether the component is listed before the first entry held as an ID: a scan that resolves
    // nothing. Inline: every loaded component's check asks it.
    bool ListsBeforeUnresolved(const Component* component) {
        for (ComponentPair& pair : m_Component) {
            if (pair.component.IsUnresolved()) return false;
            if (pair.component.Get() == component) return true;
        }
        return false;
    }
    Component* QueryComponentDerived(int classID);
    Component* QueryComponentInGroup(const dynamic_array<int>& group);
    int CountDerivedComponents(int classID);
    int GetComponentIndex(Component* component);
    void AddComponentInternal(Component* component);
    void AddComponentNoNotify(Component* component);
    void RemoveComponentAtIndex(int index);
    // Defined in Transform.h, once Transform is complete. Inline: components ask it as they
    // finish loading.
    inline Transform* GetTransformPtr();

    // Activation and attributes.
    bool IsActive();
    bool IsSelfActive() const { return m_IsActive; }
    void Activate();
    void Deactivate(int operation = kNormalDeactivate);
    void SetActive(bool active);
    void SetActiveRecursively(bool active);
    // True when the pass ran and went over the whole subtree: no object in it was being
    // activated then (such an object is passed over, with what lies below it).
    bool RecheckActivation();
    void ActivateAwakeRecursively(int operation);
    void WillDestroyGameObject();
    bool IsDestroying() const { return m_IsDestroying; }
    bool IsActivating() const { return m_IsActivating; }
    // The first object of this one's subtree whose activation pass is running, or null.
    GameObject* FindActivatingInHierarchy();

    uint32_t GetLayer() const { return m_Layer; }
    void SetLayer(int layer);
    int GetTag() const { return m_Tag; }
    void SetTag(int tag);
    uint32_t GetSupportedMessages() const { return m_SupportedMessages; }
    void RecomputeSupportedMessages();

    void SendMessage(const MessageIdentifier& message, MessageData& data);
    bool WillHandleMessage(const MessageIdentifier& message);

    // The managed API's static-object queries.
    bool IsStatic() const { return false; }
    void SetIsStatic(bool) {}
    bool IsStaticBatchable() const { return false; }

    // The active lists: tagged (tag not 0) and untagged objects active in the hierarchy.
    static GameObject* GetFirstActive(bool tagged);
    GameObject* GetNextActive() const { return m_ActiveNext; }

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(GameObject)

private:
    void ActivateAwakeRecursivelyInternal(int operation, AwakeFromLoadQueue& queue);
    // Logs the error of an activation pass asked for while this object's own is running.
    bool RefuseNestedActivation();
    // The activation step's parts for this object alone: before its children (false when it is
    // refused), and after them.
    bool BeginActivationStep(bool& changed, bool& active);
    void EndActivationStep(int operation, bool changed, bool active, AwakeFromLoadQueue& queue);
    void UpdateActiveGONode();
    void LinkActive();
    void UnlinkActive();
    bool ComputeIsActive();
    // The object's own part of being active: its flag set, not stored in a file, and not on its
    // way out (a callback of its destruction that switches it on again wakes nothing).
    bool PassesOwnActiveTest() const { return m_IsActive && !IsPersistent() && !m_IsDestroying; }
    // Whether the game object of a parent transform is active, or there is none.
    static bool IsParentActive(Transform& parent);
    // Works out and keeps the answer of `first` and of its ancestors up to one already known.
    static bool ComputeChainActive(GameObject& first);
    // FinishLoad with the mask due.
    void FinishLoadInFull();
    // Whether the mask was computed at the inputs as they are. Loading computes the mask in the
    // consistency step and again when finishing: the second time only when something the mask
    // follows from may have changed since.
    bool SupportedMessagesCurrent() const;
    class SupportedMessagesWalk;
    // Stores a computed mask, telling the components when it differs from `old`.
    void SetSupportedMessages(uint32_t old, uint32_t mask, uint64_t stamp);
    // The consistency step of a list as loads leave it, in one pass: every entry names a loaded
    // component of the entry's class that names this object back, and one is a transform; each
    // is then held as a pointer both ways and added to the walk. False at the first entry that is
    // otherwise: the repair then starts over, and what this pass did it does the same.
    bool AdoptLoadedComponents(SupportedMessagesWalk& walk);
    // The consistency step of any list: drops or fixes each entry that is wrong, with its
    // message, and makes sure of exactly one transform.
    void RepairComponents();

    // Most game objects have a few components: their list lives in the object's own block, and
    // moves to the heap only when it outgrows this room.
    static constexpr size_t kInlineComponentCount = 4;

    // What a load's consistency step reads comes first, the list's room after it, so that the
    // step touches as few of the object's lines as it can; the active-list links, which only the
    // finishing step adds, and the name follow.
    Container m_Component;
    uint32_t m_SupportedMessages = 0;
    uint16_t m_Tag = 0;
    bool m_IsActive = false;
    uint8_t m_IsActiveCached = 0xFF;
    // The inputs' stamp (GetSupportedMessageInputsStamp) the mask was computed at; 0 after the
    // list changed or destruction began.
    uint64_t m_SupportedMessagesStamp = 0;
    bool m_IsDestroying = false;
    bool m_IsActivating = false;
    bool m_InActiveList = false;
    // Read from a file and not yet checked: an entry may name a component of another class.
    bool m_ComponentsUnchecked = false;
    uint32_t m_Layer = 0;
    ComponentPair m_InlineComponents[kInlineComponentCount];
    GameObject* m_ActiveNext = nullptr;
    GameObject* m_ActivePrev = nullptr;
    ConstantString m_Name;
};

inline GameObject* Component::GetGameObjectPtr() { return m_GameObject.Get(); }
inline GameObject* Component::GetGameObjectPtr() const { return const_cast<CachedRef<GameObject>&>(m_GameObject).Get(); }
inline GameObject& Component::GetGameObject() { return *m_GameObject.Get(); }
// Inline: the finishing step of every component class starts with it.
inline void Component::FinishLoad(int) { m_GameObject.Get(); }
// Inline: the check of every component class starts with it.
inline void Component::CheckConsistency() {
    // A link held as a pointer to a game object whose pointer entries list this component: the
    // full check would find just that, resolving nothing.
    if (!m_GameObject.IsUnresolved() && !m_GameObject.IsNull() && m_GameObject.Get()->ListsBeforeUnresolved(this))
        return;
    CheckLinkAndListing();
}
