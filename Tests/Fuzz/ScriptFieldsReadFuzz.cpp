// Reads arbitrary bytes as the script fields of a managed object (the first byte picks its class
// among the field test scripts: every field kind, nested and recursive classes, wrappers,
// callbacks). The read must stop inside the bytes or mark them corrupt, and what it made must
// write bytes that read back into a fresh object and write again unchanged.
#include <cstdlib>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Serialize/ScriptFields/FieldTestScripts.h"
#include "Tests/Runtime/Serialize/ScriptFields/ScriptFieldBytes.h"

namespace { namespace ORVEX_FILE_ID {

using namespace FieldTestScripts;

void Start() {
    static const bool started = [] {
        OrvexTest::LogCapture quiet;
        if (!OrvexTest::StartScriptEngine()) std::abort();
        if (!OrvexTest::StartScriptManager(kImage, "FieldTestScripts.dll",
                                           {"OrvexEngine.dll", "OrvexSecond.dll", "FieldTestScripts.dll"}))
            std::abort();
        return true;
    }();
    (void)started;
}

ScriptClass* ClassOf(uint8_t selector) {
    ScriptClass* const classes[] = {
        EveryKind::StaticClass(), NullHolder::StaticClass(),   Wrappers::StaticClass(),
        Example::StaticClass(),   Ping::StaticClass(),         Callbacks::StaticClass(),
        Skipped::StaticClass(),   PrivateFields::StaticClass(), TargetHolder::StaticClass(),
    };
    return classes[selector % (sizeof classes / sizeof classes[0])];
}

// A scriptable object's engine object holds its instance until destroyed.
struct Instance {
    explicit Instance(ScriptClass* klass) : object(CreateConstructedObject(klass)) {}
    ~Instance() {
        if (!object->GetClass()->IsSubclassOf(OrvexEngine::Object::StaticClass())) return;
        if (Object* native = ScriptingObjectToObject<Object>(object.Object())) Object::DestroySingleObject(native);
    }
    ScriptRef<ScriptObject> object;
};

std::vector<uint8_t> Written(ScriptObject* object) {
    std::vector<uint8_t> bytes;
    if (!OrvexTest::WriteScriptFieldBytes(object, bytes)) std::abort();
    return bytes;
}

// The read of one input; its objects are released when it returns.
void CheckInput(const uint8_t* data, size_t size) {
    ScriptClass* klass = ClassOf(data[0]);
    const Instance first(klass);
    const OrvexTest::ScriptFieldRead read = OrvexTest::ReadScriptFieldBytes(first.object.Object(), data + 1, size - 1);
    if (!read.endedInside && !read.corrupt) std::abort();
    const std::vector<uint8_t> written = Written(first.object.Object());
    const Instance again(klass);
    const OrvexTest::ScriptFieldRead second =
        OrvexTest::ReadScriptFieldBytes(again.object.Object(), written.data(), written.size());
    if (!second.endedInside || second.corrupt) std::abort();
    if (Written(again.object.Object()) != written) std::abort();
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    Start();
    if (size == 0) return 0;
    OrvexTest::LogCapture quiet;
    CheckInput(data, size);
    // Released objects are freed at the frame's safe point; each input is a frame.
    ScriptSafePoint(0);
    return 0;
}
