/*
 * Builds the game's content into a temporary folder once, then lets screen tests look prefabs up
 * in the written files. While the build's objects are still in memory, CollectNames notes their
 * clip and sprite names for tests to compare against. BuiltScreens() keeps that result for the
 * whole program. A BuiltScreenResources redirects the persistent manager to the folder, turns the
 * stored resource manager into a map from path to instance ID, and loads single game objects from
 * it on request.
 */
#include "Tests/Managed/Game/BuiltScreenContent.h"

#include <cctype>
#include <string_view>

#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameContent.h"
#include "Tools/DataBuilder/GameProjectSettings.h"

namespace OrvexTest {

namespace { namespace ORVEX_FILE_ID {

const char kMainData[] = "mainData";

const std::string& SharedAssets() {
    static const std::string file = LevelSharedAssetsFileName(0);
    return file;
}

void CollectNames(const BuildObjectTable& table, BuiltScreenContent& content) {
    for (Object* object : table.ObjectsOf(SharedAssets())) {
        if (object->GetClassID() == kClassAnimationClip) content.clipNames.insert(object->GetName());
        auto* behaviour = dynamic_cast<MonoBehaviour*>(object);
        const ScriptRef<UIToolkit::UIAtlas> atlas =
            behaviour != nullptr ? as_cast<UIToolkit::UIAtlas>(ScriptRef<ScriptObject>(behaviour->GetInstance())) : nullptr;
        // Objects that are no atlas end up here too, as the cast leaves them null.
        if (!atlas || !atlas->get_spriteList()) continue;
        const auto sprites = atlas->get_spriteList();
        // Empty slots and unnamed sprites are passed over, and a name found in two atlases is kept
        // once.
        for (int32_t i = 0; i < sprites->get_Count(); ++i)
            if (sprites->get_Item(i) && sprites->get_Item(i)->name) content.spriteNames.insert(ToUtf8(sprites->get_Item(i)->name));
    }
}

}}  // namespace ::ORVEX_FILE_ID

// "Panel" is a layout resource, "Folder/Panel" is not.
bool IsLayoutResource(const char* name) { return std::string_view(name).find('/') == std::string_view::npos; }

std::string LayoutPath(const char* suffix, const char* name) {
    return std::string(suffix) + Game::Names::kLayoutPathSeparator + name;
}

// The build registers the project's own tags and layers; the tests' world keeps its own.
BuiltScreenContent::BuiltScreenContent() {
    ResetTagsAndLayers();
    OrvexTest::LogCapture log;
    BuildObjects objects;
    built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
        BuildScripts scripts(objects, table, ORVEX_FILE_ID::SharedAssets(), kExtraAssetPathID);
        const bool added = AddGameContent(objects, table, scripts);
        // Names are gathered inside the callback, where the table's objects can be reached, and
        // even when adding the content failed.
        ORVEX_FILE_ID::CollectNames(table, *this);
        return added;
    });
    // The texts are copied because the capture ends with this constructor.
    for (const auto& message : log.Get()) buildLog.push_back(message.message);
    ResetTagsAndLayers();
}

// The first call does the whole build and resets the tags and layers as it goes; later calls
// return the same content.
const BuiltScreenContent& BuiltScreens() {
    static const BuiltScreenContent content;
    return content;
}

BuiltScreenResources::BuiltScreenResources() {
    using namespace ORVEX_FILE_ID;
    // Remembered so that the destructor leaves a manager made by someone else in place.
    m_OwnsManager = GetPersistentManagerPtr() == nullptr;
    if (m_OwnsManager) CreatePersistentManager();
    const std::string data = BuiltScreens().folder.Join("Data/");
    for (const std::string& file : {std::string(kMainData), SharedAssets()}) GetPersistentManager().SetPathRedirect(file, data + file);
    Object* manager = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kMainData, kResourceManagerIndex + 1));
    // With no resource manager the map stays empty, so Has() is false and LoadGameObject() null
    // for every path.
    if (manager == nullptr || manager->GetClassID() != kClassResourceManager) return;
    // Instance IDs outlast the manager destroyed below, and emplace keeps the first object if a
    // path repeats.
    for (const auto& [path, object] : static_cast<ResourceManager*>(manager)->GetContainer())
        m_Resources.emplace(path, object.GetInstanceID());
    DestroyObjects(&manager, 1);
}

BuiltScreenResources::~BuiltScreenResources() {
    using namespace ORVEX_FILE_ID;
    // Objects go before the manager they were read through, so pointers from LoadGameObject must
    // not be used after this.
    DestroyObjectsReadFrom({kMainData, SharedAssets()});
    if (m_OwnsManager) DestroyPersistentManager();
}

GameObject* BuiltScreenResources::LoadGameObject(const std::string& path) const {
    const auto found = m_Resources.find(Lower(path));
    if (found == m_Resources.end()) return nullptr;
    // The world is held still only for the load, then put back to whatever state the caller had.
    const bool playing = IsWorldPlaying();
    SetIsWorldPlaying(false);
    Object* loaded = LoadPersistentObject(found->second);
    SetIsWorldPlaying(playing);
    return loaded != nullptr && loaded->GetClassID() == kClassGameObject ? static_cast<GameObject*>(loaded) : nullptr;
}

std::string BuiltScreenResources::Lower(std::string text) {
    // tolower takes no negative values but EOF, and where char is signed the byte 0xE9 would
    // arrive as -23; the cast makes it 233.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace OrvexTest
