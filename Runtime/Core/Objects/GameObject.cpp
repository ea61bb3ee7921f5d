#include "Runtime/Core/Objects/GameObject.h"

#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/SupportedMessageInputs.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kLastLayer = 31;
constexpr const char kLayerRangeError[] =
    "A game object can only be in one layer. The layer needs to be in the range [0...31]";

struct ActiveLists {
    GameObject* tagged = nullptr;
    GameObject* untagged = nullptr;
};
ActiveLists* s_ActiveLists = nullptr;
// The game objects whose activation step runs now (main thread only).
int s_ActivatingCount = 0;
// Activation steps refused because their object's pass was running, ever.
uint64_t s_RefusedActivations = 0;

// Inline: a game object's mask computation asks it of every component.
inline __attribute__((always_inline)) bool ComponentHandles(const MessageHandler& table,
                                                             const MessageReceiverClasses& receivers, int classID,
                                                             Component& component, int messageID) {
    return receivers.MayHandle(classID) && table.HasMessageHandler(classID, component, messageID);
}

}}  // namespace ::ORVEX_FILE_ID

// The supported-message mask as a walk over the components builds it. A transform of the game
// object answers whether the game object handles the transform-changed message: that is found in
// the same walk rather than by the transform walking the list again.
class GameObject::SupportedMessagesWalk {
public:
    SupportedMessagesWalk()
        : m_Table(GetMessageHandlerTable()),
          m_ChangedID(kMsgOnTransformChanged.messageID),
          m_Receivers(m_Table.ReceiversOf(m_ChangedID)) {}

    // `ownTransform`: the component is a transform that names the game object back.
    void Add(int classID, Component& component, bool ownTransform) {
        using namespace ORVEX_FILE_ID;
        if (!m_HandlesChanged)
            m_HandlesChanged = ComponentHandles(m_Table, m_Receivers, classID, component, m_ChangedID);
        if (ownTransform)
            m_HasOwnTransform = true;
        else
            m_Mask |= component.GetSupportedMessages();
    }
    uint32_t GetMask() const {
        return m_HasOwnTransform ? m_Mask | Transform::SupportedMessagesFor(m_HandlesChanged) : m_Mask;
    }

private:
    const MessageHandler& m_Table;
    const int m_ChangedID;
    const MessageReceiverClasses m_Receivers;
    bool m_HandlesChanged = false;
    bool m_HasOwnTransform = false;
    uint32_t m_Mask = 0;
};

GameObject::~GameObject() {
    UnlinkActive();
    m_Name.Release();
}

void GameObject::Reset() {
    m_Layer = 0;
    m_Tag = 0;
}

void GameObject::SetName(const char* name) { m_Name.Assign(name != nullptr ? name : "", GetMemoryLabel()); }

void GameObject::SetHideFlags(int flags) {
    Object::SetHideFlags(flags);
    for (int i = 0; i < GetComponentCount(); ++i)
        if (Component* component = GetComponentPtrAtIndex(i)) component->SetHideFlags(flags);
}

void GameObject::FinishLoad(int) {
    // The consistency step leaves the mask current: the active state alone then, as a tail call
    // that needs no saved registers.
    if (SupportedMessagesCurrent()) return UpdateActiveGONode();
    FinishLoadInFull();
}

__attribute__((noinline)) void GameObject::FinishLoadInFull() {
    RecomputeSupportedMessages();
    UpdateActiveGONode();
}

Component* GameObject::QueryComponentDerived(int classID) {
    for (ComponentPair& pair : m_Component)
        if (Object::IsDerivedFromClassID(pair.classID, classID)) return ComponentOfItsClass(pair);
    return nullptr;
}

Component* GameObject::QueryComponentInGroup(const dynamic_array<int>& group) {
    for (ComponentPair& pair : m_Component)
        for (int classID : group)
            if (Object::IsDerivedFromClassID(pair.classID, classID)) return ComponentOfItsClass(pair);
    return nullptr;
}

