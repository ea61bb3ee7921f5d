#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/ScriptBehaviourTransfer.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassTestScriptBehaviour = 227;

// Names the script class of the references.
struct TestScript {
    static const char* GetClassStringStatic() { return "MonoScript"; }
};

// A script behaviour whose instance exists while it has a script, with one field "speed".
class TestScriptBehaviour : public Behaviour {
public:
    explicit TestScriptBehaviour(MemoryLabel label) : Behaviour(label) {}
    int GetClassID() const override { return kClassTestScriptBehaviour; }
    void AddToManager() override {}
    void RemoveFromManager() override {}

    PPtr<TestScript> GetScript() const { return m_Script; }
    void SetScript(const PPtr<TestScript>& script) {
        events.push_back(script == m_Script ? "refresh" : "rebuild " + std::to_string(script.GetInstanceID()));
        m_Script = script;
    }
    std::string& GetNameField() { return name; }
    bool HasScriptInstance() const { return !m_Script.IsNull(); }
    template <class T>
    void TransferScriptInstance(T& transfer) {
        events.push_back("instance");
        transfer.Transfer(speed, "speed");
    }

    std::string name;
    int32_t speed = 0;
    std::vector<std::string> events;

    ORVEX_DECLARE_OBJECT_SERIALIZE(TestScriptBehaviour)

private:
    PPtr<TestScript> m_Script;
};

template <class TransferFunction>
void TestScriptBehaviour::Transfer(TransferFunction& transfer) {
    TransferScriptBehaviour(*this, transfer);
}

void RegisterTestScriptBehaviour() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassTestScriptBehaviour, kClassBehaviour, "TestScriptBehaviour",
                          sizeof(TestScriptBehaviour), &ProduceObject<TestScriptBehaviour>, false);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ORVEX_FILE_ID::TestScriptBehaviour)
ORVEX_REGISTER_CLASS_CALLBACKS(TestScriptBehaviour, ORVEX_FILE_ID::kClassTestScriptBehaviour,
                               &ORVEX_FILE_ID::RegisterTestScriptBehaviour, nullptr, nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

class ScriptBehaviourTransferTest : public testing::Test {
protected:
    void TearDown() override {
        for (Object* object : made) Object::DestroySingleObject(object);
    }
    TestScriptBehaviour& Make() {
        Object* object = Object::Produce(kClassTestScriptBehaviour, 0, kMemBaseObject, kCreateDefault);
        made.push_back(object);
        return *static_cast<TestScriptBehaviour*>(object);
    }
    std::vector<Object*> made;
};

TEST_F(ScriptBehaviourTransferTest, WithoutAScriptOnlyTheNativeFieldsAreStored) {
    TestScriptBehaviour& source = Make();
    source.name = "Mover";
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(source, buffer, 0);
    // Game object (ID and 0 word), enabled byte and padding, script (ID and 0 word), name and padding.
    EXPECT_EQ(buffer.size(), 8u + 4u + 8u + 4u + 8u);

    TestScriptBehaviour& copy = Make();
    ReadObjectFromBuffer(copy, buffer, 0);
    EXPECT_EQ(copy.name, "Mover");
    EXPECT_FALSE(copy.HasScriptInstance());
    EXPECT_EQ(copy.events, (std::vector<std::string>{"refresh"}));
}

TEST_F(ScriptBehaviourTransferTest, ReadingAnotherScriptRebuildsBeforeTheInstanceFields) {
    TestScriptBehaviour& source = Make();
    source.SetScript(PPtr<TestScript>(42));
    source.speed = 7;
    dynamic_array<uint8_t> buffer;
    WriteObjectToBuffer(source, buffer, 0);

    TestScriptBehaviour& copy = Make();
    ReadObjectFromBuffer(copy, buffer, 0);
    EXPECT_EQ(copy.events, (std::vector<std::string>{"rebuild 42", "instance"}));
    EXPECT_EQ(copy.speed, 7);
    EXPECT_EQ(copy.GetScript().GetInstanceID(), 42);
}

class Doubler : public GenerateIDFunctor {
public:
    int32_t RemapID(int32_t instanceID, uint32_t) override { return instanceID * 2; }
};

TEST_F(ScriptBehaviourTransferTest, RemappedScriptIsAppliedOnlyWithWriteBack) {
    TestScriptBehaviour& behaviour = Make();
    behaviour.SetScript(PPtr<TestScript>(10));
    behaviour.events.clear();
    Doubler doubler;
    ReferenceRemapTransfer collect(0, false);
    collect.SetGenerateIDFunctor(&doubler);
    behaviour.VirtualRedirectTransfer(collect);
    EXPECT_EQ(behaviour.GetScript().GetInstanceID(), 10);
    EXPECT_EQ(behaviour.events, (std::vector<std::string>{"instance"}));

    behaviour.events.clear();
    ReferenceRemapTransfer remap(0, true);
    remap.SetGenerateIDFunctor(&doubler);
    behaviour.VirtualRedirectTransfer(remap);
    EXPECT_EQ(behaviour.GetScript().GetInstanceID(), 20);
    EXPECT_EQ(behaviour.events, (std::vector<std::string>{"rebuild 20", "instance"}));
}

TEST_F(ScriptBehaviourTransferTest, TypeTreeListsTheNativeFieldsThenTheScriptFields) {
    TestScriptBehaviour& behaviour = Make();
    behaviour.SetScript(PPtr<TestScript>(10));
    TypeTree tree;
    BuildTypeTree(behaviour, tree, 0);
    std::vector<std::string> fields;
    for (const TypeTree& child : tree.m_Children) fields.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    EXPECT_EQ(fields, (std::vector<std::string>{"m_GameObject:PPtr<GameObject>", "m_Enabled:UInt8",
                                                "m_Script:PPtr<MonoScript>", "m_Name:string", "speed:int"}));
    EXPECT_EQ(FindByPath(tree, "m_Name")->m_MetaFlag & 1u, 1u);
    EXPECT_EQ(FindByPath(tree, "m_Script")->m_MetaFlag, 0u);
}

}}  // namespace ::ORVEX_FILE_ID
