/*
 * Checks the tag, layer and sorting-layer tables, how the tag manager reads and writes them, and
 * the object searches built on tags. The names sit in shared tables behind free functions such as
 * StringToTag and NameToLayer, so the fixture resets them around each test. Load turns a TagData
 * into bytes and has the manager read them, which registers the names; Save writes the manager and
 * reads the bytes back into a new TagData. Most tests load a list, look names and numbers up in
 * both directions, and compare the log or the saved data. The last ones tag scene objects and
 * search for them.
 */
#include "Runtime/Core/Objects/TagManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// The manager's serialized form, as a file holds it.
struct TagData {
    // The position gives the number: entry i is tag 20000 + i, so an empty name still holds its
    // place.
    std::vector<std::string> tags;
    std::string layers[kLayerCount];
    std::vector<SortingLayerEntry> sortingLayers;

    // Order and types have to match the manager's own transfer. The names need not: the manager
    // calls its layers "Builtin Layer 0" or "User Layer 8", and here each is just "layer".
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(tags, "tags");
        for (std::string& layer : layers) transfer.Transfer(layer, "layer");
        transfer.Transfer(sortingLayers, "m_SortingLayers");
    }
};

// The manager in its context slot, over freshly reset tables.
class TagManagerTest : public testing::Test {
protected:
    void SetUp() override {
        InitializeTagsAndLayers();
        manager = static_cast<TagManager*>(Object::Produce(kClassTagManager, 0, kMemManager, kCreateDefault));
        // A failure here leaves SetUp at once, so a null manager is not put in the context slot
        // and the test body does not run.
        ASSERT_NE(manager, nullptr);
        SetManagerPtrInContext(kTagManagerIndex, manager);
        ResetTagsAndLayers();
    }
    void TearDown() override {
        Object::DestroySingleObject(manager);
        // Names registered by one test, such as Coin at 20003, would otherwise still be found by
        // the next.
        ResetTagsAndLayers();
    }

    // A second Load replaces the user tags of the one before instead of adding to them.
    void Load(TagData& data) { ReadObjectFromBuffer(*manager, SerializeTest::WriteToBytes(data), 0); }
    TagData Save() {
        dynamic_array<uint8_t> bytes(kMemSerialization);
        WriteObjectToBuffer(*manager, bytes, 0);
        TagData data;
        const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(data, bytes);
        EXPECT_FALSE(result.corrupt);
        // All bytes must be used up: a field the manager writes and TagData lacks would show here.
        EXPECT_EQ(result.end, bytes.size());
        return data;
    }

    TagManager* manager = nullptr;
};

// Looks for a part of the message, so text around the expected words does not matter.
bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const OrvexTest::LoggedMessage& message : log.Get())
        if (message.message.find(text) != std::string::npos) return true;
    return false;
}

using Names = std::vector<std::string>;


