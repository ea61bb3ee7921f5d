/*
 * Synthesises short mono sounds and turns them into audio clips for the data builder. Samples come
 * from Tone or from a caller, an encoder packs them as WAV, Ogg Vorbis or MP3, and the tracker
 * module is written out byte by byte without any samples going in. An encoder that fails hands
 * back no bytes, which the clip-making code takes as its sign to log and stop. AddSampleAudioClips
 * also gathers the bytes of streamed clips in one buffer and writes them to the resource file
 * last, once every clip has its path ID.
 */
#include "Tools/DataBuilder/SampleAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kRate = kSampleAudioRate;

// Appends the lowest `bytes` bytes of the value, least significant first, as WAV fields need:
// 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}
// Leaves out the terminating zero, since the tags written with it have fixed lengths.
void PutText(std::vector<uint8_t>& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }

// A tone that fades out, so that every sound starts and ends quietly.
std::vector<float> Tone(float frequency, float seconds) {
    // The fraction of a frame is dropped: 0.5 s gives 22050 frames. Zero seconds gives an empty
    // vector, and the loop that divides by `frames` is then not entered.
    const int frames = int(seconds * kRate);
    std::vector<float> samples(static_cast<size_t>(frames));
    // The level falls in a straight line from 0.4 towards 0, so halfway through 22050 frames it is
    // 0.2.
    for (int i = 0; i < frames; ++i)
        samples[size_t(i)] = 0.4f * (1.0f - float(i) / float(frames)) * std::sin(6.2831853f * frequency * float(i) / kRate);
    return samples;
}

// Writes a 44-byte header and then two bytes per sample. No samples still give the 44 bytes, so
// this encoder's result is not empty.
std::vector<uint8_t> Wave16(const std::vector<float>& mono) {
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. For 8820 samples
    // that is 36 + 17640 = 17676.
    Put(out, uint32_t(36 + mono.size() * 2), 4);
    PutText(out, "WAVEfmt ");
    Put(out, 16, 4);
    // Format tag 1 is plain PCM; the next field is the channel count.
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, kRate, 4);
    // Bytes per second, 88200, then bytes per frame, then bits per sample. The three must agree,
    // so a change to the sample width or channel count touches them all, and the sizes too.
    Put(out, kRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    PutText(out, "data");
    Put(out, uint32_t(mono.size() * 2), 4);
    // Clamping comes before scaling, so a loud sample flattens instead of wrapping round. A
    // negative value keeps its two's complement bits through the casts: -1.0 becomes -32767,
    // stored as 01 80.
    for (float v : mono) Put(out, uint32_t(int32_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))), 2);
    return out;
}

std::vector<uint8_t> Ogg(const std::vector<float>& mono) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // Variable bit rate at quality 0.4. When the encoder refuses the settings, only `info` has
    // been set up, so only it is cleared.
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, commentPacket, codePacket;
    // A Vorbis stream must open with these three packets in this order: identification, comment,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codePacket);
    ogg_page page;
    // The page's pointers lead into memory the stream owns, so the bytes are copied out before the
    // next call on the stream. The flush below forces the headers out even if they don't fill a
    // page, so that audio starts on a new one.
    auto emit = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    while (ogg_stream_flush(&stream, &page)) emit();
    size_t done = 0;
    bool finished = false;
    while (!finished) {
        // One second, 44100 samples, goes in as ten blocks of 4096 and one of 3140; the pass after
        // that finds a count of 0 and ends the stream.
        const size_t count = std::min<size_t>(4096, mono.size() - done);
        if (count == 0) {
            // Zero samples tell the encoder that the input is over, so it releases what it still
            // holds and marks the last packet as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            std::copy_n(mono.data() + done, count, buffer[0]);
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        }
        // Drains everything that is ready: blocks become packets, and packets become pages. A
        // round may yield nothing, as the encoder waits for later samples before it can finish a
        // block.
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
        // Ends the loop after the end-of-input pass even if no page carried the end mark.
        if (count == 0) finished = true;
    }
    // Torn down in reverse order of set-up; `info` goes last because the encoder state refers to
    // it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> Mp3(std::vector<float> mono) {
    lame_global_flags* lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 7);
    std::vector<uint8_t> out;
    if (lame_init_params(lame) >= 0) {
        // LAME's worst case for one encode call is 1.25 bytes per sample plus 7200; the rest is
        // extra room for the flush. 22050 samples give 27562 + 7200 + 4608 = 39370 bytes.
        out.resize(mono.size() * 5 / 4 + 7200 + 1152 * 4);
        const int written = lame_encode_buffer_ieee_float(lame, mono.data(), mono.data(), int(mono.size()), out.data(),
                                                          int(out.size()));
        // The flush appends the last frames right behind the encoded ones. It is skipped after an
        // error, when `written` is negative and can't serve as an offset.
        const int flushed = written >= 0 ? lame_encode_flush(lame, out.data() + written, int(out.size()) - written) : -1;
        // Cut to the bytes really written, or to none on an error.
        out.resize(written >= 0 && flushed >= 0 ? size_t(written + flushed) : 0);
    }
    lame_close(lame);
    return out;
}

