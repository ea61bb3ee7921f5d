// The sample's sounds: one clip of each way a clip loads (a WAV decoded at load, Ogg Vorbis and
// MP3 kept compressed in memory, a tracker module, and a clip streamed from the assets file's
// streamed-resource file).
#pragma once
#include <string>
#include <vector>

class BuildObjects;
class BuildObjectTable;
class Object;

// Places the clips in `file` from `firstPathID` on and writes the streamed clip's bytes to
// `folder`/`file`.resS; false (logged) on failure.
bool AddSampleAudioClips(BuildObjects& objects, BuildObjectTable& table, const std::string& folder,
                         const std::string& file, int firstPathID, std::vector<Object*>& assets);

class AudioClip;
// The rate of every generated sound.
constexpr int kSampleAudioRate = 44100;
// A clip of a 16-bit mono WAV tone that fades out over `seconds`, decoded at load; null when it
// cannot be made.
AudioClip* MakeToneClip(BuildObjects& objects, const char* name, float frequency, float seconds);
// A clip of mono samples at kSampleAudioRate: a 16-bit WAV decoded at load, or Ogg Vorbis kept
// compressed in memory; null, logged, when it cannot be made.
AudioClip* MakeWaveClip(BuildObjects& objects, const char* name, const std::vector<float>& mono);
AudioClip* MakeOggClip(BuildObjects& objects, const char* name, const std::vector<float>& mono);