TEST_F(TagManagerTest, BuiltinTagsAndLayersAfterReset) {
    const struct {
        int tag;
        const char* name;
    } tags[] = {{0, "Untagged"}, {1, "Respawn"}, {2, "Finish"}, {3, "EditorOnly"}, {5, "MainCamera"}, {6, "Player"}, {7, "GameController"}};
    for (const auto& tag : tags) {
        EXPECT_EQ(StringToTag(tag.name), tag.tag);
        EXPECT_EQ(TagToString(tag.tag), tag.name);
    }
    // The builtin numbers skip 4, and a number without a name gives an empty string.
    EXPECT_EQ(TagToString(4), "");
    EXPECT_EQ(StringToTag("Nothing"), -1);
    EXPECT_EQ(NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(NameToLayer("Water"), 4);
    EXPECT_EQ(LayerToName(5), "UI");
    EXPECT_EQ(LayerToName(3), "");
    EXPECT_EQ(NameToLayer("Nothing"), -1);
    ASSERT_EQ(manager->GetSortingLayers().size(), 1u);
    EXPECT_EQ(manager->GetSortingLayers()[0].name, "Default");
}

TEST_F(TagManagerTest, ScriptTagNamesConvertToTags) {
    EXPECT_EQ(ScriptStringToTag(ScriptString::FromUtf8("MainCamera").Get()), 5);
    RegisterTag(20003, "Coin");
    EXPECT_EQ(ScriptStringToTag(ScriptString::FromUtf8("Coin").Get()), 20003);
}

TEST_F(TagManagerTest, LayerIndexOutsideTheTableIsAnError) {
    OrvexTest::LogCapture log;
    // 31 is the last valid index and merely has no name, so nothing is logged. 32 returns the same
    // empty string, and only the logged error tells the two apart.
    EXPECT_EQ(LayerToName(31), "");
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(LayerToName(32), "");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Layer index out of bounds");
    // The mode is a set of bits, so the error bit is masked out before comparing.
    EXPECT_EQ(log.Get()[0].mode & kLogModeError, kLogModeError);
    EXPECT_EQ(LayerToName(-1), "");
}

TEST_F(TagManagerTest, ReadTagListNumbersFromTwentyThousandAndWritesItBack) {
    TagData data;
    data.tags = {"Enemy", "", "Coin"};
    Load(data);
    EXPECT_EQ(StringToTag("Enemy"), 20000);
    EXPECT_EQ(StringToTag("Coin"), 20002);
    EXPECT_EQ(TagToString(20001), "");
    // The empty name in the middle is written back too; without it Coin would move from 20002 to
    // 20001 on the next read.
    EXPECT_EQ(Save().tags, (Names{"Enemy", "", "Coin", ""}));

    // A list already ending with an empty name gets none added; an empty list gets one.
    data.tags = {"Enemy", ""};
    Load(data);
    EXPECT_EQ(Save().tags, (Names{"Enemy", ""}));
    data.tags.clear();
    Load(data);
    EXPECT_EQ(Save().tags, (Names{""}));
}

TEST_F(TagManagerTest, DuplicateNamesAreLoggedAndTheEarlierNumberKept) {
    OrvexTest::LogCapture log;
    TagData data;
    data.tags = {"Player"};
    data.layers[3] = "Hidden";
    data.layers[9] = "Water";
    Load(data);
    EXPECT_TRUE(Logged(log, "Default GameObject Tag: Player already registered"));
    // The name keeps its builtin number 6, while 20000 also reads back as "Player": two numbers
    // share one name, and the lookup by name gives the earlier.
    EXPECT_EQ(StringToTag("Player"), 6);
    EXPECT_EQ(TagToString(20000), "Player");
    EXPECT_EQ(LayerToName(3), "");  // builtin layers keep the engine's names
    EXPECT_EQ(NameToLayer("Hidden"), -1);
    EXPECT_TRUE(Logged(log, "Default GameObject BitMask: Water already registered"));
    EXPECT_EQ(NameToLayer("Water"), 4);
    // Layers follow the same rule: 9 takes the name it was given, but the name still leads to 4.
    EXPECT_EQ(LayerToName(9), "Water");
    for (const OrvexTest::LoggedMessage& message : log.Get()) EXPECT_EQ(message.mode & kLogModeError, 0);

    log.Clear();
    // The opposite clash, a new name for a number already taken: the number keeps its old name.
    RegisterTag(20000, "Other");
    EXPECT_TRUE(Logged(log, "Default GameObject Tag for name: Other already registered"));
    EXPECT_EQ(TagToString(20000), "Player");
    RegisterLayer(9, "Another");
    EXPECT_TRUE(Logged(log, "Default GameObject BitMask for name: Another already registered"));
}

TEST_F(TagManagerTest, TagsBeyondSixteenBitsAreRefused) {
    OrvexTest::LogCapture log;
    RegisterTag(65536, "Wrapped");
    EXPECT_EQ(StringToTag("Wrapped"), -1);
    // Cut to sixteen bits, 65536 would be 0 and land on Untagged.
    EXPECT_EQ(TagToString(0), "Untagged");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode & kLogModeError, kLogModeError);
    RegisterTag(65535, "Last");
    EXPECT_EQ(StringToTag("Last"), 65535);

    // A read list longer than the numbers left registers what fits and reports the rest once.
    log.Clear();
    TagData data;
    // That is 45538 entries. Index 45535 gets 20000 + 45535 = 65535, the last number there is; the
    // two after it have none left. The load also has to free 65535, which "Last" holds from above.
    data.tags.resize(65535 - 20000 + 3);
    data.tags[65535 - 20000] = "Fits";
    data.tags[65535 - 20000 + 1] = "Beyond";
    Load(data);
    EXPECT_EQ(StringToTag("Fits"), 65535);
    EXPECT_EQ(StringToTag("Beyond"), -1);
    int errors = 0;
    for (const OrvexTest::LoggedMessage& message : log.Get()) errors += (message.mode & kLogModeError) != 0;
    EXPECT_EQ(errors, 1);
}

