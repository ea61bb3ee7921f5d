// A headless audio scene: the audio manager in its slot over a lock-step kit that writes a WAV
// file, game objects made as adding components does, clips made from bytes in memory, and
// frame steps run as the player loop runs them.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"
#include "Tests/Support/TemporaryFolder.h"

class AudioClip;
class AudioManager;
class MonoBehaviour;
class ScriptClass;

namespace OrvexTest {

class AudioScene {
public:
    AudioScene();
    ~AudioScene();
    AudioScene(const AudioScene&) = delete;
    AudioScene& operator=(const AudioScene&) = delete;

    // An active object at the position with the named components (the list ends with null).
    GameObject& Make(const char* name, const Vector3f& position, const char* component, ...);
    template <class T>
    T& Get(GameObject& gameObject, int classID) {
        return *static_cast<T*>(gameObject.QueryComponentDerived(classID));
    }
    MonoBehaviour& AddScript(GameObject& gameObject, ScriptClass* klass);
    // A clip of the bytes in the load mode, loaded.
    AudioClip& MakeClip(std::vector<uint8_t> bytes, int type, int loadMode = 0, bool is3D = false);
    // A 2-D WAV clip of constant samples (float, 44100 Hz).
    AudioClip& MakeConstantClip(float value, int frames, int channels = 2);
    // Frame steps: the audio manager's update, which mixes one tick unless the output settings
    // say the frame stands for more.
    void Ticks(int count);
    // Closes the kit and reads the WAV file back.
    AudioKitTest::Channels Finish();

private:
    TemporaryFolder m_Folder;   // made before the manager that writes into it

public:
    AudioManager& audio;

private:
    std::vector<int> m_Objects;
};

// First index whose sample is not 0, or the size.
size_t FirstSound(const std::vector<float>& samples, size_t from = 0);

}  // namespace OrvexTest