// A four-channel module: one square-wave sample and one pattern with a note on each beat.
std::vector<uint8_t> Module() {
    // The layout is fixed by position: 20 bytes of title, 31 headers of 30, 2 + 128 bytes of song
    // order and a 4-byte tag make 1084, then come 1024 bytes of pattern and 64 of sample, 2172 in
    // all.
    constexpr int kSampleBytes = 64;
    std::vector<uint8_t> out(20, 0);
    std::memcpy(out.data(), "orvex tune", 10);
    for (int s = 0; s < 31; ++s) {
        std::vector<uint8_t> header(30, 0);
        if (s == 0) {
            header[23] = kSampleBytes / 2;   // length in words, big-endian
            header[25] = 48;                 // volume
            header[29] = kSampleBytes / 2;   // the whole sample loops
        } else {
            // An unused sample slot has a loop length of one word, the format's usual way to say
            // that it doesn't loop.
            header[29] = 1;
        }
        out.insert(out.end(), header.begin(), header.end());
    }
    out.push_back(1);     // song length
    out.push_back(127);
    // The order table has 128 entries whatever the song length; all zero, they name pattern 0.
    out.insert(out.end(), 128, 0);
    PutText(out, "M.K.");
    // 64 rows of four channels with four bytes each, so a row takes 16 bytes and row 8 starts at
    // byte 128. Notes go in the first channel only.
    std::vector<uint8_t> pattern(64 * 4 * 4, 0);
    for (int row = 0; row < 64; row += 8) {
        uint8_t* note = &pattern[size_t(row) * 16];
        // The period 0x1AC spans the low half of byte 0 and all of byte 1; the top half of byte 2
        // holds the low digit of the sample number.
        note[0] = 0x01;   // sample 1 at period 428
        note[1] = 0xAC;
        note[2] = 0x10;
    }
    out.insert(out.end(), pattern.begin(), pattern.end());
    // Samples are signed 8-bit: 32 bytes of 100, then 32 of -100, stored as 156.
    for (int i = 0; i < kSampleBytes; ++i) out.push_back(uint8_t(i < kSampleBytes / 2 ? 100 : -100));
    return out;
}

struct SoundToWrite {
    const char* name;
    int type;
    int loadMode;
    std::vector<uint8_t> bytes;
};

}}  // namespace ::ORVEX_FILE_ID

AudioClip* MakeToneClip(BuildObjects& objects, const char* name, float frequency, float seconds) {
    return MakeWaveClip(objects, name, ORVEX_FILE_ID::Tone(frequency, seconds));
}

