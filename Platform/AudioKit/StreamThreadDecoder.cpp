// A stream's decoder whose reads, seeks and closing run on the kit's stream thread.
#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/StreamWorker.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

// Wraps another decoder and passes its calls to the worker, which waits for each job to finish;
// that is why the jobs may capture the caller's locals by reference. The worker is only referenced
// and must outlive this object.
class StreamThreadDecoder final : public Decoder {
public:
    // Copies the description of the sound, so it can be read here without a job.
    StreamThreadDecoder(StreamWorker& worker, std::unique_ptr<Decoder> inner) : m_Worker(worker), m_Inner(std::move(inner)) {
        type = m_Inner->type;
        format = m_Inner->format;
        channels = m_Inner->channels;
        frequency = m_Inner->frequency;
        frames = m_Inner->frames;
    }
    ~StreamThreadDecoder() override {
        // The inner decoder is destroyed inside the job, before the members go.
        auto close = [this] { m_Inner.reset(); return kOk; };
        m_Worker.Run(close);
    }

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        auto read = [&] { return m_Inner->Read(out, count, got); };
        return m_Worker.Run(read);
    }
    Result Seek(uint64_t frame) override {
        auto seek = [&] { return m_Inner->Seek(frame); };
        return m_Worker.Run(seek);
    }

private:
    StreamWorker& m_Worker;
    std::unique_ptr<Decoder> m_Inner;
};

}}  // namespace ::ORVEX_FILE_ID

std::unique_ptr<Decoder> OnStreamThread(StreamWorker& worker, std::unique_ptr<Decoder> decoder) {
    return std::make_unique<ORVEX_FILE_ID::StreamThreadDecoder>(worker, std::move(decoder));
}

}  // namespace AudioKit