int GameObject::CountDerivedComponents(int classID) {
    int count = 0;
    for (const ComponentPair& pair : m_Component)
        if (Object::IsDerivedFromClassID(pair.classID, classID)) ++count;
    return count;
}

int GameObject::GetComponentIndex(Component* component) {
    for (size_t i = 0; i < m_Component.size(); ++i)
        if (m_Component[i].component.Get() == component) return static_cast<int>(i);
    return -1;
}

void GameObject::AddComponentInternal(Component* component) {
    m_SupportedMessagesStamp = 0;
    m_Component.push_back(ComponentPair{component->GetClassIDFromFlags(), CachedRef<Component>(component)});
    component->SetHideFlags(GetHideFlags());
    component->SetGameObjectInternal(this);
    // The component's finishing may run script code that destroys it or this game object.
    const ObjectDestroyWatch self(*this);
    const ObjectDestroyWatch added(*component);
    component->FinishLoad(IsActive() ? kAwakeFromActivation : kAwakeFromCode);
    if (self.Gone()) return;
    if (!added.Gone()) {
        MessageData data = MessageData::ObjectArgument(kClassComponent, component);
        SendMessage(kMsgOnDidAddComponent, data);
    }
    RecomputeSupportedMessages();
}

void GameObject::AddComponentNoNotify(Component* component) {
    m_SupportedMessagesStamp = 0;
    m_Component.push_back(ComponentPair{component->GetClassIDFromFlags(), CachedRef<Component>(component)});
    component->SetGameObjectInternal(this);
}

void GameObject::RemoveComponentAtIndex(int index) {
    Component* component = m_Component[static_cast<size_t>(index)].component.Get();
    m_Component.erase(m_Component.begin() + index);
    m_SupportedMessagesStamp = 0;
    if (component != nullptr) component->SetGameObjectInternal(nullptr);
    RecomputeSupportedMessages();
}

void GameObject::RecomputeSupportedMessages() {
    const uint32_t old = m_SupportedMessages;
    m_SupportedMessages = 0;
    if (m_IsDestroying) return;
    // Taken first: a change during the calls below leaves the mask due again.
    const uint64_t stamp = GetSupportedMessageInputsStamp();
    SupportedMessagesWalk walk;
    for (int i = 0; i < GetComponentCount(); ++i)
        if (Component* component = GetComponentPtrAtIndex(i))
            walk.Add(GetComponentClassIDAtIndex(i), *component,
                     component->GetClassIDFromFlags() == kClassTransform && component->GetGameObjectPtr() == this);
    SetSupportedMessages(old, walk.GetMask(), stamp);
}

void GameObject::SetSupportedMessages(uint32_t old, uint32_t mask, uint64_t stamp) {
    m_SupportedMessages = mask;
    m_SupportedMessagesStamp = stamp;
    if (mask == old) return;
    for (int i = 0; i < GetComponentCount(); ++i)
        if (Component* component = GetComponentPtrAtIndex(i)) component->SupportedMessagesDidChange(mask);
}

bool GameObject::SupportedMessagesCurrent() const { return m_SupportedMessagesStamp == GetSupportedMessageInputsStamp(); }

bool GameObject::ComputeIsActive() {
    if (!PassesOwnActiveTest()) return false;
    Transform* transform = GetTransformPtr();
    Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
    return parent == nullptr || IsParentActive(*parent);
}

// Out of line: ComputeIsActive then calls nothing for a root, and is inlined where it is asked.
__attribute__((noinline)) bool GameObject::IsParentActive(Transform& parent) {
    GameObject* parentObject = parent.GetGameObjectPtr();
    if (parentObject == nullptr) return true;
    if (parentObject->m_IsActiveCached != 0xFF) return parentObject->m_IsActiveCached != 0;
    return ComputeChainActive(*parentObject);
}

