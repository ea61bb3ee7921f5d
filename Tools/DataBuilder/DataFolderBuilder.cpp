/*
 * Writes the engine sample's data folder: two levels, their shared assets, the global managers,
 * the default resources and the stubs of two script images. BuildDataFolder makes the objects in
 * memory, gives them a file and a path ID in one table, lets the extension work on that table, and
 * only then writes the files from it. The objects live until the build ends, whether it succeeds
 * or stops at a failed step.
 */
#include "Tools/DataBuilder/DataFolderBuilder.h"

#include <cstring>
#include <vector>

#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

// Holds the first level's objects as well as the global managers.
const char* const kGlobalManagersFile = "mainData";
// The second level's file: as the first level lives in the managers' file, the number here is one
// behind the level's index. The shared assets files are numbered by the level itself.
const char* const kLevelOneFile = "level0";
const char* const kSharedAssetsZero = "sharedassets0.assets";
const char* const kSharedAssetsOne = "sharedassets1.assets";
const char* const kManagedFolder = "Managed";
// The player reads the builtin resources from this file of the data folder.
const char* const kDefaultResourcesFile = "orvex default resources";
const char* const kSampleAssembly = "SampleScripts.dll";
const char* const kLevelNames[] = {"Assets/SampleLevel0.scene", "Assets/SampleLevel1.scene"};
// Scene objects follow the manager slots; each scripted game object takes three path IDs.
constexpr int kFirstScenePathID = 100;
// The first object takes 100, 101 and 102, so the second starts at 103.
constexpr int kSecondScenePathID = kFirstScenePathID + 3;
// The preload data comes first in a shared assets file, so the assets themselves start at 2.
constexpr int kPreloadDataPathID = 1;

// Every object made for the build, destroyed when the build ends.
class BuildObjects {
public:
    // Destroys in the reverse order of making. The pointer is looked up again from the instance
    // ID, so an object that went with an earlier one, as a component may with its game object,
    // comes back null and is skipped.
    ~BuildObjects() {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
            if (Object* object = Object::IDToPointer(*it)) Object::DestroySingleObject(object);
    }
    // Makes an object and records it for destruction; null when the class cannot be produced. T
    // must be the class that `classID` stands for or a base of it, as the cast does not check.
    // Callers keep the plain pointer but do not delete it.
    template <class T>
    T* Make(int classID) {
        Object* object = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
        if (object == nullptr) return nullptr;
        object->Reset();
        m_Objects.push_back(object->GetInstanceID());
        return static_cast<T*>(object);
    }

private:
    std::vector<int> m_Objects;
};

