/*
 * Checks small script-facing engine values by calling them straight from native code: layer names
 * and masks, keyframe construction and the seconds held by a wait marker. Where scripts depend on
 * layout, the tests also read the class metadata that the script runtime keeps for the type. The
 * layer name tests work on the shared layer table, so a name must be registered before it can be
 * looked up in either direction.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::LayerMask;

TEST(LayerMasks, NamesComeFromTheLayerTable) {
    InitializeTagsAndLayers();
    RegisterLayer(9, "Enemies");
    EXPECT_EQ(ToUtf8(LayerMask::LayerToName(9)), "Enemies");
    // 31 is the highest index in bounds, as 32 is refused below; a layer without a name gives
    // empty text.
    EXPECT_EQ(ToUtf8(LayerMask::LayerToName(31)), "");
    EXPECT_EQ(LayerMask::NameToLayer(ScriptString::FromUtf8("Enemies")), 9);
    // Lookup is case-sensitive, and a miss gives -1, which is no layer index.
    EXPECT_EQ(LayerMask::NameToLayer(ScriptString::FromUtf8("enemies")), -1);
    EXPECT_EQ(LayerMask::NameToLayer(ScriptString::FromUtf8("No Such Layer")), -1);
}

TEST(LayerMasks, ALayerOutOfBoundsIsLoggedAndNamedEmpty) {
    // The values just past both ends. A new capture for each one proves that a single call logs
    // exactly one message.
    for (int32_t layer : {32, -1}) {
        OrvexTest::LogCapture log;
        ScriptRef<ScriptString> name = LayerMask::LayerToName(layer);
        ASSERT_TRUE(name);
        EXPECT_EQ(ToUtf8(name), "");
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "Layer index out of bounds");
    }
}

TEST(LayerMasks, ConversionsKeepTheMask) {
    // Bits 31, 8 and 0 are set, so the int is negative (-2147483391); a conversion that lost the
    // sign bit would show here.
    const LayerMask mask = LayerMask::FromInt(static_cast<int32_t>(0x80000101u));
    EXPECT_EQ(mask.get_value(), static_cast<int32_t>(0x80000101u));
    EXPECT_EQ(LayerMask::ToInt(mask), mask.m_Mask);
    const ScriptClass* klass = Domain::Get()->FindClass("OrvexEngine", "LayerMask");
    ASSERT_NE(klass, nullptr);
    EXPECT_TRUE(klass->isValueType);
    EXPECT_EQ(klass->valueSize, 4u);
}

TEST(Keyframes, TheShortConstructorSetsZeroSlopes) {
    const OrvexEngine::Keyframe key(1, 2);
    EXPECT_EQ(key.m_Time, 1.0f);
    EXPECT_EQ(key.m_Value, 2.0f);
    EXPECT_EQ(key.m_InSlope, 0.0f);
    EXPECT_EQ(key.m_OutSlope, 0.0f);
    const OrvexEngine::Keyframe full(1, 2, -3, 4);
    EXPECT_EQ(full.m_InSlope, -3.0f);
    EXPECT_EQ(full.m_OutSlope, 4.0f);
}

TEST(WaitMarkers, SecondsAreKeptUnchanged) {
    // Zero and negative waits are stored as given, not clamped.
    for (float seconds : {0.0f, -2.5f, 3.0f}) EXPECT_EQ(New<OrvexEngine::WaitForSeconds>(seconds)->m_Seconds, seconds);
    const ScriptClass* waitClass = OrvexEngine::WaitForSeconds::StaticClass();
    ASSERT_FALSE(waitClass->fields.empty());
    EXPECT_EQ(waitClass->fields[0].name, "m_Seconds");
    EXPECT_EQ(waitClass->fields[0].kind, ScriptKind::R4);
}

}}  // namespace ::ORVEX_FILE_ID
