/*
 * Builds a scene of plugin components and plays scripted touches against them, with one player
 * loop for each device tick.
 */
#include "Tests/Managed/Plugins/GestureFrames.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Player/PlayerLoop.h"

namespace OrvexTest {

ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    // Null when the image is not found, which AddPluginComponent reports as a failed expectation.
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

void GestureFrames::SetUp() {
    InputManagerFixture::SetUp();
    m_Device.emplace(*m_Input, 128);
    m_Scene.emplace();
}

void GestureFrames::TearDown() {
    // Reverse of SetUp: the device was built on the fixture's input manager, so it has to go
    // before the fixture's own teardown.
    m_Scene.reset();
    m_Device.reset();
    InputManagerFixture::TearDown();
}

MonoBehaviour& GestureFrames::AddPluginComponent(const char* className) {
    ScriptClass* klass = PluginClass(className);
    EXPECT_NE(klass, nullptr) << className;
    return m_Scene->Add(m_Scene->Make(className), klass);
}

void GestureFrames::Run(const char* events, int ticks, const std::function<void(int tick)>& afterFrame) {
    m_Device->Run(events, ticks, [&] {
        PlayerLoop();
        if (afterFrame) afterFrame(RunTick());
    });
}

}  // namespace OrvexTest
