#include "Runtime/Core/Settings/BuiltinResourceManager.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kResourcePath = "Library/orvex default resources";

struct BuiltinRow {
    int fileID;
    const char* name;
    const char* className;
};

constexpr BuiltinRow kBuiltinTable[] = {
    {17, "Internal-ErrorShader.shader", "Shader"},
    {60, "Shadow-ScreenBlur.shader", "Shader"},
    {61, "Camera-DepthTexture.shader", "Shader"},
    {62, "Camera-DepthNormalTexture.shader", "Shader"},
    {63, "Internal-PrePassLighting.shader", "Shader"},
    {64, "Internal-PrePassCollectShadows.shader", "Shader"},
    {65, "Internal-CombineDepthNormals.shader", "Shader"},
    {66, "Internal-BlitCopy.shader", "Shader"},
    {67, "Shadow-ScreenBlurRotated.shader", "Shader"},
    {68, "Internal-Clear.shader", "Shader"},
    {102, "Internal-Flare.shader", "Shader"},
    {105, "Internal-Halo.shader", "Shader"},
    {9000, "Internal-GUITextureClip.shader", "Shader"},
    {9001, "Internal-GUITextureClipText.shader", "Shader"},
    {9002, "Internal-GUITexture.shader", "Shader"},
    {9003, "Internal-GUITextureBlit.shader", "Shader"},
    {10001, "Soft.psd", "Texture2D"},
    {10100, "Arial.ttf", "Material"},
    {10101, "Font.shader", "Shader"},
    {10102, "Arial.ttf", "Font"},
    {10103, "Arial.ttf", "Texture2D"},
    {10200, "Sphere.fbx", "Mesh"},
    {10202, "Cube.fbx", "Mesh"},
    {10203, "Cylinder.fbx", "Mesh"},
    {10204, "Plane.fbx", "Mesh"},
    {10205, "Capsule.fbx", "Mesh"},
    {10206, "New-Cylinder.fbx", "Mesh"},
    {10207, "New-Sphere.fbx", "Mesh"},
    {10208, "New-Capsule.fbx", "Mesh"},
    {10209, "New-Plane.fbx", "Mesh"},
    {10210, "Quad.fbx", "Mesh"},
    {10211, "icosphere.fbx", "Mesh"},
    {10212, "icosahedron.fbx", "Mesh"},
    {10213, "pyramid.fbx", "Mesh"},
    {10401, "EscToExit_back.png", "Texture2D"},
    {10402, "EscToExit_text.png", "Texture2D"},
    {10753, "Sprites-Default.shader", "Shader"},
    {10754, "Sprites-Default.mat", "Material"},
    {11000, "GameSkin/GameSkin.guiskin", "MonoBehaviour"},
    {11998, "DeveloperConsole", "MonoScript"},
    {11999, "UserAuthorizationDialog", "MonoScript"},
    {12000, "Terrain", "MonoScript"},
    {12001, "GUISkin", "MonoScript"},
};

// Texture2D rows from 11001 upwards, in this order.
constexpr const char* kSkinTextures[] = {
    "GameSkin/box.png",
    "GameSkin/button active.png",
    "GameSkin/button hover.png",
    "GameSkin/button on hover.png",
    "GameSkin/button on.png",
    "GameSkin/button.png",
    "GameSkin/horizontal scrollbar thumb.png",
    "GameSkin/horizontal scrollbar.png",
    "GameSkin/horizontalslider.png",
    "GameSkin/slider thumb active.png",
    "GameSkin/slider thumb.png",
    "GameSkin/slidert humb hover.png",
    "GameSkin/toggle active.png",
    "GameSkin/toggle hover.png",
    "GameSkin/toggle on hover.png",
    "GameSkin/toggle on.png",
    "GameSkin/toggle on active.png",
    "GameSkin/toggle.png",
    "GameSkin/vertical scrollbar thumb.png",
    "GameSkin/vertical scrollbar.png",
    "GameSkin/verticalslider.png",
    "GameSkin/window on.png",
    "GameSkin/window.png",
    "GameSkin/textfield.png",
    "GameSkin/textfield on.png",
    "GameSkin/textfield hover.png",
};
constexpr int kFirstSkinTextureFileID = 11001;

// By name as bytes, then by class ID.
bool RowBefore(const BuiltinResource& a, const char* name, int classID) {
    const int order = std::strcmp(a.name, name);
    return order < 0 || (order == 0 && a.classID < classID);
}

BuiltinResourceManager* s_Manager = nullptr;

void* const s_Registration =
    RegisterStaticInitCleanup(nullptr, &CreateBuiltinResourceManager, &DestroyBuiltinResourceManager, 0);

}}  // namespace ::ORVEX_FILE_ID

void CreateBuiltinResourceManager() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager == nullptr) s_Manager = ORVEX_NEW(BuiltinResourceManager, kMemManager)();
}

void DestroyBuiltinResourceManager() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager != nullptr) ORVEX_DELETE(s_Manager, kMemManager);
    s_Manager = nullptr;
}

BuiltinResourceManager& GetBuiltinResourceManager() {
    CreateBuiltinResourceManager();
    return *ORVEX_FILE_ID::s_Manager;
}

int BuiltinResourceManager::RegisterBuiltinResource(int fileID, const char* name, const char* className) {
    PersistentManager* persistent = GetPersistentManagerPtr();
    const int instanceID = persistent != nullptr ? persistent->IDForPathAndPathID(m_ResourcePath, fileID) : 0;
    m_Resources.push_back(BuiltinResource{name, Object::StringToClassID(className), fileID, instanceID});
    return instanceID;
}

void BuiltinResourceManager::InitializeBuiltinResources() {
    using namespace ORVEX_FILE_ID;
    m_Resources.clear();
    m_ResourcePath = kResourcePath;
    for (const BuiltinRow& row : kBuiltinTable) RegisterBuiltinResource(row.fileID, row.name, row.className);
    int fileID = kFirstSkinTextureFileID;
    for (const char* name : kSkinTextures) RegisterBuiltinResource(fileID++, name, "Texture2D");
    std::stable_sort(m_Resources.begin(), m_Resources.end(), [](const BuiltinResource& a, const BuiltinResource& b) {
        return RowBefore(a, b.name, b.classID);
    });
}

void BuiltinResourceManager::AddMadeResource(int instanceID) { m_MadeResources.push_back(instanceID); }

void BuiltinResourceManager::ForgetMadeResource(int instanceID) { std::erase(m_MadeResources, instanceID); }

bool BuiltinResourceManager::IsBuiltinResource(int instanceID) const {
    if (instanceID == 0) return false;
    return std::find(m_MadeResources.begin(), m_MadeResources.end(), instanceID) != m_MadeResources.end() ||
           std::any_of(m_Resources.begin(), m_Resources.end(),
                       [instanceID](const BuiltinResource& row) { return row.instanceID == instanceID; });
}

Object* BuiltinResourceManager::GetResource(int classID, const std::string& name) {
    using namespace ORVEX_FILE_ID;
    auto found = std::lower_bound(m_Resources.begin(), m_Resources.end(), name,
                                  [classID](const BuiltinResource& row, const std::string& key) {
                                      return RowBefore(row, key.c_str(), classID);
                                  });
    if (found == m_Resources.end() || found->classID != classID || name != found->name) return nullptr;
    Object* object = ResolveInstanceID(found->instanceID);
    if (object != nullptr && object->IsDerivedFrom(classID)) return object;
    ErrorString("The resource " + name + " could not be loaded from the resource file!");
    return nullptr;
}
