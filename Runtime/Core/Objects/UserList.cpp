/*
 * Links lists and nodes in both directions, so either end can unlink without a search. Removal
 * fills the gap with the last entry, so entry order is not kept and the moved entry's partner must
 * learn its new slot. Messages go to the owners of the linked ends.
 */
#include "Runtime/Core/Objects/UserList.h"

#include <algorithm>

#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"

void UserListNode::SetTarget(UserList* list) {
    Clear();
    if (list == nullptr) return;
    m_Target = list;
    m_Index = list->GetEntryCount();
    list->m_Entries.push_back(UserList::Entry{this, -1});
}

void UserListNode::Clear() {
    if (m_Target == nullptr) return;
    m_Target->RemoveIndex(m_Index);
    m_Target = nullptr;
    m_Index = -1;
}

void UserList::AddUser(UserList& other) {
    // Both sizes are read before either push, because each new entry stores the slot its partner
    // is about to take in the other list.
    const int here = GetEntryCount();
    const int there = other.GetEntryCount();
    m_Entries.push_back(Entry{&other, there});
    other.m_Entries.push_back(Entry{this, here});
}

void UserList::RemoveIndex(int position) {
    const int last = GetEntryCount() - 1;
    if (position < 0 || position > last) return;
    if (position != last) {
        // With three entries, removing slot 0 moves entry 2 there, and the 2 stored by its partner
        // becomes 0.
        Entry moved = m_Entries[static_cast<size_t>(last)];
        m_Entries[static_cast<size_t>(position)] = moved;
        if (moved.index == -1)
            static_cast<UserListNode*>(moved.target)->m_Index = position;
        else
            static_cast<UserList*>(moved.target)->m_Entries[static_cast<size_t>(moved.index)].index = position;
    }
    m_Entries.pop_back();
}

void UserList::Clear() {
    for (const Entry& entry : m_Entries) {
        if (entry.index == -1) {
            UserListNode* node = static_cast<UserListNode*>(entry.target);
            node->m_Target = nullptr;
            node->m_Index = -1;
        } else {
            // If this moves an entry that also links back here, RemoveIndex corrects the index
            // held in this list, so later passes of the loop read the right slot.
            static_cast<UserList*>(entry.target)->RemoveIndex(entry.index);
        }
    }
    m_Entries.clear();
}

void UserList::SendMessage(const MessageIdentifier& message) {
    // A receiver may unlink users, so the walk goes down and clamps to the current size: at slot 5
    // of 6, with 2 entries left afterwards, the next slot is min(4, 1) = 1.
    for (int position = GetEntryCount() - 1; position >= 0; position = std::min(position - 1, GetEntryCount() - 1)) {
        const Entry& entry = m_Entries[static_cast<size_t>(position)];
        Object* owner = entry.index == -1 ? static_cast<UserListNode*>(entry.target)->GetOwner()
                                          : static_cast<UserList*>(entry.target)->GetOwner();
        if (owner == nullptr) continue;
        MessageData data;
        SendMessageToObject(*owner, message, data);
    }
}
