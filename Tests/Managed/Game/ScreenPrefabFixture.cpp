#include "Tests/Managed/Game/ScreenPrefabFixture.h"

#include <gtest/gtest.h>

#include <cctype>

#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/GameScreens.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kInterfaceShader[] = "Unlit/Transparent Colored";
// Where the table keeps what the data folder has elsewhere: the preload data first, the shader
// and the resource manager after the script manager's slot.
constexpr int kPreloadPathID = 1;
constexpr int kShaderPathID = 2;
constexpr int kResourceManagerPathID = 2;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScreenContentBuild::ScreenContentBuild(BuildObjects& built)
    : objects(built), scripts(built, table, LevelSharedAssetsFileName(0), kExtraAssetPathID) {
    using namespace ORVEX_FILE_ID;
    const std::string shared = LevelSharedAssetsFileName(0);
    auto* preload = objects.Make<PreloadData>(kClassPreloadData);
    m_Resources = objects.Make<ResourceManager>(kClassResourceManager);
    Shader* shader = ScriptingObjectToObject<Shader>(OrvexEngine::Shader::Find(ScriptString::FromUtf8(kInterfaceShader)).Get());
    EXPECT_TRUE(preload != nullptr && m_Resources != nullptr && shader != nullptr);
    if (preload == nullptr || m_Resources == nullptr || shader == nullptr) return;
    // The build names its scripts in the script manager of level 0, here the world's own.
    EXPECT_TRUE(table.Assign(GetMonoManager(), LevelFileName(0), 1) && table.Assign(*m_Resources, LevelFileName(0), kResourceManagerPathID) &&
                table.Assign(*preload, shared, kPreloadPathID) && table.Assign(*shader, shared, kShaderPathID));
}

bool ScreenContentBuild::AddKit() { return AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit); }

// The screens tag their objects with the project's tags, as the game's build registers them first.
bool ScreenContentBuild::AddScreens() { return RegisterGameTagsAndLayers() && AddGameScreens(objects, table, scripts); }

GameObject* ScreenContentBuild::Resource(const std::string& path) const {
    if (m_Resources == nullptr) return nullptr;
    // The manager files its paths in lower case, as the loads look them up.
    std::string filedPath = path;
    for (char& c : filedPath) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& entry : m_Resources->GetContainer()) {
        Object* object = entry.second;
        if (entry.first == filedPath && object != nullptr && object->GetClassID() == kClassGameObject) return static_cast<GameObject*>(object);
    }
    return nullptr;
}

void ScreenPrefabFixture::SetUp() {
    UIDrawnTest::SetUp();
    m_Build = std::make_unique<ScreenContentBuild>(*m_Built);
    build = m_Build.get();
}

void ScreenPrefabFixture::TearDown() {
    UIDrawnTest::TearDown();
    build = nullptr;
    m_Build.reset();
}

ScriptRef<OrvexEngine::GameObject> ScreenPrefabFixture::Show(GameObject& prefab) {
    auto original = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&prefab));
    ScriptRef<OrvexEngine::GameObject> clone = script_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(original));
    ScriptRef<OrvexEngine::Transform> transform = clone->get_transform();
    transform->set_parent(rootObject->get_transform());
    transform->set_localPosition(OrvexEngine::Vector3(0, 0, 0));
    transform->set_localScale(OrvexEngine::Vector3(1, 1, 1));
    clone->SetActive(true);
    return clone;
}

}  // namespace OrvexTest
