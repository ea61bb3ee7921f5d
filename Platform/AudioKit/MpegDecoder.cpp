#include <mpg123.h>

#include <cstdio>
#include <mutex>

#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

std::once_flag s_Init;

ssize_t ReadBytes(void* handle, void* buffer, size_t count) noexcept {
    try {
        uint64_t got = 0;
        if (static_cast<ByteSource*>(handle)->Read(buffer, count, got) != kOk) return -1;
        return static_cast<ssize_t>(got);
    } catch (...) {
        return -1;
    }
}

off_t SeekBytes(void* handle, off_t offset, int whence) noexcept {
    try {
        ByteSource* source = static_cast<ByteSource*>(handle);
        if (!source->CanSeek()) return -1;
        int64_t base = 0;
        if (whence == SEEK_CUR) base = static_cast<int64_t>(source->Tell());
        else if (whence == SEEK_END) base = static_cast<int64_t>(source->Size());
        const int64_t target = base + offset;
        if (target < 0 || source->Seek(static_cast<uint64_t>(target)) != kOk) return -1;
        return static_cast<off_t>(target);
    } catch (...) {
        return -1;
    }
}

// Only data that starts like MPEG audio is given to the decoder, which would otherwise hunt
// through any bytes for something that looks like a frame.
bool LooksLikeMpeg(ByteSource& source) {
    uint8_t head[4] = {};
    const bool read = ReadExact(source, head, sizeof head);
    source.Seek(0);
    if (!read) return false;
    if (head[0] == 'I' && head[1] == 'D' && head[2] == '3') return true;
    return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0 && (head[1] & 0x06) != 0;
}

class MpegDecoder final : public Decoder {
public:
    explicit MpegDecoder(ByteSource* source) : m_Source(source) {}
    ~MpegDecoder() override {
        if (m_Handle) mpg123_delete(m_Handle);
    }

    Result Open() {
        int error = MPG123_OK;
        m_Handle = mpg123_new(nullptr, &error);
        if (!m_Handle) return kErrMemory;
        mpg123_param(m_Handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        mpg123_param(m_Handle, MPG123_RESYNC_LIMIT, 2048, 0);
        mpg123_format_none(m_Handle);
        const long* rates = nullptr;
        size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (size_t i = 0; i < rateCount; ++i) mpg123_format(m_Handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        // Data whose end has not come yet cannot be read through the decoder's reader, which takes
        // a short read for the end and cannot seek: its bytes are fed to the decoder as they come,
        // and it asks for more where a frame is not whole yet rather than dropping it.
        m_Seekable = m_Source->CanSeek() && m_Source->Size() != 0 && m_Source->Seek(m_Source->Size()) == kOk;
        if (m_Source->Seek(0) != kOk) return kErrCouldNotSeek;
        if (m_Seekable) {
            if (mpg123_replace_reader_handle(m_Handle, ReadBytes, SeekBytes, nullptr) != MPG123_OK) return kErrInternal;
            if (mpg123_open_handle(m_Handle, m_Source) != MPG123_OK) return kErrFormat;
        } else {
            if (mpg123_open_feed(m_Handle) != MPG123_OK) return kErrInternal;
            if (m_Source->Size() != 0) mpg123_set_filesize(m_Handle, static_cast<off_t>(m_Source->Size()));
        }
        long rate = 0;
        int channelCount = 0;
        int encoding = 0;
        int found = mpg123_getformat(m_Handle, &rate, &channelCount, &encoding);
        while (found == MPG123_NEED_MORE && Feed()) found = mpg123_getformat(m_Handle, &rate, &channelCount, &encoding);
        if (found != MPG123_OK) return kErrFormat;
        if (rate < 1 || channelCount < 1 || channelCount > 2) return kErrFormat;
        mpg123_format_none(m_Handle);
        mpg123_format(m_Handle, rate, channelCount, MPG123_ENC_SIGNED_16);
        if (m_Seekable) mpg123_scan(m_Handle);
        const off_t length = mpg123_length(m_Handle);
        type = kTypeMpeg;
        format = kFormatPcm16;
        channels = channelCount;
        frequency = static_cast<int>(rate);
        frames = length > 0 ? static_cast<uint64_t>(length) : 0;
        return kOk;
    }

    Result Read(void* out, uint32_t count, uint32_t& got) override {
        got = 0;
        const size_t frameBytes = static_cast<size_t>(channels) * 2;
        unsigned char* bytes = static_cast<unsigned char*>(out);
        while (got < count) {
            size_t done = 0;
            const int result = mpg123_read(m_Handle, bytes + got * frameBytes, (count - got) * frameBytes, &done);
            got += static_cast<uint32_t>(done / frameBytes);
            if (result == MPG123_DONE) break;
            if (result == MPG123_NEW_FORMAT) continue;
            if (result == MPG123_NEED_MORE) {
                if (!Feed()) break;
                continue;
            }
            if (result != MPG123_OK) return done ? kOk : kErrFileBad;
            if (done == 0) break;
        }
        m_Frame += got;
        return got == 0 && m_Source->Starved() ? kErrNotReady : kOk;
    }

    Result Seek(uint64_t frame) override {
        // Fed data is sought by feeding again from where the decoder says the frame's bytes
        // begin; a seek to where it stands keeps what it has been fed.
        if (!m_Seekable && frame == m_Frame) return kOk;
        if (m_Seekable) {
            if (mpg123_seek(m_Handle, static_cast<off_t>(frame), SEEK_SET) < 0) return kErrCouldNotSeek;
        } else {
            off_t input = 0;
            if (mpg123_feedseek(m_Handle, static_cast<off_t>(frame), SEEK_SET, &input) < 0 || input < 0) return kErrCouldNotSeek;
            if (m_Source->Seek(static_cast<uint64_t>(input)) != kOk) return kErrCouldNotSeek;
        }
        m_Frame = frame;
        return kOk;
    }

    void TakeSource(std::unique_ptr<ByteSource>& source) { m_Owned = std::move(source); }

private:
    // Hands the decoder the next bytes come so far; false when none have.
    bool Feed() {
        unsigned char chunk[4096];
        uint64_t read = 0;
        if (m_Source->Read(chunk, sizeof chunk, read) != kOk || read == 0) return false;
        return mpg123_feed(m_Handle, chunk, static_cast<size_t>(read)) == MPG123_OK;
    }

    ByteSource* m_Source;
    std::unique_ptr<ByteSource> m_Owned;
    mpg123_handle* m_Handle = nullptr;
    bool m_Seekable = false;
    uint64_t m_Frame = 0;   // the next frame Read gives out
};

}}  // namespace ::ORVEX_FILE_ID

Result OpenMpegDecoder(std::unique_ptr<ByteSource>& source, std::unique_ptr<Decoder>& out) {
    using namespace ORVEX_FILE_ID;
    std::call_once(s_Init, [] { mpg123_init(); });
    if (source->Seek(0) != kOk || !LooksLikeMpeg(*source)) return kErrFormat;
    auto decoder = std::make_unique<MpegDecoder>(source.get());
    const Result result = decoder->Open();
    if (result != kOk) return result;
    decoder->TakeSource(source);
    out = std::move(decoder);
    return kOk;
}

}  // namespace AudioKit