// Null when there is no domain, when the sample image is not in it, or when the image lacks the
// class.
ScriptClass* SampleClass(const char* name) {
    Image* image = Domain::Get() != nullptr ? Domain::Get()->FindImage(SampleScripts::kSampleScriptsImage) : nullptr;
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

// The class is looked up before the object is made, so an unknown name leaves nothing behind. A
// missing class and a failed object end in the same message.
MonoScript* MakeScript(BuildObjects& objects, const char* className) {
    ScriptClass* klass = SampleClass(className);
    MonoScript* script = klass != nullptr ? objects.Make<MonoScript>(kClassMonoScript) : nullptr;
    if (script == nullptr) {
        ErrorString(FormatString("Could not make the script '%s'", className));
        return nullptr;
    }
    script->InitFromClass(klass);
    return script;
}

Shader* MakeShader(BuildObjects& objects, const char* resourceName) {
    const char* text = FindBuiltinShaderText(resourceName);
    Shader* shader = text != nullptr ? objects.Make<Shader>(kClassShader) : nullptr;
    if (shader == nullptr) {
        ErrorString(FormatString("Could not make the shader '%s'", resourceName));
        return nullptr;
    }
    shader->SetScript(text);
    return shader;
}

// The path ID of a shader row of the builtin resource table; 0 when it has none.
int BuiltinShaderPathID(const char* resourceName) {
    BuiltinResourceManager& builtin = GetBuiltinResourceManager();
    // The table is filled on first use, as nothing earlier in the build is sure to have done it.
    if (builtin.GetResources().empty()) builtin.InitializeBuiltinResources();
    // Both class and name must match, so that a resource of another kind with the same name is not
    // taken for the shader.
    for (const BuiltinResource& row : builtin.GetResources())
        if (row.classID == kClassShader && std::strcmp(row.name, resourceName) == 0) return row.fileID;
    return 0;
}

// An active game object with its transform and one script behaviour, placed from `pathID` on.
bool AddScriptedGameObject(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID,
                           const char* name, MonoScript& script) {
    // If one of the three cannot be made, the others stay recorded in `objects` and are destroyed
    // with the rest.
    GameObject* gameObject = objects.Make<GameObject>(kClassGameObject);
    Transform* transform = objects.Make<Transform>(kClassTransform);
    MonoBehaviour* behaviour = objects.Make<MonoBehaviour>(kClassMonoBehaviour);
    if (gameObject == nullptr || transform == nullptr || behaviour == nullptr) return false;
    gameObject->SetName(name);
    gameObject->AddComponentNoNotify(transform);
    // Activated before the script joins, so that nothing of the script runs in the builder.
    gameObject->SetActive(true);
    // The behaviour gets its script before it joins the game object.
    behaviour->SetScript(PPtr<MonoScript>(&script));
    gameObject->AddComponentNoNotify(behaviour);
    // Takes three path IDs in a row: from 103 on, the game object gets 103, the transform 104 and
    // the behaviour 105. A further object in the same file must start past these.
    return table.Assign(*gameObject, file, pathID) && table.Assign(*transform, file, pathID + 1) &&
           table.Assign(*behaviour, file, pathID + 2);
}

// Lists the assets as references only; placing them in a file is left to the caller. An asset may
// therefore be listed here and stored in another file, as the second level's scripts are.
bool AddPreloadData(BuildObjects& objects, BuildObjectTable& table, const std::string& file,
                    const std::vector<Object*>& assets) {
    PreloadData* preload = objects.Make<PreloadData>(kClassPreloadData);
    if (preload == nullptr) return false;
    for (Object* asset : assets) preload->m_Assets.push_back(PPtr<Object>(asset));
    return table.Assign(*preload, file, kPreloadDataPathID);
}

// The global managers of the registered classes; the build settings and the script manager
// carry the sample's levels and scripts.
bool AddGlobalManagers(BuildObjects& objects, BuildObjectTable& table, const std::vector<MonoScript*>& scripts,
                       const std::vector<Shader*>& shaders) {
    // The table must be initialized before its class IDs are read.
    InitializeManagerTable();
    const ManagerTable& managers = GetManagerTable();
    // A manager's path ID is its slot plus one, whatever was skipped before it: slot 0 gets 1, and
    // an empty slot or a class that cannot be produced leaves a gap instead of moving the later
    // ones. The slots must end below path ID 100, where the first level's objects begin in the
    // same file.
    for (int slot = 0; slot < kGlobalManagerCount; ++slot) {
        const int classID = managers.classIDs[slot];
        if (classID == -1) continue;
        Object* manager = objects.Make<Object>(classID);
        if (manager == nullptr) continue;
        // The game renders through OpenGL ES 2.0 or 3.0, whichever the device offers.
        if (classID == kClassPlayerSettings) static_cast<PlayerSettings*>(manager)->targetGlesGraphics = -1;
        // The order of the names is the order of the levels, so it must agree with the files the
        // scenes are placed in.
        if (classID == kClassBuildSettings)
            static_cast<BuildSettings*>(manager)->levels.assign(std::begin(kLevelNames), std::end(kLevelNames));
        if (classID == kClassMonoManager) {
            MonoManager* mono = static_cast<MonoManager*>(manager);
            // The sample scripts' entry is the same constant under which BuildDataFolder writes
            // their stub, so the two cannot drift apart.
            mono->GetAssemblyNames() = {std::string(kEngineImage) + ".dll", "OrvexSecond.dll", kSampleAssembly};
            for (MonoScript* script : scripts) mono->GetScripts().push_back(PPtr<MonoScript>(script));
        }
        // The casts in this loop rest on the class ID just compared, since the object was made as
        // a plain Object.
        if (classID == kClassScriptMapper)
            for (Shader* shader : shaders) static_cast<ScriptMapper*>(manager)->AddShader(shader, shader->GetName());
        if (!table.Assign(*manager, kGlobalManagersFile, slot + 1)) return false;
    }
    return true;
}

// Writes the stub of an image compiled into this tool to the Managed folder, which must exist by
// now. The image's name in the domain and the name of its file are given separately.
bool WriteStub(const std::string& folder, const std::string& imageName, const std::string& fileName) {
    const Image* image = Domain::Get() != nullptr ? Domain::Get()->FindImage(imageName) : nullptr;
    if (image == nullptr) {
        ErrorString(FormatString("The script image '%s' is not compiled in", imageName.c_str()));
        return false;
    }
    const std::vector<uint8_t> stub = WriteImageStub(*image);
    const std::string path = PathJoin(PathJoin(folder, kManagedFolder), fileName);
    if (WriteBytesToFile(stub.data(), stub.size(), path)) return true;
    ErrorString(FormatString("Could not write '%s'", path.c_str()));
    return false;
}

// A folder that already exists counts as success, so a build can be repeated into the same place.
bool CreateFolder(const std::string& folder) {
    if (IsDirectoryCreated(folder) || CreateDirectory(folder)) return true;
    ErrorString(FormatString("Could not create the folder '%s'", folder.c_str()));
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

bool BuildDataFolder(const std::string& folder, const DataFolderExtension& extend) {
    using namespace ORVEX_FILE_ID;
    // The outer folder comes first, as the other is made inside it.
    if (!CreateFolder(folder) || !CreateFolder(PathJoin(folder, kManagedFolder))) return false;
    // Declared before the table and so destroyed after it: the objects outlive the table that
    // places them.
    BuildObjects objects;
    BuildObjectTable table;
    MonoScript* traveller = MakeScript(objects, "SampleTraveller");
    MonoScript* quitter = MakeScript(objects, "SampleQuitter");
    MonoScript* logger = MakeScript(objects, "SampleLifeLogger");
    Shader* errorShader = MakeShader(objects, kErrorShaderResourceName);
    Shader* diffuse = MakeShader(objects, kDiffuseShaderResourceName);
    if (traveller == nullptr || quitter == nullptr || logger == nullptr || errorShader == nullptr || diffuse == nullptr)
        return false;
    // The error shader is placed under the builtin resources' own path, with the path ID from the
    // builtin table, and not in a file of this folder.
    const std::string& resources = GetBuiltinResourceManager().GetResourcePath();
    // The steps run in order and stop at the first that fails. The first level's shared file holds
    // the preload data at 1 and the three scripts and the diffuse shader at 2 to 5. The second
    // level's holds preload data alone, which refers to the quitter and the logger in the first
    // file.
    const bool placed =
        AddGlobalManagers(objects, table, {traveller, quitter, logger}, {errorShader, diffuse}) &&
        AddScriptedGameObject(objects, table, kGlobalManagersFile, kFirstScenePathID, "SampleTraveller", *traveller) &&
        AddScriptedGameObject(objects, table, kGlobalManagersFile, kSecondScenePathID, "SampleLifeLogger", *logger) &&
        AddScriptedGameObject(objects, table, kLevelOneFile, kFirstScenePathID, "SampleQuitter", *quitter) &&
        AddScriptedGameObject(objects, table, kLevelOneFile, kSecondScenePathID, "SampleLifeLogger", *logger) &&
        AddPreloadData(objects, table, kSharedAssetsZero, {traveller, quitter, logger, diffuse}) &&
        table.Assign(*traveller, kSharedAssetsZero, kPreloadDataPathID + 1) &&
        table.Assign(*quitter, kSharedAssetsZero, kPreloadDataPathID + 2) &&
        table.Assign(*logger, kSharedAssetsZero, kPreloadDataPathID + 3) &&
        table.Assign(*diffuse, kSharedAssetsZero, kPreloadDataPathID + 4) &&
        AddPreloadData(objects, table, kSharedAssetsOne, {quitter, logger}) &&
        table.Assign(*errorShader, resources, BuiltinShaderPathID(kErrorShaderResourceName));
    // The extension is optional. It runs after the sample's own objects have their places and
    // before anything is written, so what it adds to these files is written with them.
    if (!placed || (extend && !extend(table))) return false;
    for (const char* file : {kGlobalManagersFile, kLevelOneFile, kSharedAssetsZero, kSharedAssetsOne})
        if (!WriteSerializedFileToFolder(table, file, folder)) return false;
    // The table knows these resources by their builtin path, while on disk they go under the name
    // the player looks for, hence the separate call with both.
    if (!WriteSerializedFileToPath(table, resources, PathJoin(folder, kDefaultResourcesFile))) return false;
    // The stubs come from the script images and not from the table, so they need nothing of the
    // files above but the Managed folder.
    return WriteStub(folder, kEngineImage, std::string(kEngineImage) + ".dll") &&
           WriteStub(folder, SampleScripts::kSampleScriptsImage, kSampleAssembly);
}
