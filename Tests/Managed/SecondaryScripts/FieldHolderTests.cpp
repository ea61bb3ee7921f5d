// The holders of scene values keep their defaults for the scene data, and the entry collector
// appends what it is given in order.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/CollectedEntry.h"
#include "Managed/SecondaryScripts/EntryCollector.h"
#include "Managed/SecondaryScripts/FieldOnlyHolder.h"
#include "Managed/SecondaryScripts/LooseDataHolder.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/GrowableArray.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

// Late-bound calls pass their arguments as objects, so a value has to be boxed first. The boxed
// class is the deduced type T: Box(Vector3{0, 0, 1}) makes a boxed Vector3 and Box(false) a boxed
// bool.
template <class T> ScriptRef<ScriptObject> Box(const T& value) {
    return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value);
}

class FieldHolders : public testing::Test {
protected:
    void SetUp() override { scene.RunFrame(); }
    // Each call makes a new game object, so two attached scripts do not share one. The scene
    // belongs to the fixture, so the returned reference is meant for use within the same test.
    template <class T> ScriptRef<T> Attach(const char* name) {
        return ScriptRef<T>::FromObject(scene.Add(scene.Make(name), T::StaticClass()).GetInstance());
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(FieldHolders, TheLooseHolderStartsWithItsDefaults) {
    ScriptRef<LooseDataHolder> holder = Attach<LooseDataHolder>("loose");
    // This stops the test on null, because the next line dereferences the array.
    ASSERT_NE(holder->entries, nullptr);
    EXPECT_EQ(holder->entries->get_length(), 0);
    // Two slots must exist before they are read. They are checked for being filled, not for their
    // text.
    ASSERT_EQ(holder->names->GetLength(), 2);
    EXPECT_NE(holder->names->Get(0), nullptr);
    EXPECT_NE(holder->names->Get(1), nullptr);
    EXPECT_EQ(holder->reference, nullptr);
    EXPECT_FLOAT_EQ(holder->lowFactor, 0.5f);
    EXPECT_FLOAT_EQ(holder->unitFactor, 1.0f);
    EXPECT_FLOAT_EQ(holder->highFactor, 2.0f);
    EXPECT_TRUE(holder->active);
    EXPECT_EQ(holder->count, 1);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(Attach<FieldOnlyHolder>("plain")->amount, 0.0f);
}

TEST_F(FieldHolders, EntriesAreAppendedInOrderAndReachableByName) {
    ScriptRef<EntryCollector> collector = Attach<EntryCollector>("collector");
    EXPECT_EQ(collector->counter, 1);
    EXPECT_EQ(collector->entries->get_Count(), 0);
    // The collector's own game object serves as the marker. It is an object at hand whose identity
    // can be compared after the call.
    ScriptRef<ScriptObject> marker = ScriptRef<ScriptObject>::FromObject(collector->get_gameObject().Object());
    // Nine different numbers, so two swapped vectors or components would show in the checks below.
    collector->addEntry(marker, Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3{7, 8, 9}, true);
    // Other scripts reach it late-bound, with untyped arguments.
    SecondaryScripts::LateBinding::Invoke(collector, "addEntry"_s,
        {nullptr, Box(Vector3{0, 0, 1}), Box(Vector3{0, 1, 0}), Box(Vector3{1, 0, 0}), Box(false)});
    // A shorter list must stop the test here, because items 0 and 1 are read next.
    ASSERT_EQ(collector->entries->get_Count(), 2);
    ScriptRef<CollectedEntry> first = collector->entries->get_Item(0);
    EXPECT_EQ(first->reference.Object(), marker.Object());
    EXPECT_EQ(first->first, (Vector3{1, 2, 3}));
    EXPECT_EQ(first->second, (Vector3{4, 5, 6}));
    EXPECT_EQ(first->third, (Vector3{7, 8, 9}));
    EXPECT_TRUE(first->flag);
    // The late-bound entry comes second. Its null argument has to arrive as a null reference, and
    // its last vector and flag have to survive the unboxing in their own places.
    ScriptRef<CollectedEntry> second = collector->entries->get_Item(1);
    EXPECT_EQ(second->reference, nullptr);
    EXPECT_EQ(second->third, (Vector3{1, 0, 0}));
    EXPECT_FALSE(second->flag);
}

}}  // namespace ::ORVEX_FILE_ID