TEST_F(TagManagerTest, WritesAllThirtyTwoLayerNames) {
    TagData data;
    data.layers[8] = "Planets";
    data.layers[31] = "Last";
    Load(data);
    const TagData saved = Save();
    // Layers 0 and 4 were empty in the loaded data, yet the engine's own names are written for
    // them.
    EXPECT_EQ(saved.layers[0], "Default");
    EXPECT_EQ(saved.layers[4], "Water");
    EXPECT_EQ(saved.layers[8], "Planets");
    EXPECT_EQ(saved.layers[31], "Last");
    EXPECT_EQ(NameToLayer("Planets"), 8);
}

TEST_F(TagManagerTest, SortingLayersGainADefaultAndGiveValuesRelativeToIt) {
    TagData data;
    data.sortingLayers = {{"Back", 3, 7}, {"Middle", 4, 8}};
    Load(data);
    // Neither entry is a default layer, so one is put in front of the two.
    ASSERT_EQ(manager->GetSortingLayers().size(), 3u);
    EXPECT_EQ(manager->GetSortingLayers()[0].name, "Default");
    EXPECT_EQ(manager->GetDefaultSortingLayerIndex(), 0);

    data.sortingLayers = {{"Back", 3, 7}, {"Middle", 4, 8}, {"Main", 0, 0}, {"Front", 5, 9}};
    Load(data);
    // Main, with its zeros, serves as the default under its own name, so no layer is added. Values
    // count from its index 2: Back at 0 gives 0 - 2 = -2, Front at 3 gives 3 - 2 = 1.
    EXPECT_EQ(manager->GetDefaultSortingLayerIndex(), 2);
    EXPECT_EQ(GetSortingLayerValueFromUniqueID(7), -2);
    EXPECT_EQ(GetSortingLayerValueFromUniqueID(9), 1);
    EXPECT_EQ(GetSortingLayerValueFromUniqueID(0), 0);
    // An unknown ID gives 0, the same value as the default layer.
    EXPECT_EQ(GetSortingLayerValueFromUniqueID(12345), 0);
    EXPECT_EQ(Save().sortingLayers.size(), 4u);
}

