/*
 * Keeps one process-wide output choice and turns text into such a choice. Parsing alone changes
 * nothing globally; the result takes effect only once passed to SetAudioOutputSettings.
 */
#include "Runtime/Audio/AudioOutput.h"

namespace { namespace ORVEX_FILE_ID {

AudioOutputSettings s_Settings;

}}  // namespace ::ORVEX_FILE_ID

void SetAudioOutputSettings(const AudioOutputSettings& settings) { ORVEX_FILE_ID::s_Settings = settings; }
const AudioOutputSettings& GetAudioOutputSettings() { return ORVEX_FILE_ID::s_Settings; }

// Fills a local first, so failure leaves the caller's settings untouched, while success overwrites
// every field, resetting ticksPerFrame to null.
bool ParseAudioOutputSettings(const std::string& text, AudioOutputSettings& settings) {
    AudioOutputSettings parsed;
    if (text == "none") {
        parsed.type = AudioKit::kOutputNoSound;
    } else if (text == "sdl") {
        parsed.type = AudioKit::kOutputSdl;
        // A real device consumes sound at its own pace, not the virtual clock's.
        parsed.lockStep = false;
    } else if (text.rfind("wav:", 0) == 0 && text.size() > 4) {
        // The size test rejects a bare "wav:"; "wav:out.wav" yields the file "out.wav".
        parsed.type = AudioKit::kOutputWaveFile;
        parsed.file = text.substr(4);
    } else {
        return false;
    }
    settings = parsed;
    return true;
}
