/*
 * Checks the toggle items through their public calls: what a reset clears, what activating and
 * releasing a level value toggle does to the level manager, and when a group counts its value. The
 * fixture adds components to objects of a small behaviour scene and hands them back as managed
 * handles. The spawn multiplier is static state of the level manager that outlives a test, so the
 * fixture's teardown puts it back to 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Managed/Game/GroupToggle.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelValueToggle.h"
#include "Managed/Game/PlainToggle.h"
#include "Managed/Game/ToggleGroupMember.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

class ToggleItemTest : public testing::Test {
protected:
    // An activated level value toggle leaves its value as the level manager's spawn multiplier.
    void TearDown() override { LevelManager::SpawnMultiplier = 1; }
    // Adds the component natively and returns its managed side, on which the tests call.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(ToggleItemTest, ResetLeavesBothIdsAtMinusOneAndBothFlagsClearInEveryKind) {
    GameObject& holder = scene.Make("toggles");
    // All four kinds sit on one object and are held as the base type, so one loop body covers the
    // base and its three derived kinds.
    for (ScriptRef<ToggleItem> item : {Add<ToggleItem>(holder), ScriptRef<ToggleItem>(Add<LevelValueToggle>(holder)),
                                       ScriptRef<ToggleItem>(Add<PlainToggle>(holder)), ScriptRef<ToggleItem>(Add<GroupToggle>(holder))}) {
        // Ids other than -1 and both flags set, so that each change made by the reset shows.
        item->idA = 4;
        item->idB = 5;
        item->set_IsSelected(true);
        item->Activate();
        EXPECT_TRUE(item->get_IsActive());
        // The derived kinds print the base's name too.
        EXPECT_EQ(ToUtf8(item->ToString()), "ToggleItem (active: True)");
        item->ResetItem();
        EXPECT_EQ(item->idA, -1);
        EXPECT_EQ(item->idB, -1);
        EXPECT_FALSE(item->get_IsSelected());
        EXPECT_FALSE(item->get_IsActive());
        EXPECT_EQ(ToUtf8(item->ToString()), "ToggleItem (active: False)");
    }
}

TEST_F(ToggleItemTest, TheLevelValueToggleSetsTheSpawnMultiplierAndReleasingResetsItToOne) {
    GameObject& parent = scene.Make("parent");
    GameObject& child = scene.MakeChild("child", parent);
    ScriptRef<LevelValueToggle> toggle = Add<LevelValueToggle>(child);
    toggle->value = 3;
    toggle->Activate();
    EXPECT_EQ(LevelManager::get_SpawnMultiplier(), 3);
    // Changed after the activation, so a release that wrote the toggle's value again would leave 7
    // and not 1.
    toggle->value = 7;
    toggle->Release();
    EXPECT_EQ(LevelManager::get_SpawnMultiplier(), 1);
    EXPECT_FALSE(toggle->isActive);
    // Releasing also takes the toggle's object out from under its parent.
    EXPECT_EQ(child.GetTransformPtr()->GetParent(), nullptr);
}

TEST_F(ToggleItemTest, AGroupCountsItsValueOnceItsMembersWereShown) {
    ScriptRef<GroupToggle> group = Add<GroupToggle>(scene.Make("group"));
    group->value = 9;
    group->HideMembers();   // no member list: nothing to hide
    group->ShowMembers();   // nor to show, yet the members count as shown
    EXPECT_EQ(group->get_Value(), 9);

    // Cleared by hand, because the call above has already marked the members as shown.
    group->membersShown = false;
    EXPECT_EQ(group->get_Value(), 0);
    group->members = New<System::List<ScriptRef<ToggleGroupMember>>>();
    GameObject& first = scene.Make("first");
    GameObject& second = scene.Make("second");
    group->members->Add(Add<ToggleGroupMember>(first));
    group->members->Add(Add<ToggleGroupMember>(second));
    group->HideMembers();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // Hiding alone does not make the value count.
    EXPECT_EQ(group->get_Value(), 0);
    group->ShowMembers();
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    group->HideMembers();
    // The mark stays once set: the members are hidden again, yet the group still counts 9.
    EXPECT_EQ(group->get_Value(), 9);
}

}}  // namespace ::ORVEX_FILE_ID
