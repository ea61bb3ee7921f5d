// Codes, mode bits and records shared by every part of the audio kit. The numbers are the ones
// the audio subsystem stores in its data and passes through, so they never change.
#pragma once
#include <cstdint>

namespace AudioKit {

class Clip;
class Effect;
struct EffectState;

// Result codes. 0 is success; the texts are in ResultText.
enum Result : int {
    kOk = 0,
    kErrBadCommand = 1,
    kErrAlreadyStarted = 5,
    kErrDsp = 10,
    kErrFileBad = 19,
    kErrCouldNotSeek = 20,
    kErrFileEof = 22,
    kErrFileNotFound = 23,
    kErrUnsupported = 24,
    kErrFormat = 25,
    kErrInitialization = 29,
    kErrNotInitialized = 30,
    kErrInvalidHandle = 36,
    kErrInvalidParam = 37,
    kErrMemory = 43,
    kErrNotReady = 54,
    kErrOutput = 63,
    kErrInternal = 70,
    kErrTooManyChannels = 80,
};
constexpr int kLastResultCode = 95;

// Mode bits of sounds and voices.
enum ModeBits : uint32_t {
    kModeLoopOff = 0x1,
    kModeLoopNormal = 0x2,
    kMode2D = 0x8,
    kMode3D = 0x10,
    kModeSoftware = 0x40,
    kModeStream = 0x80,
    kModeSample = 0x100,
    kModeCompressedSample = 0x200,
    kModeOpenUser = 0x400,
    kModeOpenMemory = 0x800,
    kModeAccurateTime = 0x4000,
    kModeMpegSearch = 0x8000,
    kModeWidePath = 0x01000000,
    kModeIgnoreTags = 0x02000000,
    kModeCustomRolloff = 0x04000000,
    kModeOpenMemoryPoint = 0x10000000,
};

// Container and codec types.
enum SoundType : int {
    kTypeUnknown = 0,
    kTypeImpulseTracker = 10,
    kTypeModule = 12,
    kTypeMpeg = 13,
    kTypeOggVorbis = 14,
    kTypeRaw = 16,
    kTypeScreamTracker = 17,
    kTypeWave = 20,
    kTypeExtendedModule = 21,
    kTypeAudioQueue = 24,   // a device decoder this machine does not have
};

// PCM sample formats.
enum PcmFormat : int {
    kFormatNone = 0,
    kFormatPcm8 = 1,
    kFormatPcm16 = 2,
    kFormatPcm24 = 3,
    kFormatPcm32 = 4,
    kFormatFloat = 5,
};

// Units of lengths and positions.
enum TimeUnit : uint32_t {
    kUnitMilliseconds = 1,
    kUnitPcm = 2,
    kUnitPcmBytes = 4,
    kUnitRawBytes = 8,
};

enum OutputType : int {
    kOutputAuto = 0,      // the SDL device when one opens, else no sound
    kOutputNoSound = 2,
    kOutputWaveFile = 3,
    kOutputSdl = 4,
};

enum SpeakerMode : int {
    kSpeakerRaw = 0,
    kSpeakerMono = 1,
    kSpeakerStereo = 2,
    kSpeakerQuad = 3,
    kSpeakerSurround = 4,
    kSpeaker5Point1 = 5,
    kSpeaker7Point1 = 6,
    kSpeakerStereoMatrix = 7,
};

// Memory types given to the memory callbacks.
enum MemoryType : uint32_t {
    kMemoryNormal = 0x1,
    kMemoryStreamFile = 0x2,
    kMemoryStreamDecode = 0x4,
    kMemorySampleData = 0x8,
    kMemoryAll = 0xFFFFFFFF,
};

// Built-in effect types; kEffectNone names no effect.
enum EffectType : int {
    kEffectLowPass = 3,
    kEffectHighPass = 5,
    kEffectEcho = 6,
    kEffectDistortion = 8,
    kEffectChorus = 12,
    kEffectSfxReverb = 17,
    kEffectNone = 0x10000,
};

enum SystemCallbackType : int { kSystemCallbackDeviceListChanged = 0 };
enum StartDelayType : int { kDelayMixerClockStart = 1 };
enum InitFlags : uint32_t { kInitProfile = 0x20 };

using AllocCallback = void* (*)(unsigned int size, uint32_t type);
using ReallocCallback = void* (*)(void* ptr, unsigned int size, uint32_t type);
using FreeCallback = void (*)(void* ptr, uint32_t type);

class Mixer;
using SystemCallback = Result (*)(Mixer* mixer, int type, void* data1, void* data2);
class Voice;
using RolloffCallback = float (*)(const Voice& voice, float distance);

using PcmReadCallback = Result (*)(Clip* clip, void* data, unsigned int length);
using PcmSetPositionCallback = Result (*)(Clip* clip, int subSound, unsigned int position, uint32_t unit);

// File callbacks that read a sound from somewhere other than a path or memory.
using FileOpenCallback = Result (*)(const char* name, int unicode, unsigned int* fileSize, void** handle, void** userData);
using FileCloseCallback = Result (*)(void* handle, void* userData);
using FileReadCallback = Result (*)(void* handle, void* buffer, unsigned int size, unsigned int* bytesRead, void* userData);
using FileSeekCallback = Result (*)(void* handle, unsigned int position, void* userData);

using EffectReadCallback = Result (*)(EffectState* state, float* in, float* out, unsigned int length, int inChannels, int outChannels);

// Optional facts about a sound to create; zero fields are unknown.
struct ClipInfo {
    unsigned int length = 0;            // bytes of memory data, or of a user sound's PCM data
    unsigned int fileOffset = 0;
    int channels = 0;
    int defaultFrequency = 0;
    int format = kFormatNone;
    unsigned int decodeBufferSize = 0;
    int suggestedType = kTypeUnknown;
    int codecPolicy = 0;                // 0 device decoder first, 1 software only
    PcmReadCallback pcmRead = nullptr;
    PcmSetPositionCallback pcmSetPosition = nullptr;
    FileOpenCallback fileOpen = nullptr;
    FileCloseCallback fileClose = nullptr;
    FileReadCallback fileRead = nullptr;
    FileSeekCallback fileSeek = nullptr;
    void* userData = nullptr;
};

// The session request of the device's audio session; this machine records it only.
struct SessionRequest {
    int category = 1;
    bool forceSpeakerOutput = false;
    bool mixWithOthers = true;
};

// Environment reverb settings; 20 fields of 32 bits in this order.
struct ReverbSettings {
    int instance;
    int environment;
    float environmentDiffusion;
    int room;
    int roomHighFrequency;
    int roomLowFrequency;
    float decayTime;
    float decayHighFrequencyRatio;
    float decayLowFrequencyRatio;
    int reflections;
    float reflectionsDelay;
    int reverb;
    float reverbDelay;
    float modulationTime;
    float modulationDepth;
    float highFrequencyReference;
    float lowFrequencyReference;
    float diffusion;
    float density;
    uint32_t flags;
};
static_assert(sizeof(ReverbSettings) == 80, "reverb settings are twenty 32-bit fields");

// How much of a voice reaches the environment reverb (millibels).
struct VoiceReverbSend {
    int direct = 0;
    int room = 0;
    uint32_t flags = 0;
    Effect* connectionPoint = nullptr;
};

// A script-defined effect: only what is set is used.
struct EffectDescription {
    const char* name = nullptr;
    EffectReadCallback read = nullptr;
    void* userData = nullptr;
};

struct Vector {
    float x = 0, y = 0, z = 0;
};

// Text for a result code; codes above the last one give "Unknown error.".
const char* ResultText(int code);

}  // namespace AudioKit
