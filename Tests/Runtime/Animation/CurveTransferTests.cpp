// Keyframe curves through the binary transfers, as the audio, particle and clip readers take them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Animation/AnimationCurveTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

dynamic_array<uint8_t> Written(AnimationCurve& curve) {
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    transfer.Transfer(curve, "curve");
    EXPECT_TRUE(transfer.GetCursor().FinishWriting());
    return bytes;
}

void Read(const dynamic_array<uint8_t>& bytes, AnimationCurve& curve) {
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, bytes.size());
    transfer.Transfer(curve, "curve");
}

}}  // namespace ::ORVEX_FILE_ID

// Keys stored at a time of no number are dropped with an error: they made every sample of their
// segment no number, which an audio rolloff or a particle size carried on.
TEST(CurveTransfer, KeysReadAtATimeOfNoNumberAreDropped) {
    using namespace ORVEX_FILE_ID;
    AnimationCurve stored(kMemAnimation);
    for (float time : {0.0f, 1.0f, 2.0f}) stored.AddKey(Keyframe(time, time * 2.0f));
    stored.GetKeys()[1].time = std::numeric_limits<float>::quiet_NaN();
    const dynamic_array<uint8_t> bytes = Written(stored);

    OrvexTest::LogCapture log;
    AnimationCurve read(kMemAnimation);
    Read(bytes, read);
    ASSERT_EQ(read.GetKeyCount(), 2);
    EXPECT_EQ(read.GetKey(0).time, 0.0f);
    EXPECT_EQ(read.GetKey(1).time, 2.0f);
    for (float time : {0.0f, 0.5f, 1.5f, 2.0f}) EXPECT_TRUE(std::isfinite(read.Evaluate(time))) << time;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("no number"), std::string::npos);
}
