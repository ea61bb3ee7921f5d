/*
 * Owns a level's occlusion data and the object list its indices refer to, and keeps the render
 * scene from using data that is gone. Reading passes the stored bytes to SetOcclusionBytes, and
 * FinishLoad then asks the scene for a rebuild, which takes the data from the current settings.
 */
#include "Runtime/Camera/SceneSettings.h"

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/Renderer.h"

SceneSettings::SceneSettings(MemoryLabel label) : LevelGameManager(label) {}

SceneSettings::~SceneSettings() {
    RendererScene& scene = GetRendererScene();
    // The scene holds plain pointers to these settings and their data, so it must let go before
    // the members are destroyed. Data applied from other settings is left alone.
    if (scene.GetOcclusionOwner() == this) scene.ClearOcclusionData();
}

void SceneSettings::FinishLoad(int awakeMode) {
    LevelGameManager::FinishLoad(awakeMode);
    GetRendererScene().InvalidateOcclusionData();
}

// Replaces the data but does not apply it; that waits for a rebuild such as FinishLoad requests.
// Empty input counts as success and leaves no data, while input that yields no data returns false.
bool SceneSettings::SetOcclusionBytes(const std::vector<uint8_t>& bytes) {
    RendererScene& scene = GetRendererScene();
    if (scene.GetOcclusionOwner() == this) scene.ClearOcclusionData();
    m_OcclusionData.reset();
    if (bytes.empty()) return true;
    OcclusionKit::LoadResult result;
    m_OcclusionData = OcclusionKit::Data::Load(bytes.data(), bytes.size(), result);
    if (result == OcclusionKit::LoadResult::kUnsupportedOldFormat)
        WarningStringObject("Loading deprecated Occlusion Culling is not supported. Please rebake the occlusion culling data.",
                            GetInstanceID());
    else if (result == OcclusionKit::LoadResult::kCorrupt)
        ErrorStringObject("The occlusion culling data is damaged and was not loaded.", GetInstanceID());
    return m_OcclusionData != nullptr;
}

void SceneSettings::RegisterClass() {
    // The parent class is registered first if nothing has done so yet.
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassSceneSettings, kClassLevelGameManager, "SceneSettings", sizeof(SceneSettings),
                          &ProduceObject<SceneSettings>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(SceneSettings, kClassSceneSettings, &SceneSettings::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void SceneSettings::Transfer(TransferFunction& transfer) {
    LevelGameManager::Transfer(transfer);
    std::vector<uint8_t> bytes;
    // Without data the array is written empty, which reads back as no data.
    if (!transfer.IsReading() && m_OcclusionData != nullptr) bytes = m_OcclusionData->GetBytes();
    transfer.Transfer(bytes, "m_PVSData");
    transfer.Align();
    if (transfer.IsReading()) SetOcclusionBytes(bytes);
    // The data's user indices are positions in this array, so its order has to survive storage.
    TRANSFER(m_PVSObjectsArray);
    TRANSFER(m_PVSPortalsArray);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SceneSettings)

SceneSettings* GetSceneSettingsPtr() { return static_cast<SceneSettings*>(GetManagerPtrFromContext(kSceneSettingsIndex)); }
