// The screens' prefabs as the data builder makes them, built in memory and shown: a table laid out
// as the data folder's (level 0's shared assets with their preload data first and the test
// device's interface shader, a resource manager for the layout paths, the world's own script
// manager naming the scripts), the interface kit on it, and a clone of a prefab below a UI root
// scaled to the screen height under an orthographic UI camera, one unit a pixel, drawn and probed.
#pragma once
#include <memory>
#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/GameUIKit.h"

class GameObject;
class ResourceManager;
class SceneBuild;

namespace OrvexTest {

// The builder's table and scripts for the screens' content; the objects live in `objects`.
class ScreenContentBuild {
public:
    explicit ScreenContentBuild(BuildObjects& objects);
    ScreenContentBuild(const ScreenContentBuild&) = delete;
    ScreenContentBuild& operator=(const ScreenContentBuild&) = delete;

    // The interface kit alone at its path IDs, or the screens' whole content (which makes its own
    // kit); false, logged, when it cannot be made.
    bool AddKit();
    bool AddScreens();
    // The prefab filed under that resource path; null when none is.
    GameObject* Resource(const std::string& path) const;

    BuildObjects& objects;
    BuildObjectTable table;
    BuildScripts scripts;
    GameUIKit kit;  // set by AddKit

private:
    ResourceManager* m_Resources = nullptr;
};

class ScreenPrefabFixture : public UIToolkitTests::UIDrawnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An active clone of the prefab below the UI root, at its centre.
    ScriptRef<OrvexEngine::GameObject> Show(GameObject& prefab);

    // Made in SetUp, empty: a test adds the kit or the screens.
    ScreenContentBuild* build = nullptr;

private:
    std::unique_ptr<ScreenContentBuild> m_Build;
};

}  // namespace OrvexTest
