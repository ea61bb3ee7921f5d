/*
 * Collects the IDs of live objects that the persistent manager traces to one of the named files,
 * destroys them together and only then unloads the files, because the match compares pointers to
 * files that are still loaded.
 */
#include "Tests/Managed/Game/ReadFileCleanup.h"

#include <algorithm>
#include <vector>

#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace OrvexTest {

void DestroyObjectsReadFrom(std::initializer_list<std::string> files) {
    PersistentManager& manager = GetPersistentManager();
    std::vector<const SerializedFile*> read;
    for (const std::string& file : files)
        if (manager.IsFileLoaded(file)) read.push_back(manager.GetSerializedFile(file));
    dynamic_array<int> objects;
    Object::FindAllDerivedObjects(kClassObject, &objects, true);
    std::vector<int> loaded;
    for (int id : objects) {
        SerializedObjectIdentifier at;
        // An object without an identifier in the manager can't be matched to a file, so it stays
        // alive.
        if (!manager.FindIdentifier(id, at)) continue;
        const SerializedFile* file = manager.GetSerializedFile(at.fileIndex);
        if (file != nullptr && std::find(read.begin(), read.end(), file) != read.end()) loaded.push_back(id);
    }
    DestroyObjectsByInstanceID(loaded.data(), int(loaded.size()));
    // Runs for each name given, also those skipped above as not loaded.
    for (const std::string& file : files) manager.UnloadFile(file);
}

}  // namespace OrvexTest
