// Two-sided user links: an asset's UserList records its users, each user records its place in
// that list, so both sides unlink in constant time and the owner can message every user.
#pragma once
#include "Runtime/Core/Platform/DynamicArray.h"

class Object;
class UserListNode;
struct MessageIdentifier;

class UserList {
public:
    struct Entry {
        void* target;  // a UserList, or a UserListNode when index is -1
        int index;     // position of the matching entry in the target list; -1 for a node
    };

    explicit UserList(Object* owner) : m_Owner(owner), m_Entries(kMemDynamicArray) {}
    ~UserList() { Clear(); }
    UserList(const UserList&) = delete;
    UserList& operator=(const UserList&) = delete;

    void AddUser(UserList& other);
    void RemoveIndex(int position);
    void Clear();
    void Reserve(size_t count) { m_Entries.reserve(count); }
    void SendMessage(const MessageIdentifier& message);

    Object* GetOwner() const { return m_Owner; }
    int GetEntryCount() const { return static_cast<int>(m_Entries.size()); }
    const Entry& GetEntry(int position) const { return m_Entries[static_cast<size_t>(position)]; }

private:
    friend class UserListNode;
    Object* m_Owner;
    dynamic_array<Entry> m_Entries;
};

class UserListNode {
public:
    explicit UserListNode(Object* owner) : m_Owner(owner) {}
    ~UserListNode() { Clear(); }
    UserListNode(const UserListNode&) = delete;
    UserListNode& operator=(const UserListNode&) = delete;

    void SetTarget(UserList* list);
    void Clear();

    Object* GetOwner() const { return m_Owner; }
    UserList* GetTarget() const { return m_Target; }
    int GetIndex() const { return m_Index; }

private:
    friend class UserList;
    Object* m_Owner;
    UserList* m_Target = nullptr;
    int m_Index = -1;
};
