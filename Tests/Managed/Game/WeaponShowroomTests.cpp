// The store's weapon showroom on the test configuration: a model per weapon below the anchor in
// the owned or the locked material, the selected entry's model shown, and a bought weapon's model
// made again; with the loadout view's context switch and the kind relay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/KindEventRelay.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/MaterialSet.h"
#include "Managed/Game/StoreListItem.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/Game/StoreViewContextSwitch.h"
#include "Managed/Game/StoreWeaponShowroom.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Material;
using OrvexTest::CallCounter;

// The scene helpers hand out native objects while the components under test take managed handles,
// so this wraps the scripting object that belongs to the native one; no second game object is
// made.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Builds a small store world around one enabled showroom. The tests drive it through the static
// selection event, a purchase or its own methods, then read its models dictionary, currentModel
// and currentKey.
class ShowroomTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        owned = New<Material>("Shader \"Test/Owned\" { SubShader { Pass { } } }"_s);
        locked = New<Material>("Shader \"Test/Locked\" { SubShader { Pass { } } }"_s);
        // Each prefab is registered under its resource path before the showroom exists, because
        // enabling the showroom makes its models. The MaterialSet points at a renderer on the
        // prefab itself, and both prefabs share the same two materials, so a test can tell owned
        // from locked by comparing references.
        for (const char* path : {"weapons/gun0", "weapons/laser0"}) {
            GameObject& prefab = scene.Make(path);
            ScriptRef<MaterialSet> set = Add<MaterialSet>(prefab);
            set->targetRenderer = Handle(prefab)->AddComponent<OrvexEngine::MeshRenderer>();
            set->ownedMaterial = owned;
            set->lockedMaterial = locked;
            resourceEntries.emplace_back(path, PPtr<Object>(&prefab));
        }
        MakeConfig();
        AppManager::Instance();
        GameObject& showroomObject = scene.Make("showroom");
        anchor = Handle(scene.MakeChild("anchor", showroomObject))->get_transform();
        anchor->set_position(OrvexEngine::Vector3(0, 2, 5));
        refresh = Handle(scene.MakeChild("refresh", showroomObject));
        // The component is added disabled so that modelAnchor and refreshTarget are set before it
        // first runs. Added enabled, it would find no anchor and build nothing, which is the case
        // the unanchored test covers.
        showroom = AddDisabled<StoreWeaponShowroom>(showroomObject);
        showroom->modelAnchor = anchor;
        showroom->refreshTarget = refresh->get_transform();
        showroom->set_enabled(true);
    }
    void TearDown() override {
        // The order matters: the showroom is disabled first so it stops reacting to selections,
        // then its models go, then a frame runs, and only then are the materials those models used
        // destroyed.
        showroom->set_enabled(false);
        for (const auto& entry : *showroom->models) OrvexEngine::Object::DestroyImmediate(entry.Value);
        scene.RunFrame();
        for (const ScriptRef<Material>& material : {owned, locked}) {
            // The shader is reached through its material, so it has to be destroyed while the
            // material still exists.
            OrvexEngine::Object::DestroyImmediate(material->get_shader());
            OrvexEngine::Object::DestroyImmediate(material);
        }
        GameWorldTest::TearDown();
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    template <class T> ScriptRef<T> AddDisabled(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.AddDisabled(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<WeaponDataVO> Weapon(const char* id) {
        return GameDataRegistry::Instance()->get_Items()->get_Item(ScriptString::FromUtf8(id));
    }
    // A weapon's entry in the upgrade list, as the list made it (its object not yet shown).
    ScriptRef<StoreListItem_Upgrade> Entry(const char* id) {
        // Each call makes a new entry on an inactive object. Two calls for one weapon therefore
        // give different entries with the same record, which lets a test show that a repeat is
        // recognised by weapon and not by entry.
        ScriptRef<StoreListItem_Upgrade> entry = Add<StoreListItem_Upgrade>(scene.Make("entry", false));
        entry->record = Weapon(id);
        return entry;
    }
    // Looks the model up again on each call. After a purchase it returns the replacement, so a
    // test that needs the earlier model must keep its handle beforehand.
    ScriptRef<OrvexEngine::GameObject> Model(const char* id) {
        return showroom->models->get_Item(ScriptString::FromUtf8(id));
    }
    // Goes through the model's own MaterialSet to the shared material, which can be compared by
    // identity with the fixture's owned and locked materials.
    static ScriptRef<Material> Shown(const ScriptRef<OrvexEngine::GameObject>& model) {
        return model->GetComponent<MaterialSet>()->targetRenderer->get_sharedMaterial();
    }

    ScriptRef<Material> owned;
    ScriptRef<Material> locked;
    ScriptRef<OrvexEngine::Transform> anchor;
    ScriptRef<OrvexEngine::GameObject> refresh;
    ScriptRef<StoreWeaponShowroom> showroom;
};

// Checks the state straight after enabling, before any selection. The gun starts owned and the
// laser locked, so the two entries cover both materials.
TEST_F(ShowroomTest, EveryWeaponHasAHiddenModelAtTheAnchorInTheMaterialOfItsTier) {
    ASSERT_EQ(showroom->models->get_Count(), 2);
    for (const char* id : {"gun", "laser"}) {
        ScriptRef<OrvexEngine::GameObject> model = Model(id);
        EXPECT_FALSE(model->get_activeSelf()) << id;
        EXPECT_EQ(model->get_transform()->get_parent(), anchor) << id;
        // This is the world position of the anchor, so the model sits on it with no offset of its
        // own.
        EXPECT_EQ(model->get_transform()->get_position(), OrvexEngine::Vector3(0, 2, 5)) << id;
    }
    EXPECT_EQ(Shown(Model("gun")), owned);
    EXPECT_EQ(Shown(Model("laser")), locked);
    EXPECT_FALSE(showroom->currentModel);
}

TEST_F(ShowroomTest, AShowroomWithoutItsAnchorBuildsNoModelAndSaysSo) {
    GameObject& bare = scene.Make("bare showroom");
    // The capture has to be in place before the component is added, since adding it enabled is
    // what writes the message.
    OrvexTest::LogCapture log;
    ScriptRef<StoreWeaponShowroom> unanchored = Add<StoreWeaponShowroom>(bare);
    EXPECT_EQ(unanchored->models->get_Count(), 0);
    EXPECT_TRUE(OrvexTest::Logged(log, "no anchor"));
    // Disabling it ends its part in the static selection event before the next test raises one.
    unanchored->set_enabled(false);
}

TEST_F(ShowroomTest, TheSelectedEntrysModelShowsOnceAndOtherEntriesAreIgnored) {
    StoreListItem::RaiseSelected(0, ScriptRef<StoreListItem>(Entry("gun")));
    EXPECT_TRUE(Model("gun")->get_activeSelf());
    EXPECT_EQ(showroom->currentModel, Model("gun"));

    // Hiding the model by hand makes a repeat visible: had the second selection of the gun been
    // acted on, the model would be active again.
    Model("gun")->SetActive(false);
    StoreListItem::RaiseSelected(0, ScriptRef<StoreListItem>(Entry("gun")));   // the same weapon again
    EXPECT_FALSE(Model("gun")->get_activeSelf());

    // A plain StoreListItem is not an upgrade entry and names no weapon for the showroom, so the
    // current key must stay as it was even though the index differs.
    ScriptRef<StoreListItem> plain = Add<StoreListItem>(scene.Make("plain entry", false));
    StoreListItem::RaiseSelected(1, plain);
    EXPECT_EQ(ToUtf8(showroom->currentKey), "gun");

    StoreListItem::RaiseSelected(1, ScriptRef<StoreListItem>(Entry("laser")));
    EXPECT_TRUE(Model("laser")->get_activeSelf());
    EXPECT_EQ(showroom->currentModel, Model("laser"));
}

TEST_F(ShowroomTest, DisablingAndEnablingKeepsTheModelsAndShowsTheLastAgain) {
    showroom->ShowFor(ScriptRef<StoreListItem>(Entry("laser")));
    // The handle is kept to prove that enabling again reuses the same model object instead of
    // building a second one.
    ScriptRef<OrvexEngine::GameObject> laser = Model("laser");
    showroom->set_enabled(false);
    EXPECT_FALSE(laser->get_activeSelf());
    // Were this selection heard, the gun would become current and be the one shown after enabling.
    // The laser coming back shows that the last selection from before the disabling is what is
    // restored.
    StoreListItem::RaiseSelected(0, ScriptRef<StoreListItem>(Entry("gun")));   // not heard while disabled
    showroom->set_enabled(true);
    EXPECT_EQ(Model("laser"), laser);
    EXPECT_TRUE(laser->get_activeSelf());
    EXPECT_FALSE(Model("gun")->get_activeSelf());
}

TEST_F(ShowroomTest, AWeaponBoughtForTheFirstTimeTurnsToTheOwnedMaterialAndIsShown) {
    StoreListItem::RaiseSelected(0, ScriptRef<StoreListItem>(Entry("gun")));
    // The gun is on show and the laser is still locked, so the purchase has to change both the
    // laser's model and which weapon is displayed.
    ScriptRef<OrvexEngine::GameObject> before = Model("laser");
    LevelManager::set_Coins(300);
    {
        OrvexTest::LogCapture quiet;   // the entry's labels are not set
        Entry("laser")->Buy();
    }
    // The first purchase brings the weapon to level 0, so level 0 already counts as owned. The
    // checks below mean nothing if the purchase did not go through, hence the assertion.
    ASSERT_EQ(Weapon("laser")->level, 0);
    ScriptRef<OrvexEngine::GameObject> after = Model("laser");
    ASSERT_TRUE(after);
    // The model is replaced and not repainted: the dictionary holds a new object under the same
    // key, and currentModel must follow it instead of keeping the old handle.
    EXPECT_NE(after, before);
    EXPECT_EQ(Shown(after), owned);
    EXPECT_TRUE(after->get_activeSelf());
    EXPECT_EQ(showroom->currentModel, after);
    EXPECT_TRUE(refresh->get_activeSelf());
    // A frame runs before the check so that a destruction put off to the end of the frame has been
    // carried out.
    scene.RunFrame();
    EXPECT_FALSE(IsLive(before));
    // The bought weapon stands alone, and the one shown before comes back when selected again.
    EXPECT_FALSE(Model("gun")->get_activeSelf());
    // Selecting the gun is no repeat here, because the purchase made the laser the current weapon.
    StoreListItem::RaiseSelected(0, ScriptRef<StoreListItem>(Entry("gun")));
    EXPECT_TRUE(Model("gun")->get_activeSelf());
    EXPECT_FALSE(after->get_activeSelf());
    EXPECT_EQ(showroom->currentModel, Model("gun"));
}

TEST_F(ShowroomTest, TheLoadoutViewGivesItsContextAndTheRelaysRaiseByKind) {
    GameObject& switchObject = scene.Make("context");
    ScriptRef<StoreViewContextSwitch> context = Add<StoreViewContextSwitch>(switchObject);
    context->loadoutObject = Handle(scene.MakeChild("loadout", switchObject));
    context->otherObject = Handle(scene.MakeChild("other", switchObject));
    // The loadout object starts hidden and the other one shown, the reverse of what is expected,
    // so both checks need the event to have been handled.
    context->loadoutObject->SetActive(false);
    context->relayA = Add<KindEventRelay>(scene.MakeChild("relayA", switchObject));
    context->relayB = Add<KindEventRelay>(scene.MakeChild("relayB", switchObject));
    context->loadoutKind = 1;
    RaiseEvent(StoreView_Loadout::Opened);
    EXPECT_TRUE(context->loadoutObject->get_activeSelf());
    EXPECT_FALSE(context->otherObject->get_activeSelf());
    // Both relays start without a kind being set here, so the 1 they hold comes from loadoutKind.
    EXPECT_EQ(context->relayA->kind, 1);
    EXPECT_EQ(context->relayB->kind, 1);

    // The counter is static and keeps its value between tests, so it is set to zero first.
    CallCounter::calls = 0;
    const ScriptRef<System::Action<>> count = BindDelegate<System::Action<>>(New<CallCounter>(), "Count");
    KindEventRelay::add_KindOneRaised(count);
    // Of the kinds 1, 0 and 2 only the first raises the kind-one event, so three calls of OnValue
    // give a count of one.
    for (int32_t kind : {1, 0, 2}) {
        context->relayA->kind = kind;
        context->relayA->OnValue(0.5f);
    }
    // The event is static too; left subscribed, the delegate would go on counting in later tests.
    KindEventRelay::remove_KindOneRaised(count);
    EXPECT_EQ(CallCounter::calls, 1);
}

}}  // namespace ::ORVEX_FILE_ID
