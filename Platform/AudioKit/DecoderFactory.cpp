/*
 * Picks a decoder for a byte source: the suggested type is tried first, then the type read from
 * the first four bytes. Both attempts go through OpenAs, which rewinds the source and passes it by
 * reference, so a failed opener may leave it for the second try.
 */
#include "Platform/AudioKit/ByteSource.h"
#include "Platform/AudioKit/Decoder.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

bool IsTracker(int type) {
    return type == kTypeImpulseTracker || type == kTypeModule || type == kTypeScreamTracker || type == kTypeExtendedModule;
}

Result OpenAs(int type, std::unique_ptr<ByteSource>& source, const ClipInfo& info, std::unique_ptr<Decoder>& out) {
    if (source->Seek(0) != kOk) return kErrCouldNotSeek;
    switch (type) {
        case kTypeWave: return OpenWaveDecoder(source, out);
        case kTypeOggVorbis: return OpenVorbisDecoder(source, out);
        case kTypeMpeg: return OpenMpegDecoder(source, out);
        case kTypeRaw: return OpenRawDecoder(source, info, out);
        default: return IsTracker(type) ? OpenTrackerDecoder(source, type, out) : kErrFormat;
    }
}

// The type the first bytes announce; trackers have no reliable magic and come last.
int Sniff(ByteSource& source) {
    uint8_t head[4] = {};
    const bool read = ReadExact(source, head, sizeof head);
    source.Seek(0);
    if (!read) return kTypeUnknown;
    if (head[0] == 'R' && head[1] == 'I' && head[2] == 'F' && head[3] == 'F') return kTypeWave;
    if (head[0] == 'O' && head[1] == 'g' && head[2] == 'g' && head[3] == 'S') return kTypeOggVorbis;
    // An MPEG frame starts with eleven set bits: 0xFF 0xFB matches, since 0xFB & 0xE0 is 0xE0.
    if ((head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0)) return kTypeMpeg;
    return kTypeModule;
}

}}  // namespace ::ORVEX_FILE_ID

Result OpenDecoder(std::unique_ptr<ByteSource> source, const ClipInfo& info, std::unique_ptr<Decoder>& out) {
    using namespace ORVEX_FILE_ID;
    // This machine has no device decoder: such a request fails as the format error, and the
    // caller asks again for the software decoder.
    if (info.suggestedType == kTypeAudioQueue) return kErrFormat;
    Result result = kErrFormat;
    if (info.suggestedType != kTypeUnknown) {
        result = OpenAs(info.suggestedType, source, info, out);
        // An opener that failed after taking the source leaves the pointer null, so nothing
        // remains to sniff.
        if (result == kOk || !source) return result;
    }
    // A source that cannot seek is only worth sniffing while it still stands at its first byte.
    if (!source->CanSeek() && source->Tell() != 0) return result;
    const int sniffed = Sniff(*source);
    if (sniffed == info.suggestedType) return result;
    const Result second = OpenAs(sniffed, source, info, out);
    // When both attempts fail, the suggested type's error wins unless it was the plain format
    // error; a read failure there is not hidden by the second result.
    return second == kOk || result == kErrFormat ? second : result;
}

}  // namespace AudioKit
