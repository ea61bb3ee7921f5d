#include "Runtime/Serialize/IDCollectorFunctor.h"

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

int32_t IDCollectorFunctor::RemapID(int32_t instanceID, uint32_t metaFlags) {
    if ((metaFlags & MetaStrongReference) == 0) return instanceID;
    Object* object = ResolveInstanceID(instanceID);
    if (object == nullptr) return instanceID;
    if (m_IDs.insert(instanceID).second) m_Pending.push_back(object);
    return instanceID;
}

void IDCollectorFunctor::VisitPending() {
    while (!m_Pending.empty()) {
        Object* object = m_Pending.back();
        m_Pending.pop_back();
        ReferenceRemapTransfer transfer(0, false);
        transfer.SetGenerateIDFunctor(this);
        object->VirtualRedirectTransfer(transfer);
    }
}

void CollectReferencedIDs(Object& component, std::set<int32_t>& ids) {
    IDCollectorFunctor collector(ids);
    collector.RemapID(component.GetInstanceID(), MetaStrongReference);
    collector.VisitPending();
}
