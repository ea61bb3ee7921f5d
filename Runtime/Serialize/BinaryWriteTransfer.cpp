/*
 * Writes a reference as its file ID word, then its path ID word, the order in which ReadReference
 * takes them.
 */
#include "Runtime/Serialize/BinaryWriteTransfer.h"

#include "Runtime/Core/Objects/Object.h"

void BinaryWriteTransfer::WriteReference(int32_t instanceID) {
    LocalIdentifier identifier;
    if (NeedsInstanceIDRemapping()) {
        InstanceIDToLocalIdentifier(instanceID, identifier);
    } else {
        identifier.fileID = instanceID;
    }
    m_Cursor.Write(identifier.fileID);
    m_Cursor.Write(identifier.pathID);
}
