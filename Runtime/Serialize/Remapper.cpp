#include "Runtime/Serialize/Remapper.h"

#include <climits>

#include "Runtime/Core/Platform/DebugLog.h"

int Remapper::GetOrCreate(int fileIndex, int pathID) {
    if (fileIndex == -1) return 0;
    auto found = m_ByIdentifier.find({fileIndex, pathID});
    if (found != m_ByIdentifier.end()) return found->second;
    if (m_HighestID > INT_MAX - 2) {
        ErrorString("Persistent instance IDs are exhausted");
        return 0;
    }
    m_HighestID += 2;
    m_ByIdentifier.emplace(std::make_pair(fileIndex, pathID), m_HighestID);
    m_ByInstanceID.emplace(m_HighestID, std::make_pair(fileIndex, pathID));
    return m_HighestID;
}

bool Remapper::Find(int instanceID, SerializedObjectIdentifier& out) const {
    auto found = m_ByInstanceID.find(instanceID);
    if (found == m_ByInstanceID.end()) {
        out = SerializedObjectIdentifier();
        return false;
    }
    out.fileIndex = found->second.first;
    out.pathID = found->second.second;
    return true;
}

bool Remapper::IsKnown(int instanceID) const {
    SerializedObjectIdentifier ignored;
    return Find(instanceID, ignored);
}

void Remapper::Remove(int instanceID) {
    auto found = m_ByInstanceID.find(instanceID);
    if (found == m_ByInstanceID.end()) return;
    m_ByIdentifier.erase(found->second);
    m_ByInstanceID.erase(found);
}
