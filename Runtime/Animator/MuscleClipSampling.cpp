/*
 * Samples a clip's curves at a time from three stores: streamed keys with cubic coefficients,
 * dense frames at a fixed rate, and constants. Curve numbers and output values run in that order,
 * streamed first and constants last. Creating a ClipMemory validates the clip, and the samplers
 * rely on that, as they do not check indices themselves. The memory also holds the streamed
 * reader's position and the latest key of each curve, so sampling changes it, and it must be used
 * with the clip it was created for.
 */
#include "Runtime/Animator/MuscleClipSampling.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// A frame starts with its time and its key count.
constexpr uint32_t kFrameHeaderWords = 2;
// A key is a curve number followed by four coefficients.
constexpr uint32_t kKeyWords = 5;

// Copies the bits, as reading the word through a float pointer would break the aliasing rules.
float WordAsFloat(uint32_t word) {
    float value;
    std::memcpy(&value, &word, sizeof(value));
    return value;
}

// A cubic in the time since the key, the last coefficient being the value at the key itself.
// Coefficients 0, 0, 2, 1 with a key at time 1 give 2 at time 1.5.
float Cubic(const StreamedCacheEntry& entry, float time) {
    const float delta = time - entry.m_Time;
    return ((entry.m_Coefficients[0] * delta + entry.m_Coefficients[1]) * delta + entry.m_Coefficients[2]) * delta +
           entry.m_Coefficients[3];
}

// Walks the stream the way SeekStreamedClip will and returns the first error, or an empty string
// if there is none.
std::string ValidateStream(const StreamedClip& stream) {
    const std::vector<uint32_t>& words = stream.data;
    size_t position = 0;
    float lastTime = -std::numeric_limits<float>::infinity();
    while (position + kFrameHeaderWords <= words.size()) {
        const float time = WordAsFloat(words[position]);
        const uint32_t keys = words[position + 1];
        // Equal times pass; the negated test refuses NaN as well.
        if (!(time >= lastTime)) return "the key stream's frames are out of time order";
        lastTime = time;
        position += kFrameHeaderWords;
        // Multiplied in 64 bits, so a huge key count can't wrap round and pass.
        if (uint64_t(keys) * kKeyWords > words.size() - position) return "a frame of the key stream is cut short";
        // The reader uses this number as an index into the cache without a check of its own.
        for (uint32_t k = 0; k < keys; ++k, position += kKeyWords)
            if (words[position] >= stream.curveCount) return FormatString("a key names curve %u of %u", words[position], stream.curveCount);
    }
    if (position != words.size()) return "the key stream ends inside a frame";
    // The reader has no end test but a frame later than any sampled time.
    if (stream.curveCount != 0 && lastTime != std::numeric_limits<float>::infinity())
        return "the key stream has no closing frame";
    return {};
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

std::string ValidateClip(const Clip& clip) {
    std::string error = ORVEX_FILE_ID::ValidateStream(clip.m_StreamedClip);
    if (!error.empty()) return error;
    const DenseClip& dense = clip.m_DenseClip;
    if (dense.m_CurveCount != 0 && dense.m_FrameCount <= 0) return "the dense curves have no frame";
    // The sample array must hold exactly frames times curves, which lets the dense samplers index
    // it unchecked.
    if (dense.m_FrameCount < 0 || uint64_t(dense.m_FrameCount) * dense.m_CurveCount != dense.m_SampleArray.size())
        return "the dense frames do not fill the samples";
    return {};
}

// Returns null for a refused clip, before anything is allocated; the message goes to refusals if
// given, otherwise to the log. Curves that are neither streamed nor dense are constants: a total
// of 9 with 3 streamed and 2 dense leaves 4.
ClipMemory* CreateClipMemory(const Clip& clip, uint32_t totalCurveCount, memory::Allocator& allocator,
                             std::vector<std::string>* refusals) {
    const uint32_t streamed = clip.m_StreamedClip.curveCount, dense = clip.m_DenseClip.m_CurveCount;
    const uint64_t sampled = uint64_t(streamed) + dense;
    std::string error = ValidateClip(clip);
    // The first comparison guards the subtraction in the second, which would otherwise wrap below
    // zero.
    if (error.empty() && (totalCurveCount < sampled || totalCurveCount - sampled > clip.m_ConstantClip.data.size()))
        error = FormatString("the clip holds fewer than its %u curves", totalCurveCount);
    if (!error.empty()) {
        std::string line = FormatString("A muscle clip is refused: %s", error.c_str());
        if (refusals != nullptr)
            refusals->push_back(std::move(line));
        else
            ErrorString(line);
        return nullptr;
    }
    auto* record = memory::Construct<ClipMemory>(allocator);
    record->m_Cache = memory::ConstructArray<StreamedCacheEntry>(allocator, streamed);
    record->m_CachedCurveCount = streamed;
    // Earlier than any finite time, so the first seek reads forward instead of taking the cache as
    // up to date.
    record->m_CachedTime = -std::numeric_limits<float>::infinity();
    record->m_ConstantCount = totalCurveCount - uint32_t(sampled);
    return record;
}

void DestroyClipMemory(ClipMemory* record, memory::Allocator& allocator) {
    if (record == nullptr) return;
    // The cache goes first, as its pointer is stored in the record.
    memory::Free(allocator, record->m_Cache);
    memory::Free(allocator, record);
}

ClipOutput* CreateClipOutput(uint32_t curveCount, memory::Allocator& allocator) {
    auto* output = memory::Construct<ClipOutput>(allocator);
    // One float spare: leaf filling loads a position's three values as four.
    output->m_Values = memory::ConstructArray<float>(allocator, curveCount + 1);
    // The count leaves out the spare float.
    output->m_Count = curveCount;
    return output;
}

void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator) {
    if (output == nullptr) return;
    memory::Free(allocator, output->m_Values);
    memory::Free(allocator, output);
}

