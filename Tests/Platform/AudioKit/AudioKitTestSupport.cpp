/*
 * Builds test signals, packs them in memory as WAV, Ogg Vorbis, MP3 or a four-channel module, and
 * plays them through a mixer whose output is a wave file. RenderRig sets the mixer up, makes clips
 * of such bytes, starts voices and moves on by counted updates. Finish closes the mixer and reads
 * the file back as left and right samples, which Rms and Energy reduce to numbers, so it comes
 * after the last tick. Most checks are non-fatal expectations: a failure is recorded and the code
 * carries on.
 */
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

#include <gtest/gtest.h>
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Mixer.h"

namespace AudioKitTest {
namespace { namespace ORVEX_FILE_ID {

// Appends the lowest byte first, as RIFF stores numbers: 44100 (0xAC44) in 4 bytes becomes 44 AC
// 00 00 in hex. A negative sample cast to unsigned keeps its two's complement low bytes, so -2 in
// 2 bytes is FE FF.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The terminating zero is left out, since chunk names in the file are exactly four characters.
void PutText(std::vector<uint8_t>& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }

int32_t Quantize(float v, double scale, double top) { return static_cast<int32_t>(std::clamp(std::lround(v * scale), -static_cast<long>(top) - 1, static_cast<long>(top))); }

}}  // namespace ::ORVEX_FILE_ID

// Samples are interleaved and every channel of a frame gets the same value. The wave starts at
// phase 0: 441 Hz at a rate of 44100 repeats every 100 frames.
std::vector<float> Sine(float frequency, float amplitude, int frames, int channels, int rate) {
    std::vector<float> out(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * i / rate));
        for (int c = 0; c < channels; ++c) out[static_cast<size_t>(i) * channels + c] = v;
    }
    return out;
}

