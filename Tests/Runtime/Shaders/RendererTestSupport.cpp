/*
 * Registers the test renderer as a class derived from the renderer base and hooks up handlers that
 * count its visibility messages. The invisible handler can also enable or destroy the renderer in
 * the middle of the message, which lets tests check that the base survives such callbacks.
 */
#include "Tests/Runtime/Shaders/RendererTestSupport.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestRenderer;

void CountVisible(void* receiver, int, MessageData&) { ++static_cast<TestRenderer*>(receiver)->becameVisible; }
void CountInvisible(void* receiver, int, MessageData&) {
    TestRenderer& renderer = *static_cast<TestRenderer*>(receiver);
    ++renderer.becameInvisible;
    if (renderer.enableWhenInvisible) renderer.SetEnabled(true);
    // Destruction comes last because the reference is dead afterwards.
    if (renderer.destroyWhenInvisible) DestroyObjectHighLevel(&renderer, false);
}

void RegisterTestRenderer() {
    // The parent class has to be known before a class can derive from it, and the check avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(OrvexTest::kClassTestRenderer, kClassRenderer, "TestRenderer", sizeof(TestRenderer),
                          &ProduceObject<TestRenderer>, false);
}

void InitializeTestRenderer() {
    RegisterMessageHandler(OrvexTest::kClassTestRenderer, kMsgOnBecameVisible, &CountVisible,
                           kMsgOnBecameVisible.parameterKind);
    RegisterMessageHandler(OrvexTest::kClassTestRenderer, kMsgOnBecameInvisible, &CountInvisible,
                           kMsgOnBecameInvisible.parameterKind);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(TestRenderer, OrvexTest::kClassTestRenderer, &ORVEX_FILE_ID::RegisterTestRenderer,
                               &ORVEX_FILE_ID::InitializeTestRenderer, nullptr, nullptr)
