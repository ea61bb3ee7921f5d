/*
 * Sets up a headless audio world for tests, moves it on by ticks and reads back the WAV file it
 * wrote. The constructor puts a manager in its slot with the output settings already in force;
 * Make and MakeClip then record what they create by instance ID. Finish closes the audio before it
 * reads the file, so ticks belong before it. The destructor destroys what is left of the recorded
 * objects, then the manager, and puts default output settings back.
 */
#include "Tests/Runtime/Audio/AudioScene.h"

#include <cstdarg>

#include <gtest/gtest.h>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Support/SceneObjectMaking.h"

namespace { namespace ORVEX_FILE_ID {

AudioManager& ProduceAudioManager(const std::string& wavePath) {
    AudioOutputSettings output;
    output.type = AudioKit::kOutputWaveFile;
    output.file = wavePath;
    output.lockStep = true;
    SetAudioOutputSettings(output);
    auto* manager = static_cast<AudioManager*>(Object::Produce(kClassAudioManager, 0, kMemManager, kCreateDefault));
    // The manager sits in its slot before Reset and FinishLoad run, so a lookup made during them
    // finds it.
    SetManagerPtrInContext(kAudioManagerIndex, manager);
    manager->Reset();
    manager->FinishLoad(kAwakeFromCode);
    return *manager;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

AudioScene::AudioScene() : audio(ORVEX_FILE_ID::ProduceAudioManager(m_Folder.Join("out.wav"))) {}

AudioScene::~AudioScene() {
    // IDs rather than pointers are kept, so an object the test has already destroyed looks up as
    // null and is skipped.
    for (int id : m_Objects) {
        if (Object* object = Object::IDToPointer(id)) {
            if (object->GetClassID() == kClassGameObject) DestroyObjectHighLevel(object, true);
            else Object::DestroySingleObject(object);
        }
    }
    SetManagerPtrInContext(kAudioManagerIndex, nullptr);
    Object::DestroySingleObject(&audio);
    SetAudioOutputSettings(AudioOutputSettings());
}

GameObject& AudioScene::Make(const char* name, const Vector3f& position, const char* component, ...) {
    va_list names;
    va_start(names, component);
    GameObject& gameObject = OrvexTest::MakeSceneObject(name, position, component, names, m_Objects);
    va_end(names);
    return gameObject;
}

// The behaviour is not recorded in m_Objects. Its class is set before FinishLoad, so the load
// finishes with the class known.
MonoBehaviour& AudioScene::AddScript(GameObject& gameObject, ScriptClass* klass) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->Reset();
    gameObject.AddComponentInternal(behaviour);
    behaviour->SetClass(klass);
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return *behaviour;
}

AudioClip& AudioScene::MakeClip(std::vector<uint8_t> bytes, int type, int loadMode, bool is3D) {
    AudioClip* clip = AudioClip::CreateAtRuntime();
    clip->SetName("clip");
    clip->SetAudioData(type, 0, loadMode, is3D, std::move(bytes));
    EXPECT_TRUE(clip->LoadSound());
    // Inserted at the front, so the destructor reaches this clip before whatever was already
    // listed.
    m_Objects.insert(m_Objects.begin(), clip->GetInstanceID());
    return *clip;
}

AudioClip& AudioScene::MakeConstantClip(float value, int frames, int channels) {
    using namespace AudioKitTest;
    // One value per channel per frame: 100 frames in 2 channels make 200 floats.
    return MakeClip(MakeWave(std::vector<float>(size_t(frames) * channels, value), channels, kRate, AudioKit::kFormatFloat),
                    AudioKit::kTypeWave);
}

void AudioScene::Ticks(int count) {
    for (int i = 0; i < count; ++i) audio.UpdateAudio();
}

AudioKitTest::Channels AudioScene::Finish() {
    audio.CloseAudio();
    return AudioKitTest::ReadFloatWave(m_Folder.Join("out.wav"));
}

// For samples {0, 0, 0.5} and from 0 this gives 2. A start past the end comes back unchanged.
size_t FirstSound(const std::vector<float>& samples, size_t from) {
    while (from < samples.size() && samples[from] == 0.0f) ++from;
    return from;
}

}  // namespace OrvexTest