TEST_F(TagManagerTest, TypeTreeNamesTheSerializedFields) {
    TypeTree tree;
    BuildTypeTree(*manager, tree, 0);
    EXPECT_EQ(std::string(tree.m_Name.c_str()), "Base");
    EXPECT_EQ(std::string(tree.m_Type.c_str()), "TagManager");
    // The tag list, 32 layers and the sorting layers.
    ASSERT_EQ(tree.m_Children.size(), 34u);
    auto child = tree.m_Children.begin();
    EXPECT_EQ(std::string(child->m_Name.c_str()), "tags");
    EXPECT_EQ(std::string(child->m_Type.c_str()), "vector");
    EXPECT_EQ(child->m_MetaFlag & 2048u, 2048u);
    ++child;
    EXPECT_EQ(std::string(child->m_Name.c_str()), "Builtin Layer 0");
    EXPECT_EQ(child->m_MetaFlag & 16u, 16u);
    // Eight steps on from layer 0 comes the first user layer, where both the name and the 16 flag
    // change.
    std::advance(child, 8);
    EXPECT_EQ(std::string(child->m_Name.c_str()), "User Layer 8");
    EXPECT_EQ(child->m_MetaFlag & 16u, 0u);
    const TypeTree& sorting = tree.m_Children.back();
    EXPECT_EQ(std::string(sorting.m_Name.c_str()), "m_SortingLayers");
    const TypeTree* entry = FindByPath(tree, "m_SortingLayers.Array.data");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::string(entry->m_Type.c_str()), "SortingLayerEntry");
    ASSERT_EQ(entry->m_Children.size(), 3u);
    EXPECT_EQ(std::string(entry->m_Children.back().m_Name.c_str()), "uniqueID");
}

// A camera stand-in: a behaviour under the Camera class ID that no manager keeps.
class TestCamera : public Behaviour {
public:
    explicit TestCamera(MemoryLabel label) : Behaviour(label) {}
    int GetClassID() const override { return kClassCamera; }
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

void RegisterTestCamera() {
    // A camera class that is already there is kept, which also makes repeated calls harmless.
    if (Object::ClassIDToRTTI(kClassCamera) != nullptr) return;
    Object::RegisterClass(kClassCamera, kClassBehaviour, "Camera", sizeof(TestCamera), &ProduceObject<TestCamera>,
                          false);
    Object::InitializeAllClasses();  // rebuilds the derived-class table
}

TEST_F(TagManagerTest, SearchesFindOnlyActiveObjectsWithANonZeroTag) {
    OrvexTest::SceneBuilder scene;
    GameObject& untagged = scene.Make("untagged");
    GameObject& first = scene.Make("first");
    GameObject& second = scene.Make("second");
    GameObject& hidden = scene.Make("hidden");
    first.SetTag(6);
    second.SetTag(6);
    hidden.SetTag(6);
    hidden.SetActive(false);
    (void)untagged;
    // The object named untagged carries tag 0, but a search for 0 finds nothing.
    EXPECT_EQ(FindGameObjectWithTag(0), nullptr);
    GameObject* found = FindGameObjectWithTag(6);
    // Which of the two comes first is left open; the list below only has to start with the same
    // one.
    EXPECT_TRUE(found == &first || found == &second);
    std::vector<GameObject*> all;
    FindGameObjectsWithTag(6, all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], found);
    EXPECT_EQ(FindGameObjectWithTag(7), nullptr);
}

TEST_F(TagManagerTest, MainCameraIsTheFirstEnabledCameraTaggedMainCamera) {
    RegisterTestCamera();
    OrvexTest::SceneBuilder scene;
    // Each lookup that finds nothing lacks one condition: no object at all, then a tagged one
    // without a camera beside a tagged one whose camera is disabled, then an enabled camera
    // without the tag. Only when tag and enabled camera meet on one object is that camera
    // returned.
    EXPECT_EQ(FindMainCamera(), nullptr);
    GameObject& withoutCamera = scene.Make("without camera");
    withoutCamera.SetTag(kMainCameraTag);
    GameObject& disabled = scene.Make("disabled");
    disabled.SetTag(kMainCameraTag);
    // The engine's own camera class, when registered, stands in place of the test one.
    Behaviour& off = scene.Add<Behaviour>(disabled, kClassCamera);
    off.SetEnabled(false);
    EXPECT_EQ(FindMainCamera(), nullptr);
    GameObject& enabled = scene.Make("enabled");
    Behaviour& on = scene.Add<Behaviour>(enabled, kClassCamera);
    EXPECT_EQ(FindMainCamera(), nullptr);  // not tagged yet
    enabled.SetTag(kMainCameraTag);
    EXPECT_EQ(FindMainCamera(), &on);
}

}}  // namespace ::ORVEX_FILE_ID
