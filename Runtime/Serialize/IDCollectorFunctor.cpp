/*
 * Walks the graph of strong references in two alternating steps: RemapID only notes IDs while a
 * transfer runs, then EnterFound resolves them and queues the new ones. The result set doubles as
 * the visited mark, so cycles end.
 */
#include "Runtime/Serialize/IDCollectorFunctor.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

int32_t IDCollectorFunctor::RemapID(int32_t instanceID, uint32_t metaFlags) {
    if ((metaFlags & MetaStrongReference) != 0 && instanceID != 0) m_Found.push_back(instanceID);
    return instanceID;
}

void IDCollectorFunctor::EnterFound() {
    for (int32_t instanceID : m_Found) {
        // An ID already in the caller's set is not visited, so its own references are not
        // followed.
        if (m_IDs.count(instanceID) != 0 || ResolveInstanceID(instanceID) == nullptr) continue;
        m_IDs.insert(instanceID);
        m_Pending.push_back(instanceID);
    }
    m_Found.clear();
}

void IDCollectorFunctor::Collect(Object& object) {
    m_Found.push_back(object.GetInstanceID());
    EnterFound();
    while (!m_Pending.empty()) {
        Object* pending = Object::IDToPointer(m_Pending.back());
        m_Pending.pop_back();
        // The object may have been destroyed since its ID was queued.
        if (pending == nullptr) continue;
        ReferenceRemapTransfer transfer(0, false);
        transfer.SetGenerateIDFunctor(this);
        pending->VirtualRedirectTransfer(transfer);
        EnterFound();
    }
}

void CollectReferencedIDs(Object& component, std::set<int32_t>& ids) { IDCollectorFunctor(ids).Collect(component); }
