// Scripts on terrain objects told that their terrain asset changed ("OnTerrainChanged"): what they
// do to the asset's users meanwhile leaves the notice whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Terrain/Terrain.h"
#include "Tests/Runtime/Mono/ScriptManagerListener.h"
#include "Tests/Runtime/Terrain/TerrainTestAssets.h"
#include "Tests/Support/ScriptAttaching.h"

namespace TerrainTestScripts {

inline constexpr const char* kImage = "TerrainTestScripts";

// "<game object>" per notice, and an action run on the notified game object after recording.
std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}
std::function<void(GameObject&)>& NoticeAction() {
    static std::function<void(GameObject&)> action;
    return action;
}

class TerrainChangeRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TerrainChangeRecorder);
public:
    void OnTerrainChanged(int32_t) {
        ::MonoBehaviour* behaviour = ScriptingObjectToObject<::MonoBehaviour>(this);
        if (behaviour == nullptr) return;
        GameObject& object = behaviour->GetGameObject();
        Notices().push_back(object.GetName());
        if (NoticeAction()) NoticeAction()(object);
    }
};

}  // namespace TerrainTestScripts

ORVEX_REGISTER(TerrainTestScripts::TerrainChangeRecorder, TerrainTestScripts::kImage, "", "TerrainChangeRecorder") {
    c.method(ORVEX_METHOD(Public, OnTerrainChanged), {"flags"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Names = std::vector<std::string>;

const bool s_Listening = ListenForScriptManager(TerrainTestScripts::kImage, "TerrainTestScripts.dll",
                                                {"OrvexEngine.dll", "TerrainTestScripts.dll"});

GameObject& MakeScriptedTerrain(const char* name, TerrainData& data) {
    GameObject& object = *CreateGameObject(name, "Transform", "Terrain", nullptr);
    static_cast<Terrain*>(object.QueryComponentExactClassID(kClassTerrain))->SetTerrainData(&data);
    AttachScript(object, Orvex::Script::ScriptClassOf<TerrainTestScripts::TerrainChangeRecorder>::Get());
    return object;
}

// The first terrain told of a change disables its terrain, destroys its own object or destroys
// the other's: every user still listed is told once, and one that left before its turn is not.
TEST(TerrainScripts, AUserLeavingWhileTheAssetsUsersAreToldLeavesTheNoticeWhole) {
    struct Case {
        const char* name;
        std::function<void(GameObject& told, GameObject& other)> action;
        size_t notices;
    };
    const std::vector<Case> cases = {
        {"disables its terrain", [](GameObject& told, GameObject&) {
             static_cast<Terrain*>(told.QueryComponentExactClassID(kClassTerrain))->SetEnabled(false);
         }, 2},
        {"destroys its object", [](GameObject& told, GameObject&) { DestroyObjectHighLevel(&told, true); }, 2},
        {"destroys the other", [](GameObject&, GameObject& other) { DestroyObjectHighLevel(&other, true); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TerrainDataPtr data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; });
        GameObject* a = &MakeScriptedTerrain("a", *data);
        GameObject* b = &MakeScriptedTerrain("b", *data);
        const int ids[] = {a->GetInstanceID(), b->GetInstanceID()};
        bool acted = false;
        TerrainTestScripts::NoticeAction() = [&](GameObject& told) {
            if (acted) return;
            acted = true;
            c.action(told, &told == a ? *b : *a);
        };
        TerrainTestScripts::Notices().clear();
        data->NotifyUsers(kTerrainTreeInstancesChanged);
        const Names notices = TerrainTestScripts::Notices();
        EXPECT_EQ(notices.size(), c.notices);
        if (notices.size() == 2) {
            EXPECT_NE(notices[0], notices[1]);
        }
        TerrainTestScripts::NoticeAction() = nullptr;
        for (const int id : ids)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object);
    }
}

// The first terrain told that its asset loaded destroys the asset: the users are told once of its
// going, and neither the notice nor the load reads the asset after.
TEST(TerrainScripts, AnAssetDestroyedByAUserToldOfItsLoadIsNotReadAfter) {
    TerrainData* data = MakeTerrainAsset(0, Vector3f(1, 1, 1), [](int, int) { return 0; }).release();
    const int dataID = data->GetInstanceID();
    GameObject* a = &MakeScriptedTerrain("a", *data);
    GameObject* b = &MakeScriptedTerrain("b", *data);
    bool acted = false;
    TerrainTestScripts::NoticeAction() = [&](GameObject&) {
        if (acted) return;
        acted = true;
        DestroyObjectHighLevel(Object::IDToPointer(dataID), true);
    };
    TerrainTestScripts::Notices().clear();
    data->FinishLoad(0);
    TerrainTestScripts::NoticeAction() = nullptr;
    EXPECT_EQ(Object::IDToPointer(dataID), nullptr);
    // The loaded asset's notice to the first told, then its going to both.
    const Names notices = TerrainTestScripts::Notices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[1], notices[0]);
    EXPECT_NE(notices[2], notices[0]);
    for (GameObject* object : {a, b}) DestroyObjectHighLevel(object);
}

}}  // namespace ::ORVEX_FILE_ID
