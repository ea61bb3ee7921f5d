/*
 * Brings up the script engine around the whole test run and implements the helpers that write,
 * read and describe an object's script fields. Static initializers register a memory environment
 * and a listener with Google Test before the tests start. The listener's callbacks run inside the
 * environment's lifetime, so memory is ready before the script engine starts and stays until it
 * has stopped. Bytes builds the expected output that tests compare with what WriteScriptFields
 * returns.
 */
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptFieldTransfer.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"
#include "Tests/Runtime/Serialize/ScriptFields/ScriptFieldBytes.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Starts the object model, the script runtime and the MonoManager once, as engine start-up does.
class FieldTestListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        // A failed ASSERT returns from this callback, so the manager is not started without the
        // engine.
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        ASSERT_TRUE(OrvexTest::StartScriptManager(FieldTestScripts::kImage, "FieldTestScripts.dll",
                                                  {"OrvexEngine.dll", "OrvexSecond.dll", "FieldTestScripts.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // Stops in the reverse order of the start.
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }
};

// Google Test takes ownership of both the environment and the listener and deletes them itself.
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
// Append returns nothing, so the comma expression supplies the value that lets a static
// initializer make the call.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new FieldTestListener), true);

void Append(std::vector<uint8_t>& bytes, const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

ScriptRef<ScriptObject> NewConstructedScript(ScriptClass* klass) { return CreateConstructedObject(klass); }

std::vector<uint8_t> WriteScriptFields(ScriptObject* object) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(WriteScriptFieldBytes(object, bytes));
    return bytes;
}

bool ReadScriptFields(ScriptObject* object, const std::vector<uint8_t>& bytes) {
    const ScriptFieldRead read = ReadScriptFieldBytes(object, bytes.data(), bytes.size());
    return read.endedInside && !read.corrupt;
}

TypeTree DescribeScriptFields(ScriptObject* object) {
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, object, object->GetClass()->instanceSize);
    // Opens the root node under the class's name; the script fields become its children, and
    // EndTransfer has to close it before the tree is returned.
    transfer.BeginTransfer("Base", object->GetClass()->name.c_str(), object, 0);
    TransferScriptFields(transfer, object, object->GetClass(), nullptr);
    transfer.EndTransfer();
    return tree;
}

Bytes& Bytes::U32(uint32_t value) { ORVEX_FILE_ID::Append(m_Bytes, &value, 4); return *this; }
Bytes& Bytes::F32(float value) { ORVEX_FILE_ID::Append(m_Bytes, &value, 4); return *this; }
Bytes& Bytes::U8(uint8_t value) { m_Bytes.push_back(value); return *this; }
Bytes& Bytes::Text(const std::string& text) {
    // Starting from an empty buffer, "abc" gives four bytes of count, three of text and one zero,
    // eight in all.
    U32(uint32_t(text.size()));
    ORVEX_FILE_ID::Append(m_Bytes, text.data(), text.size());
    return Align();
}
Bytes& Bytes::Zeros(size_t count) { m_Bytes.resize(m_Bytes.size() + count, 0); return *this; }
// Counts from the start of the buffer. At size 7 it adds one zero; at size 8 the outer modulo
// turns 4 into 0, so nothing is added.
Bytes& Bytes::Align() { return Zeros((4 - m_Bytes.size() % 4) % 4); }

}  // namespace OrvexTest