// A loaded hierarchy's objects are asked before their parents are: the chain up to the first
// object whose answer is known is worked out in two passes over it rather than a call per level,
// so that a hierarchy of any depth is answered. Each object of the chain counts as inactive while
// it is worked out: a file's parent links that loop, still unchecked while its components are
// fixed, end the walk.
bool GameObject::ComputeChainActive(GameObject& first) {
    bool active = false;
    GameObject* end = nullptr;
    for (GameObject* walk = &first; walk != nullptr;) {
        if (walk->m_IsActiveCached != 0xFF) {
            active = walk->m_IsActiveCached != 0;
            end = walk;
            break;
        }
        walk->m_IsActiveCached = 0;
        if (!walk->PassesOwnActiveTest()) break;
        Transform* transform = walk->GetTransformPtr();
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        GameObject* parentObject = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
        if (parentObject == nullptr) {
            walk->m_IsActiveCached = 1;
            active = true;
            end = walk;
            break;
        }
        walk = parentObject;
    }
    // Every object below the end passed its own test, so each takes the end's answer.
    const uint8_t answer = active ? 1 : 0;
    for (GameObject* walk = &first; walk != end && walk->PassesOwnActiveTest();) {
        walk->m_IsActiveCached = answer;
        Transform* parent = walk->GetTransformPtr()->GetParent();
        walk = parent->GetGameObjectPtr();
    }
    return active;
}

bool GameObject::IsActive() {
    if (m_IsActiveCached != 0xFF) return m_IsActiveCached != 0;
    // Inactive while it is worked out: a file's parent links that loop, still unchecked while its
    // components are fixed, end the walk here.
    m_IsActiveCached = 0;
    m_IsActiveCached = ComputeIsActive() ? 1 : 0;
    return m_IsActiveCached != 0;
}

void GameObject::Activate() {
    if (IsActive()) return;
    // Refused before the flag is set: an OnDisable of this object's own deactivation that turns it
    // back on would otherwise leave it flagged active but inactive, with its components off.
    if (RefuseNestedActivation()) return;
    m_IsActive = true;
    ActivateAwakeRecursively(kNormalDeactivate);
}

void GameObject::Deactivate(int operation) {
    if (!IsActive()) {
        m_IsActive = false;
        return;
    }
    m_IsActive = false;
    ActivateAwakeRecursively(operation);
}

void GameObject::SetActive(bool active) {
    if (active)
        Activate();
    else
        Deactivate(kNormalDeactivate);
}

void GameObject::SetActiveRecursively(bool active) {
    // Refused before any flag is set when an object of the subtree is in its activation pass.
    if (GameObject* busy = FindActivatingInHierarchy()) {
        busy->RefuseNestedActivation();
        return;
    }
    // Only flags are set, and no callback runs: the subtree is walked as it stands.
    ForEachInHierarchy(*this, [active](GameObject& gameObject) { gameObject.m_IsActive = active; });
    ActivateAwakeRecursively(kNormalDeactivate);
}

GameObject* GameObject::FindActivatingInHierarchy() {
    // Outside every activation pass, as nearly always, nothing needs walking.
    if (ORVEX_FILE_ID::s_ActivatingCount == 0) return nullptr;
    GameObject* busy = nullptr;
    ForEachInHierarchy(*this, [&busy](GameObject& gameObject) {
        if (busy == nullptr && gameObject.m_IsActivating) busy = &gameObject;
    });
    return busy;
}

bool GameObject::RecheckActivation() {
    if (m_IsActiveCached == 0xFF) return false;
    const uint64_t refused = ORVEX_FILE_ID::s_RefusedActivations;
    ActivateAwakeRecursively(kNormalDeactivate);
    return ORVEX_FILE_ID::s_RefusedActivations == refused;
}

