// Reads arbitrary bytes with the binary read transfer into a test record with strings, arrays,
// nested structs and references, or into a game object or transform; the first byte chooses.
// Whatever was read must write back to bytes that read and write again unchanged.
#include <cstdlib>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestTypes.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

void CheckRecord(const dynamic_array<uint8_t>& bytes) {
    using namespace SerializeTest;
    Record record;
    ReadFromBytes(record, bytes);
    const dynamic_array<uint8_t> written = WriteToBytes(record);
    Record again;
    const ReadResult second = ReadFromBytes(again, written);
    if (second.corrupt || second.end != written.size()) std::abort();
    const dynamic_array<uint8_t> rewritten = WriteToBytes(again);
    if (rewritten.size() != written.size() || std::memcmp(rewritten.data(), written.data(), written.size()) != 0) {
        std::abort();
    }
}

// What was read names objects that are not this one's: it lets go of them before destruction.
void Unlink(Object& object) {
    if (object.IsDerivedFrom(kClassGameObject)) static_cast<GameObject&>(object).GetComponentContainerInternal().clear();
    if (object.IsDerivedFrom(kClassTransform)) {
        Transform& transform = static_cast<Transform&>(object);
        transform.GetChildrenInternal().clear();
        transform.SetParentInternal(nullptr);
    }
    if (object.IsDerivedFrom(kClassComponent)) static_cast<Component&>(object).SetGameObjectInternal(nullptr);
}

void CheckObject(int classID, const dynamic_array<uint8_t>& bytes) {
    Object* first = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
    Object* second = Object::Produce(classID, 0, kMemBaseObject, kCreateDefault);
    ReadObjectFromBuffer(*first, bytes, 0);
    dynamic_array<uint8_t> written(kMemSerialization);
    WriteObjectToBuffer(*first, written, 0);
    ReadObjectFromBuffer(*second, written, 0);
    dynamic_array<uint8_t> rewritten(kMemSerialization);
    WriteObjectToBuffer(*second, rewritten, 0);
    if (rewritten.size() != written.size() || std::memcmp(rewritten.data(), written.data(), written.size()) != 0) {
        std::abort();
    }
    for (Object* object : {first, second}) {
        Unlink(*object);
        Object::DestroySingleObject(object);
    }
}

bool StartObjectModel() {
    ThreadInitializeMemory();
    Object::StaticInitialize();
    Object::InitializeAllClasses();
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool s_Started = StartObjectModel();
    (void)s_Started;
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const dynamic_array<uint8_t> bytes = SerializeTest::BytesOf(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: CheckRecord(bytes); break;
        case 1: CheckObject(kClassGameObject, bytes); break;
        default: CheckObject(kClassTransform, bytes); break;
    }
    return 0;
}