// Brings the cache to the given time by applying the frames passed since the last call, so playing
// forward reads each frame once. Going back in time starts over from the first frame.
void SeekStreamedClip(const StreamedClip& stream, ClipMemory& cache, float time) {
    using namespace ORVEX_FILE_ID;
    if (time == cache.m_CachedTime) return;
    if (time < cache.m_CachedTime) {
        cache.m_CachedTime = -std::numeric_limits<float>::infinity();
        cache.m_ReadPosition = 0;
    }
    const std::vector<uint32_t>& words = stream.data;
    uint32_t position = cache.m_ReadPosition / sizeof(uint32_t);
    // A frame exactly at the time is applied. With frames at 0, 1 and 2, time 1.5 applies the
    // first two and stops before the third.
    while (position + kFrameHeaderWords <= words.size() && WordAsFloat(words[position]) <= time) {
        const float frameTime = WordAsFloat(words[position]);
        const uint32_t keys = words[position + 1];
        position += kFrameHeaderWords;
        for (uint32_t k = 0; k < keys; ++k, position += kKeyWords) {
            // A newer key replaces the curve's older one; curves without a key in this frame keep
            // theirs.
            StreamedCacheEntry& entry = cache.m_Cache[words[position]];
            entry.m_Time = frameTime;
            for (int c = 0; c < 4; ++c) entry.m_Coefficients[c] = WordAsFloat(words[position + 1 + uint32_t(c)]);
        }
    }
    // The stored position is in bytes while the loop counts words: word 12 is kept as 48.
    cache.m_ReadPosition = position * uint32_t(sizeof(uint32_t));
    cache.m_CachedTime = time;
}

void SampleStreamedClip(const StreamedClip& stream, ClipMemory& cache, float time, float* output) {
    SeekStreamedClip(stream, cache, time);
    for (uint32_t i = 0; i < stream.curveCount; ++i) output[i] = ORVEX_FILE_ID::Cubic(cache.m_Cache[i], time);
}