void GameObject::ActivateAwakeRecursively(int operation) {
    // Taken first: an Awake or OnEnable of the queue may destroy this object.
    const int instanceID = GetInstanceID();
    AwakeFromLoadQueue queue(kMemTempAlloc);
    ActivateAwakeRecursivelyInternal(operation, queue);
    {
        const Transform::ActivationScope scope;
        queue.AwakeFromLoad(kAwakeFromActivation);
    }
    // A disable callback of the pass that destroyed the new parent it was moving under cut this
    // object loose as a root of its own: it then takes the state of where it is now.
    if (Object::IDToPointer(instanceID) != this || m_IsActivating || m_IsActiveCached == 0xFF) return;
    if ((m_IsActiveCached != 0) != ComputeIsActive()) ActivateAwakeRecursively(kNormalDeactivate);
}

// Children before the object's own components, on a stack of its own rather than a call per
// level, so that a hierarchy of any depth is walked. A child's Deactivate may move it in the
// sibling order: no child is passed over or met twice. The objects on the stack are being
// activated, so no callback destroys them.
void GameObject::ActivateAwakeRecursivelyInternal(int operation, AwakeFromLoadQueue& queue) {
    struct Level {
        GameObject* object;
        bool changed;
        bool active;
        ChildrenAsFound children;
        Transform* NextChild() { return children.Next(); }
    };
    const auto leave = [&](Level& level) { level.object->EndActivationStep(operation, level.changed, level.active, queue); };
    std::vector<Level> levels;
    for (GameObject* next = this; next != nullptr; next = NextGameObjectInWalk(levels, leave)) {
        bool changed = false;
        bool active = false;
        if (!next->BeginActivationStep(changed, active)) continue;
        if (HasChildren(*next))
            levels.push_back(Level{next, changed, active, ChildrenAsFound(*next)});
        else
            next->EndActivationStep(operation, changed, active, queue);
    }
}

bool GameObject::RefuseNestedActivation() {
    if (!m_IsActivating) return false;
    ++ORVEX_FILE_ID::s_RefusedActivations;
    ErrorStringObject("GameObject is already being activated or deactivated.", GetInstanceID());
    return true;
}

bool GameObject::BeginActivationStep(bool& changed, bool& active) {
    if (RefuseNestedActivation()) return false;
    m_IsActivating = true;
    ++ORVEX_FILE_ID::s_ActivatingCount;
    if (m_IsActiveCached == 0xFF) {
        active = IsActive();
        changed = true;
    } else {
        const bool old = m_IsActiveCached != 0;
        m_IsActiveCached = 0xFF;
        active = IsActive();
        changed = active != old;
    }
    return true;
}

void GameObject::EndActivationStep(int operation, bool changed, bool active, AwakeFromLoadQueue& queue) {
    if (changed) {
        for (int i = 0; i < GetComponentCount(); ++i) {
            Component* component = GetComponentPtrAtIndex(i);
            if (component == nullptr) continue;
            if (active) {
                component->SetGameObjectInternal(this);
                queue.Add(*component);
            } else {
                component->Deactivate(operation);
            }
        }
        if (active)
            LinkActive();
        else
            UnlinkActive();
    }
    m_IsActivating = false;
    --ORVEX_FILE_ID::s_ActivatingCount;
}

void GameObject::WillDestroyGameObject() {
    m_IsDestroying = true;
    m_SupportedMessagesStamp = 0;
    for (int i = 0; i < GetComponentCount(); ++i)
        if (Component* component = GetComponentPtrAtIndex(i)) component->WillDestroyComponent();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || static_cast<uint32_t>(layer) > ORVEX_FILE_ID::kLastLayer) {
        ErrorString(ORVEX_FILE_ID::kLayerRangeError);
        return;
    }
    m_Layer = static_cast<uint32_t>(layer);
    MessageData data;
    SendMessage(kMsgOnLayersChanged, data);
}

void GameObject::SetTag(int tag) {
    m_Tag = static_cast<uint16_t>(tag);
    UpdateActiveGONode();
    MessageData data;
    SendMessage(kMsgOnLayersChanged, data);
}

int GameObject::GetComponentIDAtIndex(int index) {
    if (index < 0 || index >= GetComponentCount()) return 0;
    const Component* component = GetComponentPtrAtIndex(index);
    return component != nullptr ? component->GetInstanceID() : 0;
}

