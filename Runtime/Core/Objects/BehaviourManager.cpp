/*
 * Runs the frame calls of behaviours from circular linked lists, an active and a pending one for
 * each sort key. AddBehaviour puts a node in pending; a walk first moves pending nodes to active,
 * then calls each node's owner. A behaviour added during a walk therefore waits for the next one.
 * BehaviourManager and UpdateManager both call Update, each on its own lists.
 * CreateBehaviourManagers must run before the getters, which dereference their pointers unchecked.
 */
#include "Runtime/Core/Objects/BehaviourManager.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Behaviour.h"

namespace { namespace ORVEX_FILE_ID {

BehaviourManager* s_BehaviourManager = nullptr;
FixedBehaviourManager* s_FixedBehaviourManager = nullptr;
LateBehaviourManager* s_LateBehaviourManager = nullptr;
UpdateManager* s_UpdateManager = nullptr;

// An empty list is a head linked to itself, so inserting and unlinking need no end cases.
void MakeEmpty(BehaviourListNode& head) { head.prev = head.next = &head; }
bool IsEmpty(const BehaviourListNode& head) { return head.next == &head; }

// Moves every node of `from` to the tail of `to`, keeping their order.
void SpliceToTail(BehaviourListNode& from, BehaviourListNode& to) {
    if (IsEmpty(from)) return;
    BehaviourListNode* first = from.next;
    BehaviourListNode* last = from.prev;
    first->prev = to.prev;
    to.prev->next = first;
    last->next = &to;
    to.prev = last;
    MakeEmpty(from);
}

// Unlinks every node of the list and leaves the head unlinked too.
void UnlinkAll(BehaviourListNode& head) {
    while (!IsEmpty(head)) head.next->RemoveFromList();
    head.prev = head.next = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void BehaviourListNode::RemoveFromList() {
    // Null links mean the node is in no list, so removing it twice is harmless and InsertBefore
    // can call this for new and listed nodes alike.
    if (next == nullptr) return;
    prev->next = next;
    next->prev = prev;
    prev = next = nullptr;
}

void BehaviourListNode::InsertBefore(BehaviourListNode& position) {
    RemoveFromList();
    prev = position.prev;
    next = &position;
    position.prev->next = this;
    position.prev = this;
}

BaseBehaviourManager::Lists::Lists() {
    ORVEX_FILE_ID::MakeEmpty(active);
    ORVEX_FILE_ID::MakeEmpty(pending);
}

BaseBehaviourManager::~BaseBehaviourManager() {
    using namespace ORVEX_FILE_ID;
    // A behaviour may outlive the manager: nulling its node's links makes a later RemoveFromList
    // return at once instead of writing into freed heads.
    for (auto& entry : m_Lists) {
        UnlinkAll(entry.second.active);
        UnlinkAll(entry.second.pending);
    }
}

void BaseBehaviourManager::AddBehaviour(BehaviourListNode& node, int sortKey) {
    // An existing key keeps its lists; a new entry is built in place, since its heads point at
    // themselves.
    node.InsertBefore(m_Lists.try_emplace(sortKey).first->second.pending);
}

void BaseBehaviourManager::IntegrateLists() {
    for (auto& entry : m_Lists) ORVEX_FILE_ID::SpliceToTail(entry.second.pending, entry.second.active);
}

template <class Call>
void BaseBehaviourManager::WalkLists(Call call) {
    using namespace ORVEX_FILE_ID;
    IntegrateLists();
    for (auto& entry : m_Lists) {
        BehaviourListNode& active = entry.second.active;
        BehaviourListNode walking;
        MakeEmpty(walking);
        SpliceToTail(active, walking);
        // A node removed meanwhile has left `walking`; one that rejoined sits in the pending list.
        while (!IsEmpty(walking)) {
            BehaviourListNode* node = walking.next;
            // Moved back before the call, so the call may remove this node or others, and the node
            // is not read afterwards. With A, B and C walking, if A's call removes B, the next
            // turn reads C from walking.next.
            node->InsertBefore(active);
            call(*node->owner);
        }
        UnlinkAll(walking);
    }
}

void BehaviourManager::Update() {
    WalkLists([](Behaviour& behaviour) { behaviour.Update(); });
}

void FixedBehaviourManager::Update() {
    WalkLists([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void LateBehaviourManager::Update() {
    WalkLists([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void UpdateManager::Update() {
    WalkLists([](Behaviour& behaviour) { behaviour.Update(); });
}

BehaviourManager& GetBehaviourManager() { return *ORVEX_FILE_ID::s_BehaviourManager; }
FixedBehaviourManager& GetFixedBehaviourManager() { return *ORVEX_FILE_ID::s_FixedBehaviourManager; }
LateBehaviourManager& GetLateBehaviourManager() { return *ORVEX_FILE_ID::s_LateBehaviourManager; }
UpdateManager& GetUpdateManager() { return *ORVEX_FILE_ID::s_UpdateManager; }

void CreateBehaviourManagers() {
    using namespace ORVEX_FILE_ID;
    // The four are created and cleared together, so the first pointer stands for all.
    if (s_BehaviourManager != nullptr) return;
    s_BehaviourManager = ORVEX_NEW(BehaviourManager, kMemManager)();
    s_FixedBehaviourManager = ORVEX_NEW(FixedBehaviourManager, kMemManager)();
    s_LateBehaviourManager = ORVEX_NEW(LateBehaviourManager, kMemManager)();
    s_UpdateManager = ORVEX_NEW(UpdateManager, kMemManager)();
}

void DestroyBehaviourManagers() {
    using namespace ORVEX_FILE_ID;
    ORVEX_DELETE(s_BehaviourManager, kMemManager);
    ORVEX_DELETE(s_FixedBehaviourManager, kMemManager);
    ORVEX_DELETE(s_LateBehaviourManager, kMemManager);
    ORVEX_DELETE(s_UpdateManager, kMemManager);
    s_BehaviourManager = nullptr;
    s_FixedBehaviourManager = nullptr;
    s_LateBehaviourManager = nullptr;
    s_UpdateManager = nullptr;
}