// Seeks for all curves although one is read, so the shared cache stays right for the others.
float SampleStreamedClipCurve(const StreamedClip& stream, ClipMemory& cache, float time, uint32_t curve) {
    SeekStreamedClip(stream, cache, time);
    return ORVEX_FILE_ID::Cubic(cache.m_Cache[curve], time);
}

// Finds the two frames around a time and the fraction between them. At 30 frames per second from
// 0, time 0.05 is index 1.5: frames 1 and 2, fraction 0.5. Past the end both are the last frame,
// so the fraction has no effect. At least one frame is needed. The pointers lead into the clip's
// samples and hold while those stay unchanged.
DenseFrames DenseClipFrames(const DenseClip& dense, float time) {
    float whole = 0.0f;
    const float fraction = std::modf((time - dense.m_BeginTime) * dense.m_SampleRate, &whole);
    const int64_t last = dense.m_FrameCount - 1;
    // Clamped as floats first: a time far outside the clip converts to no integer.
    auto frame = [last](float index) { return index >= float(last) ? last : (index > 0.0f ? int64_t(index) : 0); };
    const int64_t index0 = frame(whole);
    const int64_t index1 = frame(whole + 1.0f);
    const float* samples = dense.m_SampleArray.data();
    return {samples + index0 * dense.m_CurveCount, samples + index1 * dense.m_CurveCount, fraction};
}

void SampleDenseClip(const DenseClip& dense, float time, float* output) {
    const DenseFrames frames = DenseClipFrames(dense, time);
    for (uint32_t c = 0; c < dense.m_CurveCount; ++c)
        output[c] = frames.m_Frame0[c] + frames.m_Fraction * (frames.m_Frame1[c] - frames.m_Frame0[c]);
}

float SampleDenseClipCurve(const DenseClip& dense, float time, uint32_t curve) {
    const DenseFrames frames = DenseClipFrames(dense, time);
    return frames.m_Frame0[curve] + frames.m_Fraction * (frames.m_Frame1[curve] - frames.m_Frame0[curve]);
}

// The count must not exceed the stored constants; CreateClipMemory checks this for the count it
// records.
void SampleConstantClip(const ConstantClip& constants, uint32_t count, float* output) {
    std::copy_n(constants.data.begin(), count, output);
}

float SampleConstantClipCurve(const ConstantClip& constants, uint32_t curve) { return constants.data[curve]; }

// The output needs room for streamed, dense and constant curves together, as each group is written
// right after the one before.
void EvaluateClip(const Clip& clip, float time, ClipMemory& memory, ClipOutput& output) {
    const uint32_t streamed = clip.m_StreamedClip.curveCount, dense = clip.m_DenseClip.m_CurveCount;
    if (streamed > 0) SampleStreamedClip(clip.m_StreamedClip, memory, time, output.m_Values);
    if (dense > 0) SampleDenseClip(clip.m_DenseClip, time, output.m_Values + streamed);
    SampleConstantClip(clip.m_ConstantClip, memory.m_ConstantCount, output.m_Values + streamed + dense);
}

// Finds the store by curve number, taking off the groups before it: with 3 streamed and 2 dense
// curves, curve 4 is dense curve 1 and curve 5 is constant 0. A streamed curve moves the same
// cache as EvaluateClip, so the two can be mixed.
float EvaluateClipCurve(const Clip& clip, float time, ClipMemory& memory, uint32_t curveIndex) {
    const uint32_t streamed = clip.m_StreamedClip.curveCount, dense = clip.m_DenseClip.m_CurveCount;
    if (curveIndex < streamed) return SampleStreamedClipCurve(clip.m_StreamedClip, memory, time, curveIndex);
    if (curveIndex < streamed + dense) return SampleDenseClipCurve(clip.m_DenseClip, time, curveIndex - streamed);
    return SampleConstantClipCurve(clip.m_ConstantClip, curveIndex - streamed - dense);
}

}  // namespace kinemar