int GameObject::IndexAfterComponentCall(int index, int calledID, int nextID) {
    if (GetComponentIDAtIndex(index) == calledID) return index;
    const auto indexOf = [this](int instanceID) {
        for (int i = 0; instanceID != 0 && i < GetComponentCount(); ++i)
            if (GetComponentIDAtIndex(i) == instanceID) return i;
        return -1;
    };
    if (const int called = indexOf(calledID); called >= 0) return called;
    if (const int next = indexOf(nextID); next >= 0) return next - 1;
    return index - 1;
}

void GameObject::SendMessage(const MessageIdentifier& message, MessageData& data) {
    const MessageHandler& table = GetMessageHandlerTable();
    const ObjectDestroyWatch self(*this);
    // Handlers may add or remove components: the length is re-read after every call.
    for (int i = 0; i < GetComponentCount(); ++i) {
        const int classID = m_Component[static_cast<size_t>(i)].classID;
        if (!table.HasMessageCallback(classID, message.messageID)) continue;
        // The handler is the entry's class's: a component of another class never reaches it.
        Component* component = ComponentOfItsClass(m_Component[static_cast<size_t>(i)]);
        if (component == nullptr) continue;
        const int calledID = component->GetInstanceID();
        const int nextID = GetComponentIDAtIndex(i + 1);
        table.HandleMessage(*component, classID, message.messageID, data);
        // A handler may destroy this game object: the walk ends with it.
        if (self.Gone()) return;
        i = IndexAfterComponentCall(i, calledID, nextID);
    }
}

bool GameObject::WillHandleMessage(const MessageIdentifier& message) {
    using namespace ORVEX_FILE_ID;
    const MessageHandler& table = GetMessageHandlerTable();
    const MessageReceiverClasses receivers = table.ReceiversOf(message.messageID);
    for (size_t i = 0; i < m_Component.size(); ++i) {
        Component* component = ComponentOfItsClass(m_Component[i]);
        const int classID = m_Component[i].classID;
        if (component != nullptr && ComponentHandles(table, receivers, classID, *component, message.messageID))
            return true;
    }
    return false;
}

// Flattened: every loaded game object's finishing step ends here, and finds its active state inline.
__attribute__((flatten)) void GameObject::UpdateActiveGONode() {
    // Linking unlinks first.
    if (IsActive())
        LinkActive();
    else
        UnlinkActive();
}

void GameObject::LinkActive() {
    using namespace ORVEX_FILE_ID;
    UnlinkActive();
    if (s_ActiveLists == nullptr) return;
    GameObject*& head = m_Tag != 0 ? s_ActiveLists->tagged : s_ActiveLists->untagged;
    m_ActiveNext = head;
    m_ActivePrev = nullptr;
    if (head != nullptr) head->m_ActivePrev = this;
    head = this;
    m_InActiveList = true;
}

void GameObject::UnlinkActive() {
    using namespace ORVEX_FILE_ID;
    if (!m_InActiveList) return;
    if (m_ActivePrev != nullptr) {
        m_ActivePrev->m_ActiveNext = m_ActiveNext;
    } else if (s_ActiveLists != nullptr) {
        if (s_ActiveLists->tagged == this) s_ActiveLists->tagged = m_ActiveNext;
        if (s_ActiveLists->untagged == this) s_ActiveLists->untagged = m_ActiveNext;
    }
    if (m_ActiveNext != nullptr) m_ActiveNext->m_ActivePrev = m_ActivePrev;
    m_ActiveNext = m_ActivePrev = nullptr;
    m_InActiveList = false;
}

GameObject* GameObject::GetFirstActive(bool tagged) {
    using namespace ORVEX_FILE_ID;
    if (s_ActiveLists == nullptr) return nullptr;
    return tagged ? s_ActiveLists->tagged : s_ActiveLists->untagged;
}

