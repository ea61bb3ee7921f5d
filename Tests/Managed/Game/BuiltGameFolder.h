// The game's whole data folder as the data builder writes it, built once for the program, and a
// fixture whose managers start from its resources and configuration.
#pragma once
#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace OrvexTest {

class BuiltGameFolderTest : public GameWorldTest {
protected:
    // Built before any managers of a test are up, as the builder program builds.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The game object filed under `path`, else none.
    static ScriptRef<OrvexEngine::GameObject> LoadPrefab(const char* path);
    static ScriptRef<OrvexEngine::GameObject> LoadPrefab(const ScriptRef<ScriptString>& path);
};

}  // namespace OrvexTest
