/*
 * Checks how clip curves are sampled from their three stores and which malformed clips are
 * refused. MakeClip numbers its curves in storage order: 0 and 1 are streamed, 2 is dense, 3 to 5
 * are constants. ClipMemory caches the streamed keys and a read position, so the result of moving
 * forward, staying or going back in time is checked on one shared memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "Runtime/Animator/MuscleClipSampling.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace kinemar;

namespace { namespace ORVEX_FILE_ID {

// Copies the bits of the float, since a stream holds times and coefficients as raw words.
uint32_t Word(float value) {
    uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

// Appends a time, a key count and then five words per key: the curve index and four cubic
// coefficients, highest power first.
void AddFrame(StreamedClip& stream, float time, std::vector<std::pair<uint32_t, std::array<float, 4>>> keys) {
    stream.data.push_back(Word(time));
    stream.data.push_back(uint32_t(keys.size()));
    for (const auto& [curve, c] : keys) stream.data.insert(stream.data.end(), {curve, Word(c[0]), Word(c[1]), Word(c[2]), Word(c[3])});
}

// Two streamed curves, ten dense frames of one curve at 30 per second, three constants.
Clip MakeClip() {
    Clip clip;
    clip.m_StreamedClip.curveCount = 2;
    AddFrame(clip.m_StreamedClip, 0.0f, {{0, {0, 0, 1, 0}}, {1, {0, 0, 0, 3}}});
    AddFrame(clip.m_StreamedClip, 1.0f, {{0, {0, 0, 2, 5}}});
    // The closing frame at infinity has no keys and takes two words. A stream without it is
    // refused.
    AddFrame(clip.m_StreamedClip, std::numeric_limits<float>::infinity(), {});
    clip.m_DenseClip.m_FrameCount = 10;
    clip.m_DenseClip.m_CurveCount = 1;
    clip.m_DenseClip.m_SampleRate = 30.0f;
    for (int frame = 0; frame < 10; ++frame) clip.m_DenseClip.m_SampleArray.push_back(float(frame * 10));
    clip.m_ConstantClip.data = {7, 8, 9};
    return clip;
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(MuscleClipSampling, StreamedKeysAreCubicsReadForwardAndReadAgainAfterGoingBack) {
    memory::ChainedAllocator allocator(4096);
    const Clip clip = MakeClip();
    ClipMemory* memory = CreateClipMemory(clip, 6, allocator);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->m_ConstantCount, 3u);
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 0.5f, *memory, 0), 0.5f);
    // A key counts from its own time on, so at 1.0 the second cubic already applies with its
    // constant 5. At 1.5 it gives 5 + 2 * 0.5 = 6.
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 1.0f, *memory, 0), 5.0f);
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 1.5f, *memory, 0), 6.0f);
    const uint32_t position = memory->m_ReadPosition;
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 1.5f, *memory, 1), 3.0f);
    // Reading another curve at the same time must use the cached keys and not advance the stream.
    EXPECT_EQ(memory->m_ReadPosition, position);
    // Back in time: read again from the first frame, as a fresh cache would.
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 0.25f, *memory, 0), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateClipCurve(clip, 0.0f, *memory, 5), 9.0f);
    ClipOutput* output = CreateClipOutput(6, allocator);
    EvaluateClip(clip, 0.05f, *memory, *output);
    EXPECT_FLOAT_EQ(output->m_Values[0], 0.05f);
    // 0.05 seconds at 30 per second is frame 1.5, halfway between 10 and 20.
    EXPECT_FLOAT_EQ(output->m_Values[2], 15.0f);
    EXPECT_FLOAT_EQ(output->m_Values[4], 8.0f);
    DestroyClipOutput(output, allocator);
    DestroyClipMemory(memory, allocator);
}

TEST(MuscleClipSampling, DenseFramesInterpolateAndHoldTheirEnds) {
    const DenseClip dense = MakeClip().m_DenseClip;
    const struct {
        // Past the end the last sample, 90, is held. Before the start, -0.01 is -0.3 of a frame
        // and still continues the first segment to -3, while -0.05 is -1.5 frames and holds the
        // first sample.
        float time, value;
    } cases[] = {{0.05f, 15.0f}, {1.0f, 90.0f}, {-0.01f, -3.0f}, {-0.05f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(SampleDenseClipCurve(dense, c.time, 0), c.value, 1e-3f) << c.time;
    const DenseFrames frames = DenseClipFrames(dense, 0.05f);
    // One curve per frame means that frame 1 starts at element 1. The pointer refers into dense,
    // which has to outlive it.
    EXPECT_EQ(frames.m_Frame0, dense.m_SampleArray.data() + 1);
    EXPECT_NEAR(frames.m_Fraction, 0.5f, 1e-5f);
}

TEST(MuscleClipSampling, AClipOfConstantsAloneCopiesThem) {
    memory::ChainedAllocator allocator(4096);
    Clip clip;
    clip.m_ConstantClip.data = {1, 2};
    ClipMemory* memory = CreateClipMemory(clip, 2, allocator);
    ASSERT_NE(memory, nullptr);
    ClipOutput* output = CreateClipOutput(2, allocator);
    // With no streamed or dense curves, the time has no effect.
    EvaluateClip(clip, 3.0f, *memory, *output);
    EXPECT_EQ(output->m_Values[1], 2.0f);
}

TEST(MuscleClipSampling, ClipsWhoseCurvesCannotBeSampledSafelyAreRefused) {
    memory::ChainedAllocator allocator(4096);
    Clip unclosed = MakeClip();
    // Drops the whole closing frame.
    unclosed.m_StreamedClip.data.resize(unclosed.m_StreamedClip.data.size() - 2);
    Clip badCurve = MakeClip();
    // Word 2 is the curve index of the first key; 9 is out of range for two streamed curves.
    badCurve.m_StreamedClip.data[2] = 9;
    Clip cut = MakeClip();
    // Cuts the closing frame in half, leaving a time without a key count.
    cut.m_StreamedClip.data.pop_back();
    Clip noFrames = MakeClip();
    noFrames.m_DenseClip.m_FrameCount = 0;
    noFrames.m_DenseClip.m_SampleArray.clear();
    Clip shortSamples = MakeClip();
    // Leaves nine samples where ten frames of one curve need ten.
    shortSamples.m_DenseClip.m_SampleArray.pop_back();
    for (const Clip* clip : {&unclosed, &badCurve, &cut, &noFrames, &shortSamples}) {
        // A new capture for each clip, so the count below covers this clip alone: one message for
        // both calls together.
        OrvexTest::LogCapture log;
        EXPECT_FALSE(ValidateClip(*clip).empty());
        EXPECT_EQ(CreateClipMemory(*clip, 6, allocator), nullptr);
        EXPECT_EQ(log.Get().size(), 1u);
    }
    OrvexTest::LogCapture log;
    // The clip itself is valid but has only six curves, fewer than the nine asked for.
    EXPECT_EQ(CreateClipMemory(MakeClip(), 9, allocator), nullptr);
}