void GameObject::CheckConsistency() {
    // Entries may go or be replaced below; the mask follows from the list as it ends. A list that
    // is adopted as loaded gets it in the same walk: each component is asked once adopted, while
    // the mask reads 0 as during a recomputation.
    m_SupportedMessagesStamp = 0;
    const uint32_t old = m_SupportedMessages;
    const uint64_t stamp = GetSupportedMessageInputsStamp();
    SupportedMessagesWalk walk;
    m_SupportedMessages = 0;
    const bool adopted = AdoptLoadedComponents(walk);
    m_SupportedMessages = old;
    if (!adopted) RepairComponents();
    // Adopted or repaired, each entry's class is its component's.
    m_ComponentsUnchecked = false;
    if (adopted && !m_IsDestroying) {
        SetSupportedMessages(old, walk.GetMask(), stamp);
        return;
    }
    RecomputeSupportedMessages();
}

inline __attribute__((always_inline)) bool GameObject::AdoptLoadedComponents(SupportedMessagesWalk& walk) {
    const int selfID = GetInstanceID();
    // Read once: the components' answers below close every scope they open.
    const KnownObjectsScope* known = KnownObjectsScope::GetInnermost();
    int transforms = 0;
    for (ComponentPair& pair : m_Component) {
        if (!pair.component.IsUnresolved()) return false;
        Object* object = ResolveLoadedInstanceID(pair.component.GetInstanceID(), known);
        const int classID = pair.classID;
        const bool isTransform = classID == kClassTransform;
        // Class-ID bits of the transform's class are written by a transform only: a component.
        if (object == nullptr || object->GetClassIDFromFlags() != classID ||
            (!isTransform && !Object::IsDerivedFromClassID(classID, kClassComponent)))
            return false;
        Component* component = static_cast<Component*>(object);
        if (!component->LinksUnresolvedTo(selfID) && component->GetGameObjectInstanceID() != selfID) return false;
        pair.component = component;
        component->SetGameObjectInternal(this);
        transforms += isTransform ? 1 : 0;
        // The entry's class is the component's, and the component now names this object.
        walk.Add(classID, *component, isTransform);
    }
    return transforms == 1;
}

