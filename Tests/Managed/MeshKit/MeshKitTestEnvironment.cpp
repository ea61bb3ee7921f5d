// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image (which holds the mesh deformation kit), once for the kit's tests; the
// meshes a test made go when it ends.
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class MeshKitListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        // The builtin tags, as a player has them: the reflective copies read every tag.
        ResetTagsAndLayers();
        ASSERT_TRUE(OrvexTest::StartScriptManager(MeshKit::kMeshKitImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
    }
    // The kit's builders make meshes as assets; the engine would unload them with the scene.
    void OnTestEnd(const testing::TestInfo&) override {
        const ScriptRef<ScriptArray> meshes = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::Mesh>());
        for (int32_t i = 0; meshes && i < meshes->GetLength(); ++i)
            OrvexEngine::Object::DestroyImmediate(script_cast<OrvexEngine::Object>(meshes->GetReference(i)));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
        CleanupTagsAndLayers();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MeshKitListener), true);

}}  // namespace ::ORVEX_FILE_ID
