/*
 * Gives the video tests a script engine, a headless device with chosen cameras, and objects that
 * are cleaned up after the test. A global environment starts the engine once for the run, while
 * the fixture restarts the device before a test. Objects passed to Keep are destroyed in TearDown
 * unless Destroy took them earlier.
 */
#include "Tests/Runtime/Video/VideoTestSupport.h"

#include <algorithm>

#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Video/BaseVideoTexture.h"
#include "Runtime/Video/WebCamTexture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// The object model with the webcam texture's class and the script domain the device names live
// in, after the device's environment and torn down before it.
class ScriptEngineEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(OrvexTest::StartScriptEngine(&WebCamTexture::RegisterClass)); }
    void TearDown() override { OrvexTest::StopScriptEngine(); }
};

testing::Environment* const s_Scripts = testing::AddGlobalTestEnvironment(new ScriptEngineEnvironment);

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

DeviceCamera TestCamera(const std::string& name, bool front, int width, int height) {
    DeviceCamera camera;
    camera.name = name;
    camera.frontFacing = front;
    camera.maxWidth = width;
    camera.maxHeight = height;
    return camera;
}

void UseCameras(const std::vector<DeviceCamera>& cameras) {
    DeviceProfile profile;
    profile.cameras = cameras;
    GetDevice().Start(profile, true, 0, 0);
}

void VideoTest::SetUp() {
    UseCameras({TestCamera("Back", false, 1280, 720)});
}

void VideoTest::TearDown() {
    // The newest go first; null slots are objects that Destroy has already taken.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if (*it != nullptr) Object::DestroySingleObject(*it);
    m_Objects.clear();
}

WebCamTexture& VideoTest::MakeWebCam() {
    auto* texture = static_cast<WebCamTexture*>(Object::Produce(kClassWebCamTexture, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    return Keep(*texture);
}

// The slot is nulled, not erased, so TearDown won't destroy the object twice. The caller's
// reference dangles afterwards.
void VideoTest::Destroy(Object& object) {
    auto found = std::find(m_Objects.begin(), m_Objects.end(), &object);
    if (found != m_Objects.end()) *found = nullptr;
    Object::DestroySingleObject(&object);
}

// The tick comes first so that a frame it delivers is seen by the same update.
void VideoTest::RunFrame() {
    GetDevice().Tick();
    UpdateVideoTextures();
}

// Scopes may nest, as the destructor puts back the level found here.
ScopedNPOTLevel::ScopedNPOTLevel(int level) : m_Saved(gGraphicsCaps.npotTextures) { gGraphicsCaps.npotTextures = level; }
ScopedNPOTLevel::~ScopedNPOTLevel() { gGraphicsCaps.npotTextures = m_Saved; }

}  // namespace OrvexTest
