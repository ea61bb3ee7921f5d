// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image (which holds the mesh deformation kit), once for the kit's tests; the
// meshes, materials, shaders and script assets a test made go when it ends.
#include <gtest/gtest.h>

#include <set>

#include "Managed/MeshKit/MeshKitImage.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Assets a test makes and nothing else owns: the builders' meshes, the tests' materials with
// their shaders, and the script assets that adding a component by type makes.
constexpr int kMadeAssets[] = {kClassMesh, kClassMaterial, kClassShader, kClassMonoScript};

std::set<int> MadeAssetIDs() {
    std::set<int> ids;
    for (const int classID : kMadeAssets) {
        dynamic_array<Object*> objects;
        Object::FindAllDerivedObjectPointers(classID, &objects, false);
        for (Object* object : objects) ids.insert(object->GetInstanceID());
    }
    return ids;
}

class MeshKitListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        // The builtin tags, as a player has them: the reflective copies read every tag.
        ResetTagsAndLayers();
        ASSERT_TRUE(OrvexTest::StartScriptManager(MeshKit::kMeshKitImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        m_Kept = MadeAssetIDs();
    }
    // The engine would unload them with the scene; what was there before the tests stays.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const int id : MadeAssetIDs())
            if (!m_Kept.count(id))
                if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
        CleanupTagsAndLayers();
    }

private:
    std::set<int> m_Kept;
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new MeshKitListener), true);

}}  // namespace ::ORVEX_FILE_ID
