/*
 * Keeps two indexes of one set of placements: by instance ID for Find, and by file and path ID for
 * ObjectsOf. Assign writes both together and only after its checks pass, so a refused object
 * appears in neither. The table holds plain pointers and destroys no object.
 */
#include "Tools/DataBuilder/BuildObjectTable.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/SerializedFile.h"

bool BuildObjectTable::Assign(Object& object, const std::string& fileName, int pathID) {
    const char* name = object.GetName();
    if (!IsDataFolderRelativePath(fileName)) {
        ErrorString(FormatString("Object '%s' cannot go into '%s': files are named relative to the data folder",
                                 name, fileName.c_str()));
        return false;
    }
    if (pathID < 1) {
        ErrorString(FormatString("Object '%s' cannot take path ID %d in '%s'", name, pathID, fileName.c_str()));
        return false;
    }
    if (m_Locations.count(object.GetInstanceID()) != 0) {
        ErrorString(FormatString("Object '%s' has a file already", name));
        return false;
    }
    // The file's map is made here on first use. A refusal below leaves no empty map behind, since
    // a taken ID means the map already had an entry.
    std::map<int, Object*>& file = m_Files[fileName];
    if (file.count(pathID) != 0) {
        ErrorString(FormatString("Object '%s' cannot take path ID %d in '%s': it is taken", name, pathID, fileName.c_str()));
        return false;
    }
    file[pathID] = &object;
    m_Locations[object.GetInstanceID()] = BuildLocation{fileName, pathID};
    return true;
}

const BuildLocation* BuildObjectTable::Find(int instanceID) const {
    auto found = m_Locations.find(instanceID);
    // Points into the map; std::map keeps its elements in place, so later Assign calls leave it
    // valid.
    return found != m_Locations.end() ? &found->second : nullptr;
}

std::vector<Object*> BuildObjectTable::ObjectsOf(const std::string& fileName) const {
    std::vector<Object*> objects;
    auto file = m_Files.find(fileName);
    if (file == m_Files.end()) return objects;
    for (const auto& entry : file->second) objects.push_back(entry.second);
    return objects;
}
