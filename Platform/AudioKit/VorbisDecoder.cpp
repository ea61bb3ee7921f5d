/*
 * Decodes Ogg Vorbis to interleaved 16-bit PCM through vorbisfile, which pulls its bytes from a
 * ByteSource by way of three C callbacks. Opening borrows the source, and ownership moves to the
 * decoder only once the stream has been accepted, so a refused stream leaves it with the caller.
 * Seekable sources get a frame count and exact seeks; others have a count of 0 and can only
 * restart from the beginning.
 */
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxChannels = 8;

// Works like fread and answers whole items. A size of 0 returns before the division, and
// exceptions stop here because they must not unwind through the C library.
size_t ReadBytes(void* ptr, size_t size, size_t count, void* source) noexcept {
    try {
        uint64_t got = 0;
        if (size == 0 || static_cast<ByteSource*>(source)->Read(ptr, static_cast<uint64_t>(size) * count, got) != kOk) return 0;
        return static_cast<size_t>(got / size);
    } catch (...) {
        return 0;
    }
}

int SeekBytes(void* opaque, ogg_int64_t offset, int whence) noexcept {
    try {
        ByteSource* source = static_cast<ByteSource*>(opaque);
        int64_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<int64_t>(source->Tell());
        else if (whence == SEEK_END) base = static_cast<int64_t>(source->Size());
        // For SEEK_END with a size of 1000 and an offset of -58, the target is 942. SEEK_SET keeps
        // a base of 0.
        const int64_t target = base + offset;
        if (target < 0) return -1;
        return source->Seek(static_cast<uint64_t>(target)) == kOk ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

long TellBytes(void* source) noexcept {
    try {
        return static_cast<long>(static_cast<ByteSource*>(source)->Tell());
    } catch (...) {
        return -1;
    }
}

class VorbisDecoder final : public Decoder {
public:
    explicit VorbisDecoder(ByteSource* source) : m_Source(source) {}
    ~VorbisDecoder() override {
        // Runs before the members are destroyed, while the owned source still exists.
        if (m_Open) ov_clear(&m_File);
    }

    Result Open() {
        // A null seek callback makes vorbisfile treat the stream as unseekable. The null close
        // callback leaves the source's lifetime to this class and its caller.
        ov_callbacks callbacks{ReadBytes, m_Source->CanSeek() ? SeekBytes : nullptr, nullptr, TellBytes};
        if (ov_open_callbacks(m_Source, &m_File, nullptr, 0, callbacks) != 0) return kErrFormat;
        // Set before the format checks, so that the destructor clears the file if one of them
        // fails.
        m_Open = true;
        const vorbis_info* info = ov_info(&m_File, -1);
        if (!info || info->channels < 1 || info->channels > kMaxChannels || info->rate < 1 || info->rate > 384000) return kErrFormat;
        type = kTypeOggVorbis;
        format = kFormatPcm16;
        channels = info->channels;
        frequency = static_cast<int>(info->rate);
        const ogg_int64_t total = ov_seekable(&m_File) ? ov_pcm_total(&m_File, -1) : 0;
        frames = total > 0 ? static_cast<uint64_t>(total) : 0;
        return kOk;
    }

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        got = 0;
        char* bytes = static_cast<char*>(out);
        const int frameBytes = channels * 2;
        // ov_read may return fewer frames than asked for, so it is called until the request is
        // full. If 1024 stereo frames are wanted and 2304 bytes arrive, got is 576 and 448 remain.
        while (got < count) {
            int section = 0;
            const uint64_t want = static_cast<uint64_t>(count - got) * frameBytes;
            // The cap of 1 << 20 bytes keeps the request within int. The trailing arguments ask
            // for little-endian, 2-byte, signed samples.
            const long read = ov_read(&m_File, bytes + static_cast<size_t>(got) * frameBytes,
                                      static_cast<int>(std::min<uint64_t>(want, 1 << 20)), 0, 2, 1, &section);
            // A hole is a gap in the data, after which decoding can go on; other negative results
            // end the read.
            if (read == OV_HOLE) continue;
            if (read < 0) return kErrFileBad;
            if (read == 0) break;
            const vorbis_info* info = ov_info(&m_File, section);
            if (!info || info->channels != channels) return kErrFormat;   // chained streams must agree
            got += static_cast<uint32_t>(read / frameBytes);
        }
        return kOk;
    }

    Result Seek(uint64_t frame) override {
        // Without seeking, only frame 0 can be reached, by rewinding the source and parsing the
        // headers anew.
        if (!ov_seekable(&m_File)) return frame == 0 && m_Source->Seek(0) == kOk ? Reopen() : kErrCouldNotSeek;
        return ov_pcm_seek(&m_File, static_cast<ogg_int64_t>(frame)) == 0 ? kOk : kErrCouldNotSeek;
    }

    void TakeSource(std::unique_ptr<ByteSource>& source) { m_Owned = std::move(source); }

private:
    Result Reopen() {
        ov_clear(&m_File);
        // Reset first, so that a failed Open does not lead to a second ov_clear in the destructor.
        m_Open = false;
        return Open();
    }

    // Borrowed while opening, owned once the data is accepted.
    ByteSource* m_Source;
    std::unique_ptr<ByteSource> m_Owned;
    OggVorbis_File m_File{};
    bool m_Open = false;
};

}}  // namespace ::ORVEX_FILE_ID

Result OpenVorbisDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out) {
    if (source->Seek(0) != kOk) return kErrCouldNotSeek;
    auto decoder = std::make_unique<ORVEX_FILE_ID::VorbisDecoder>(source.get());
    const Result result = decoder->Open();
    if (result != kOk) return result;
    // Moving the unique_ptr does not move the ByteSource itself, so the pointer held by vorbisfile
    // stays valid.
    decoder->TakeSource(source);
    out = std::move(decoder);
    return kOk;
}

}  // namespace AudioKit