void GameObject::RepairComponents() {
    const int selfID = GetInstanceID();
    // Entries whose objects cannot be loaded. A loaded component is held as a pointer at once, so
    // that the next step need not look it up again.
    for (size_t i = 0; i < m_Component.size();) {
        const int id = m_Component[i].component.GetInstanceID();
        Object* loaded = ResolveLoadedInstanceID(id);
        if (loaded != nullptr && loaded->IsDerivedFrom(kClassComponent))
            m_Component[i].component = static_cast<Component*>(loaded);
        if (loaded != nullptr || Object::IsObjectAvailable(id)) {
            ++i;
            continue;
        }
        ErrorStringObject(FormatString("Component %s could not be loaded when loading game object. Cleaning up!",
                                       Object::ClassIDToString(m_Component[i].classID).c_str()),
                          selfID);
        m_Component.erase(m_Component.begin() + static_cast<ptrdiff_t>(i));
    }
    for (size_t i = 0; i < m_Component.size();) {
        // The file may name an object that is no component: the entry then resolves to null.
        Component* component = m_Component[i].component.Get();
        if (component == nullptr) {
            ErrorStringObject("Failed to load component (" + Object::ClassIDToString(m_Component[i].classID) + ")! Removing it!",
                              selfID);
            m_Component.erase(m_Component.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        // The stored class ID comes from the file: the component's own class wins.
        if (m_Component[i].classID != component->GetClassIDFromFlags()) {
            ErrorStringObject(FormatString("Component class ID %d does not match its class %s. Fixing!",
                                           m_Component[i].classID, Object::GetClassName(component).c_str()),
                              selfID);
            m_Component[i].classID = component->GetClassIDFromFlags();
        }
        const int linkID = component->GetGameObjectInstanceID();
        if (linkID == selfID) {
            // The stored link names this object: hold it as a pointer, so the component's own
            // check and later uses need not look the ID up again.
            component->SetGameObjectInternal(this);
        } else if (linkID == 0 || component->GetGameObjectPtr() == nullptr) {
            // A link that names no game object (an object of another class) is as broken as none.
            component->SetGameObjectInternal(this);
            ErrorStringObject("Component (" + Object::GetClassName(component) +
                                  ") has a broken GameObject reference. Fixing!",
                              selfID);
        } else {
            ErrorStringObject("Failed to load component (" + Object::GetClassName(component) + ")! Removing it!",
                              selfID);
            component->SetHideFlags(13);
            m_Component.erase(m_Component.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    int transforms = 0;
    for (size_t i = 0; i < m_Component.size();) {
        if (m_Component[i].classID != kClassTransform) {
            ++i;
            continue;
        }
        if (++transforms == 1) {
            ++i;
            continue;
        }
        if (IsPersistent()) {
            ErrorStringObject("Object has multiple transform components!", selfID);
            ++i;
            continue;
        }
        Transform* extra = static_cast<Transform*>(m_Component[i].component.Get());
        extra->SetParent(nullptr, kDisableTransformMessage);
        m_Component.erase(m_Component.begin() + static_cast<ptrdiff_t>(i));
        GameObject* orphan = CreateGameObject("!! ORPHAN TRANSFORM !!", nullptr);
        orphan->AddComponentInternal(extra);
        ErrorStringObject("Object has multiple transform components. Created dummy GameObject and added transform to it!",
                          selfID);
    }
    if (transforms == 0) {
        ErrorStringObject("Transform component could not be found on game object. Adding one!", selfID);
        AddComponent(*this, kClassTransform, nullptr, nullptr);
    }
}

void GameObject::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassEditorExtension) == nullptr) EditorExtension::RegisterClass();
    Object::RegisterClass(kClassGameObject, kClassEditorExtension, "GameObject", sizeof(GameObject),
                          &ProduceObject<GameObject>, false);
}

void GameObject::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    if (s_ActiveLists == nullptr) s_ActiveLists = new ActiveLists();
}

void GameObject::CleanupClass() {
    using namespace ORVEX_FILE_ID;
    while (s_ActiveLists != nullptr && s_ActiveLists->tagged != nullptr) s_ActiveLists->tagged->UnlinkActive();
    while (s_ActiveLists != nullptr && s_ActiveLists->untagged != nullptr) s_ActiveLists->untagged->UnlinkActive();
    delete s_ActiveLists;
    s_ActiveLists = nullptr;
    ReleaseMessageHandlerTable();
}

ORVEX_REGISTER_CLASS_CALLBACKS(GameObject, kClassGameObject, &GameObject::RegisterClass, &GameObject::InitializeClass,
                               nullptr, &GameObject::CleanupClass)

// Inline in the virtual slots: a load reads each object through its slot, which then jumps through no
// call table.
template <class TransferFunction>
inline __attribute__((always_inline)) void GameObject::Transfer(TransferFunction& transfer) {
    EditorExtension::Transfer(transfer);
    transfer.SetVersion(4);
    // A read or a remap may replace the list.
    m_SupportedMessagesStamp = 0;
    // Cloning builds the component list itself. A list read from a file is trusted once checked.
    if (!transfer.IsSkipOwnerReference()) {
        transfer.Transfer(m_Component, "m_Component", 0x10041);
        if constexpr (TransferFunction::IsReading()) m_ComponentsUnchecked = true;
    }
    transfer.Transfer(m_Layer, "m_Layer");
    // A layer past the last would index past the per-layer tables (collision matrices, masks).
    if constexpr (TransferFunction::IsReading()) {
        if (m_Layer > ORVEX_FILE_ID::kLastLayer) {
            ErrorString(ORVEX_FILE_ID::kLayerRangeError);
            m_Layer = 0;
        }
    }
    TransferConstantString(transfer, m_Name, "m_Name", 0, GetMemoryLabel());
    transfer.Transfer(m_Tag, "m_Tag");
    transfer.Transfer(m_IsActive, "m_IsActive");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(GameObject)
