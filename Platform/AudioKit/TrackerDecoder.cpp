/*
 * Reads a tracker module whole into memory, has libopenmpt parse it and renders it on demand as
 * interleaved stereo. The opener checks the byte size before allocating and the duration after
 * parsing, and then the decoder owns the module. The source is only read, never taken over, so it
 * stays with the caller on success too.
 */
#include <libopenmpt/libopenmpt.h>

#include <vector>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr int kRenderRate = 44100;
constexpr uint64_t kMaxModuleBytes = 64ull << 20;
constexpr double kMaxSeconds = 30.0 * 60.0;

// Tracker modules render in stereo 16-bit at the mixer's rate.
class TrackerDecoder final : public Decoder {
public:
    explicit TrackerDecoder(openmpt_module* module) : m_Module(module) {}
    ~TrackerDecoder() override { openmpt_module_destroy(m_Module); }

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        // The count is in stereo frames, not samples; got falls short of it, down to 0, when the
        // song ends.
        got = static_cast<uint32_t>(openmpt_module_read_interleaved_stereo(m_Module, kRenderRate, count, static_cast<int16_t*>(out)));
        return kOk;
    }
    Result Seek(uint64_t frame) override {
        // The library seeks by time, so frame 66150 becomes 66150 / 44100 = 1.5 seconds.
        openmpt_module_set_position_seconds(m_Module, static_cast<double>(frame) / kRenderRate);
        return kOk;
    }

private:
    openmpt_module* m_Module;
};

int TypeOf(const char* extension, int suggested) {
    const std::string text = extension ? extension : "";
    if (text == "it") return kTypeImpulseTracker;
    if (text == "s3m") return kTypeScreamTracker;
    if (text == "xm") return kTypeExtendedModule;
    if (text == "mod") return kTypeModule;
    // With no match the caller's suggestion wins, and plain module is the last resort.
    return suggested != kTypeUnknown ? suggested : kTypeModule;
}

}}  // namespace ::ORVEX_FILE_ID

Result OpenTrackerDecoder(std::unique_ptr<ByteSource>& source, int suggestedType, std::unique_ptr<Decoder>& out) {
    using namespace ORVEX_FILE_ID;
    if (source->Seek(0) != kOk) return kErrCouldNotSeek;
    const uint64_t size = source->Size();
    if (size == 0 || size > kMaxModuleBytes) return kErrFormat;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!ReadExact(*source, bytes.data(), size)) return kErrFileBad;
    int error = 0;
    openmpt_module* module = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr,
                                                                openmpt_error_func_ignore, nullptr, &error, nullptr, nullptr);
    if (!module) return kErrFormat;
    const double seconds = openmpt_module_get_duration_seconds(module);
    // Written as a negated comparison so that a NaN duration is refused too. No decoder owns the
    // module yet, so it must be destroyed by hand here.
    if (!(seconds > 0.0) || seconds > kMaxSeconds) {
        openmpt_module_destroy(module);
        return kErrFormat;
    }
    auto decoder = std::make_unique<TrackerDecoder>(module);
    const char* extension = openmpt_module_get_metadata(module, "type");
    decoder->type = TypeOf(extension, suggestedType);
    // The string belongs to the caller of the library; TypeOf has finished with it by now.
    openmpt_free_string(extension);
    decoder->format = kFormatPcm16;
    decoder->channels = 2;
    decoder->frequency = kRenderRate;
    decoder->frames = static_cast<uint64_t>(seconds * kRenderRate);
    out = std::move(decoder);
    return kOk;
}

}  // namespace AudioKit
