// Test clips made in memory and a lock-step mixer that renders into a WAV file read back as floats.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/Voice.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Support/RunOrExit.h"
#include "Tests/Support/TemporaryFolder.h"

namespace AudioKit {
class Clip;
class Mixer;
}

namespace AudioKitTest {

constexpr int kRate = 44100;
constexpr unsigned int kTickFrames = 735;

// Interleaved frames with the given channel count.
std::vector<float> Sine(float frequency, float amplitude, int frames, int channels, int rate = kRate);
std::vector<float> Noise(float amplitude, int frames, int channels, uint32_t seed);
// A WAV file in memory holding samples in one of the kit's formats (8-bit is stored unsigned).
std::vector<uint8_t> MakeWave(const std::vector<float>& samples, int channels, int rate, int format);
std::vector<uint8_t> EncodeOgg(const std::vector<float>& mono, int rate);
std::vector<uint8_t> EncodeMp3(const std::vector<float>& mono, int rate);
// A four-channel module: one square-wave sample, one pattern with a note on row 0.
std::vector<uint8_t> MakeModule();

struct Channels {
    std::vector<float> left, right;
};
double Rms(const std::vector<float>& samples, size_t begin, size_t end);
double Energy(const std::vector<float>& samples);

// A mixer in lock-step writing a WAV file; Finish closes it and reads the file back.
class RenderRig {
public:
    RenderRig();
    ~RenderRig();
    AudioKit::Mixer& Kit() { return *m_Mixer; }
    AudioKit::Clip* ClipFromMemory(const std::vector<uint8_t>& bytes, uint32_t mode = AudioKit::kModeOpenMemory);
    AudioKit::Voice PlayClip(AudioKit::Clip* clip);
    void Ticks(int count);
    Channels Finish();
    std::string WavePath() const { return m_Folder.Join("out.wav"); }

private:
    OrvexTest::TemporaryFolder m_Folder;
    AudioKit::Mixer* m_Mixer = nullptr;
    bool m_Closed = false;
};

// Reads a float WAV file as the kit writes it.
Channels ReadFloatWave(const std::string& path);

// Waits (without a deadline that decides the outcome) until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 20000 && !condition(); ++i) Thread::Sleep(0.001);
    return condition();
}

using OrvexTest::RunOrExit;

}  // namespace AudioKitTest
