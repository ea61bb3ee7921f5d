// The video tests' set-up: the object model with the webcam texture's class, the device with the
// cameras a test names, and textures made and destroyed as the engine does.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Device/DeviceProfile.h"

class Object;
class WebCamTexture;

namespace OrvexTest {

DeviceCamera TestCamera(const std::string& name, bool front, int width, int height);
// Restarts the headless device with these cameras.
void UseCameras(const std::vector<DeviceCamera>& cameras);

class VideoTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    WebCamTexture& MakeWebCam();
    template <class T>
    T& Keep(T& object) {
        m_Objects.push_back(&object);
        return object;
    }
    void Destroy(Object& object);
    // One device tick (the cameras' frames), then the frame's video update.
    void RunFrame();

    std::vector<Object*> m_Objects;
};

// Sets the device's any-size texture level for a scope.
class ScopedNPOTLevel {
public:
    explicit ScopedNPOTLevel(int level);
    ~ScopedNPOTLevel();

private:
    int m_Saved;
};

}  // namespace OrvexTest