std::vector<float> Noise(float amplitude, int frames, int channels, uint32_t seed) {
    std::vector<float> out(static_cast<size_t>(frames) * channels);
    uint32_t state = seed;
    for (float& v : out) {
        // Unsigned overflow wraps, which is the generator's modulus of 2^32. The same seed
        // therefore gives the same samples on every run.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2,
        // so the result lies from -amplitude up to just under +amplitude. Each channel draws its
        // own value, unlike in Sine.
        v = amplitude * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return out;
}

std::vector<uint8_t> MakeWave(const std::vector<float>& samples, int channels, int rate, int format) {
    using namespace ORVEX_FILE_ID;
    // Any format not named here is written as 4-byte float, matching the default case below.
    const int bytes = format == AudioKit::kFormatPcm8 ? 1 : format == AudioKit::kFormatPcm16 ? 2 : format == AudioKit::kFormatPcm24 ? 3 : 4;
    std::vector<uint8_t> data;
    for (float v : samples) {
        switch (format) {
            // 8-bit WAV samples are unsigned with silence at 128, so -1.0 is stored as 0 and 1.0
            // as 255.
            case AudioKit::kFormatPcm8: data.push_back(static_cast<uint8_t>(Quantize(v, 128, 127) + 128)); break;
            case AudioKit::kFormatPcm16: Put(data, static_cast<uint32_t>(Quantize(v, 32768, 32767)), 2); break;
            case AudioKit::kFormatPcm24: Put(data, static_cast<uint32_t>(Quantize(v, 8388608, 8388607)), 3); break;
            case AudioKit::kFormatPcm32: Put(data, static_cast<uint32_t>(Quantize(v, 2147483648.0, 2147483647.0)), 4); break;
            // Copies the float's bits without rounding or clamping, so values beyond 1 survive.
            default: { uint32_t u; std::memcpy(&u, &v, 4); Put(data, u, 4); }
        }
    }
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // The RIFF size counts what follows its own field: the 44-byte header less 8, plus the data.
    // 100 stereo frames of 16 bits are 400 data bytes, so 436 is written.
    Put(out, static_cast<uint32_t>(36 + data.size()), 4);
    PutText(out, "WAVEfmt ");
    Put(out, 16, 4);
    // Tag 3 is IEEE float and 1 is integer PCM; the sample width follows in its own field.
    Put(out, format == AudioKit::kFormatFloat ? 3 : 1, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    Put(out, static_cast<uint32_t>(rate * channels * bytes), 4);
    Put(out, static_cast<uint32_t>(channels * bytes), 2);
    Put(out, static_cast<uint32_t>(bytes * 8), 2);
    PutText(out, "data");
    Put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Feeds the samples to libvorbis in chunks and moves what comes out through three stages: blocks,
// packets, then Ogg pages, whose bytes are appended to the result.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& mono, int rate) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, commentPacket, codePacket;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    // The three headers go in by this order and are flushed before any audio, because Vorbis in
    // Ogg requires the first audio packet to start on a fresh page.
    ogg_stream_packetin(&stream, &codePacket);
    ogg_page page;
    // A page points into the stream's own buffers, which later calls on the stream may reuse, so
    // its bytes are copied at once.
    auto emit = [&] { out.insert(out.end(), page.header, page.header + page.header_len); out.insert(out.end(), page.body, page.body + page.body_len); };
    while (ogg_stream_flush(&stream, &page)) emit();
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        const size_t count = std::min<size_t>(4096, mono.size() - done);
        if (count == 0) {
            // Writing 0 samples tells the encoder that the input has ended, so that it marks the
            // last packet. 9000 samples go in as 4096, 4096, 808 and then 0.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(mono.data() + done, count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // One chunk may complete no block or several, so each stage is drained before more input
        // is given.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    emit();
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Reached when the input has ended but no page marked as last came out above. What the
        // stream still holds is flushed, and the loop is made to end.
        if (count == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page)) emit();
            finished = true;
        }
    }
    // The info is cleared last because the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> EncodeMp3(const std::vector<float>& mono, int rate) {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    // The output rate equals the input rate, which keeps LAME from choosing another and
    // resampling.
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_bWriteVbrTag(lame, 1);   // the tag carries the exact length for gapless decoding
    lame_set_quality(lame, 7);
    EXPECT_GE(lame_init_params(lame), 0);
    // LAME's worst case for one encode call is 1.25 times the samples plus 7200 bytes; the rest is
    // extra room for the flush. 44100 samples reserve 55125 + 7200 + 4608 = 66933 bytes.
    std::vector<uint8_t> out(mono.size() * 5 / 4 + 7200 + 1152 * 4);
    const int written = lame_encode_buffer_ieee_float(lame, mono.data(), mono.data(), static_cast<int>(mono.size()), out.data(), static_cast<int>(out.size()));
    EXPECT_GE(written, 0);
    const int flushed = lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    EXPECT_GE(flushed, 0);
    out.resize(static_cast<size_t>(written + flushed));
    std::vector<uint8_t> tag(8192);
    // LAME reserves the first frame for the tag, whose totals are known only after the flush. The
    // finished tag is written over that frame, and has to be fetched before the encoder is closed;
    // a size of 0 leaves the bytes as they are.
    const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) std::copy_n(tag.data(), tagSize, out.begin());
    lame_close(lame);
    return out;
}

// Lays out a module of 1084 header bytes (20 title, 31 * 30 samples, 2, 128 orders, 4 mark), one
// pattern of 1024 and 64 of sample data: 2172 bytes in all.
std::vector<uint8_t> MakeModule() {
    using namespace ORVEX_FILE_ID;
    constexpr int kSampleBytes = 64;
    std::vector<uint8_t> out(20, 0);
    std::memcpy(out.data(), "orvex test", 10);
    for (int s = 0; s < 31; ++s) {
        std::vector<uint8_t> header(30, 0);
        if (s == 0) {
            header[22] = 0; header[23] = kSampleBytes / 2;   // length in words, big-endian
            header[25] = 64;                                // volume
            header[26] = 0; header[27] = 0;                 // loop start
            header[28] = 0; header[29] = kSampleBytes / 2;  // loop length: the whole sample repeats
        } else {
            // An unused sample has a loop length of one word, the format's usual way to say that
            // it does not loop.
            header[29] = 1;
        }
        out.insert(out.end(), header.begin(), header.end());
    }
    out.push_back(1);     // song length
    out.push_back(127);
    // Every position names pattern 0, so a single pattern is all the file has to hold.
    std::vector<uint8_t> order(128, 0);
    out.insert(out.end(), order.begin(), order.end());
    PutText(out, "M.K.");
    std::vector<uint8_t> pattern(64 * 4 * 4, 0);
    // Row 0, channel 0: sample 1 at period 428 (C-2).
    pattern[0] = 0x01;
    // Period 428 is 0x1AC: its top digit sits in the low half of the byte before, the rest here.
    // The sample number is split too, its low digit in the high half of the next byte.
    pattern[1] = 0xAC;
    pattern[2] = 0x10;
    out.insert(out.end(), pattern.begin(), pattern.end());
    // One cycle of a square wave in signed bytes, with -100 stored as 156. At period 428 an Amiga
    // (PAL) plays about 8287 bytes a second, so the 64-byte loop sounds at about 129 Hz.
    for (int i = 0; i < kSampleBytes; ++i) out.push_back(static_cast<uint8_t>(i < kSampleBytes / 2 ? 100 : -100));
    return out;
}

