// Writes 32-bit float WAV files: the header first, the sizes patched in when the file closes.
#pragma once
#include <cstdint>
#include <cstdio>

namespace AudioKit {

class WaveWriter {
public:
    ~WaveWriter() { Close(); }
    bool Open(const char* path, int sampleRate, int channels);
    bool Write(const float* samples, uint64_t frames);
    void Close();
    bool IsOpen() const { return m_File != nullptr; }

private:
    FILE* m_File = nullptr;
    int m_Channels = 0;
    uint64_t m_Frames = 0;
};

}  // namespace AudioKit