namespace { namespace ORVEX_FILE_ID {

// Empty bytes mean a failed encoding, checked first so that no clip object is made for it.
AudioClip* MakeClip(BuildObjects& objects, const char* name, int type, int loadMode, std::vector<uint8_t> bytes) {
    AudioClip* clip = bytes.empty() ? nullptr : objects.Make<AudioClip>(kClassAudioClip);
    if (clip == nullptr) {
        ErrorString(FormatString("Could not make the sound '%s'", name));
        return nullptr;
    }
    clip->SetName(name);
    clip->SetAudioData(type, 0, loadMode, false, std::move(bytes));
    return clip;
}

}}  // namespace ::ORVEX_FILE_ID

AudioClip* MakeWaveClip(BuildObjects& objects, const char* name, const std::vector<float>& mono) {
    using namespace ORVEX_FILE_ID;
    return MakeClip(objects, name, AudioKit::kTypeWave, AudioClip::kDecompressOnLoad, Wave16(mono));
}

AudioClip* MakeOggClip(BuildObjects& objects, const char* name, const std::vector<float>& mono) {
    using namespace ORVEX_FILE_ID;
    return MakeClip(objects, name, AudioKit::kTypeOggVorbis, AudioClip::kCompressedInMemory, Ogg(mono));
}

bool AddSampleAudioClips(BuildObjects& objects, BuildObjectTable& table, const std::string& folder,
                         const std::string& file, int firstPathID, std::vector<Object*>& assets) {
    using namespace ORVEX_FILE_ID;
    // Path IDs follow this order: SampleBeep gets `firstPathID` and SampleMusic the fourth after
    // it. Moving an entry renumbers the clips.
    SoundToWrite sounds[] = {
        {"SampleBeep", AudioKit::kTypeWave, AudioClip::kDecompressOnLoad, Wave16(Tone(880, 0.2f))},
        {"SampleLoop", AudioKit::kTypeOggVorbis, AudioClip::kCompressedInMemory, Ogg(Tone(220, 1.0f))},
        {"SampleShot", AudioKit::kTypeMpeg, AudioClip::kCompressedInMemory, Mp3(Tone(440, 0.5f))},
        {"SampleTune", AudioKit::kTypeModule, AudioClip::kCompressedInMemory, Module()},
        {"SampleMusic", AudioKit::kTypeOggVorbis, AudioClip::kStreamFromResource, Ogg(Tone(330, 2.0f))},
    };
    std::vector<uint8_t> streamed;
    int pathID = firstPathID;
    for (SoundToWrite& sound : sounds) {
        AudioClip* clip = sound.bytes.empty() ? nullptr : objects.Make<AudioClip>(kClassAudioClip);
        if (clip == nullptr) {
            ErrorString(FormatString("Could not make the sound '%s'", sound.name));
            return false;
        }
        clip->SetName(sound.name);
        const uint32_t size = uint32_t(sound.bytes.size());
        if (sound.loadMode == AudioClip::kStreamFromResource) {
            // Streamed data starts 16-byte aligned in the resource file.
            streamed.resize((streamed.size() + 15) / 16 * 16);
            // Read after the padding, so it is the clip's position in the file written below. With
            // 100 bytes already there, the padding would give 112; the first streamed clip starts
            // at 0.
            const uint32_t offset = uint32_t(streamed.size());
            streamed.insert(streamed.end(), sound.bytes.begin(), sound.bytes.end());
            // The clip holds no data of its own, just the size and offset of its bytes in the
            // resource file.
            clip->SetAudioData(sound.type, 0, sound.loadMode, false, {});
            clip->SetStreamedResource(size, offset);
        } else {
            clip->SetAudioData(sound.type, 0, sound.loadMode, false, std::move(sound.bytes));
        }
        if (!table.Assign(*clip, file, pathID++)) return false;
        assets.push_back(clip);
    }
    const std::string path = PathJoin(folder, file + "." + kResourceImageSuffixes[kResourceImageStreamed]);
    if (WriteBytesToFile(streamed.data(), streamed.size(), path)) return true;
    ErrorString(FormatString("Could not write '%s'", path.c_str()));
    return false;
}
