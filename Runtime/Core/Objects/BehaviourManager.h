// The ordered behaviour lists that the player loop walks at fixed points of the frame. A list
// may change while it is walked: a behaviour added during the walk waits for the next one, and a
// behaviour removed during the walk is not called.
#pragma once
#include <map>

#include "Runtime/Core/Memory/STLAllocator.h"

class Behaviour;

// Embedded in a behaviour, one per manager it may join. Lists are circular with a head node
// whose owner is null.
struct BehaviourListNode {
    explicit BehaviourListNode(Behaviour* owner = nullptr) : owner(owner) {}
    ~BehaviourListNode() { RemoveFromList(); }
    BehaviourListNode(const BehaviourListNode&) = delete;
    BehaviourListNode& operator=(const BehaviourListNode&) = delete;

    bool IsInList() const { return next != nullptr; }
    void RemoveFromList();
    // Links this node in front of `position`.
    void InsertBefore(BehaviourListNode& position);

    BehaviourListNode* prev = nullptr;
    BehaviourListNode* next = nullptr;
    Behaviour* owner;
};

class BaseBehaviourManager {
public:
    BaseBehaviourManager() = default;
    virtual ~BaseBehaviourManager();
    BaseBehaviourManager(const BaseBehaviourManager&) = delete;
    BaseBehaviourManager& operator=(const BaseBehaviourManager&) = delete;

    virtual void Update() = 0;

    // Links the node at the tail of the key's pending list.
    void AddBehaviour(BehaviourListNode& node, int sortKey);
    // Unlinks the node from whichever list holds it.
    void RemoveBehaviour(BehaviourListNode& node) { node.RemoveFromList(); }
    // Moves every pending list to the tail of its active list.
    void IntegrateLists();

protected:
    // Walks the keys in ascending order, calling `call` on each behaviour that stays in its list.
    template <class Call>
    void WalkLists(Call call);

private:
    struct Lists {
        Lists();
        BehaviourListNode active;
        BehaviourListNode pending;
    };
    using ListMap = std::map<int, Lists, std::less<int>, stl_allocator<std::pair<const int, Lists>, kMemManager>>;
    ListMap m_Lists;
};

class BehaviourManager : public BaseBehaviourManager {
public:
    void Update() override;
};

class FixedBehaviourManager : public BaseBehaviourManager {
public:
    void Update() override;
};

class LateBehaviourManager : public BaseBehaviourManager {
public:
    void Update() override;
};

class UpdateManager : public BaseBehaviourManager {
public:
    void Update() override;
};

BehaviourManager& GetBehaviourManager();
FixedBehaviourManager& GetFixedBehaviourManager();
LateBehaviourManager& GetLateBehaviourManager();
UpdateManager& GetUpdateManager();

// Made by the Behaviour class's initialisation, destroyed by its clean-up.
void CreateBehaviourManagers();
void DestroyBehaviourManagers();