// Takes vector indices from begin up to but not including end, which must not pass the size. An
// empty range gives 0 rather than a division by zero. A sine of amplitude 0.5 over whole cycles
// gives about 0.354.
double Rms(const std::vector<float>& samples, size_t begin, size_t end) {
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

// A sum, not a mean: it grows with the length, so compare only signals of equal length.
double Energy(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += static_cast<double>(v) * v;
    return sum;
}

Channels ReadFloatWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Channels out;
    // Shorter than the 44-byte header, the fixed offsets below would read past the end.
    if (bytes.size() < 44) { ADD_FAILURE() << "no WAV written at " << path; return out; }
    const int channels = bytes[22];
    uint32_t dataBytes;
    std::memcpy(&dataBytes, bytes.data() + 40, 4);
    EXPECT_EQ(dataBytes, bytes.size() - 44);
    // Counted from the file's length, not from the size in its header: 844 bytes in stereo are 800
    // / 8 = 100 frames.
    const size_t frames = (bytes.size() - 44) / (4 * channels);
    for (size_t i = 0; i < frames; ++i) {
        float l, r;
        std::memcpy(&l, bytes.data() + 44 + i * 4 * channels, 4);
        // The right side is the frame's last channel: 4 bytes in for stereo, 0 for mono, where
        // both sides come out equal.
        std::memcpy(&r, bytes.data() + 44 + i * 4 * channels + (channels - 1) * 4, 4);
        out.left.push_back(l);
        out.right.push_back(r);
    }
    return out;
}

RenderRig::RenderRig() {
    using namespace AudioKit;
    EXPECT_EQ(Mixer::Create(m_Mixer), kOk);
    EXPECT_EQ(m_Mixer->SetOutput(kOutputWaveFile), kOk);
    EXPECT_EQ(m_Mixer->SetOutputFile(WavePath().c_str()), kOk);
    EXPECT_EQ(m_Mixer->SetLockStep(true), kOk);
    // Init comes last, once the output kind, the file and lock step have been set.
    EXPECT_EQ(m_Mixer->Init(32, 0, nullptr), kOk);
}

RenderRig::~RenderRig() {
    if (m_Mixer) m_Mixer->Release();
}

AudioKit::Clip* RenderRig::ClipFromMemory(const std::vector<uint8_t>& bytes, uint32_t mode) {
    AudioKit::ClipInfo info;
    // The bytes are passed as a bare pointer with no terminator, so their count has to travel in
    // the info.
    info.length = static_cast<unsigned int>(bytes.size());
    AudioKit::Clip* clip = nullptr;
    EXPECT_EQ(m_Mixer->CreateClip(reinterpret_cast<const char*>(bytes.data()), mode, &info, clip), AudioKit::kOk);
    return clip;
}

AudioKit::Voice RenderRig::PlayClip(AudioKit::Clip* clip) {
    AudioKit::Voice voice;
    EXPECT_EQ(m_Mixer->Play(clip, false, voice), AudioKit::kOk);
    return voice;
}

void RenderRig::Ticks(int count) {
    for (int i = 0; i < count; ++i) EXPECT_EQ(m_Mixer->Update(), AudioKit::kOk);
}

Channels RenderRig::Finish() {
    // Closed before reading, since ReadFloatWave expects the data size in the header to match the
    // finished file.
    EXPECT_EQ(m_Mixer->Close(), AudioKit::kOk);
    return ReadFloatWave(WavePath());
}

}  // namespace AudioKitTest
