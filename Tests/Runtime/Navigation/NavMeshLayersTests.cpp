/*
 * Checks the table of navigation layers: its defaults, its bounds check, its serialized layout and
 * the mending of bad costs after a load. Each test starts from a freshly reset table and destroys
 * it by hand at the end. SetLayerCost stores even a negative or NAN cost unchanged, which lets the
 * last test plant bad values for FinishLoad to find.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Tests/Runtime/Navigation/NavigationTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// Reset fills in the default layers that the tests count on. The caller owns the result and must
// pass it to Object::DestroySingleObject.
NavMeshLayers* MakeLayers() {
    auto* layers = static_cast<NavMeshLayers*>(Object::Produce(kClassNavMeshLayers, 0, kMemNavigation, kCreateDefault));
    layers->Reset();
    return layers;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(NavMeshLayers, ResetGivesTheBuiltinLayersAndEditableUserLayers) {
    using namespace ORVEX_FILE_ID;
    NavMeshLayers* layers = MakeLayers();
    EXPECT_EQ(layers->GetLayer(0).name, "Default");
    EXPECT_EQ(layers->GetLayer(1).name, "Not Walkable");
    EXPECT_EQ(layers->GetLayer(2).name, "Jump");
    EXPECT_EQ(layers->GetLayerCost(2), 2.0f);
    EXPECT_EQ(layers->GetLayer(0).editType, 2);
    EXPECT_EQ(layers->GetLayer(1).editType, 0);
    for (int i = 3; i < NavMeshLayers::kLayerCount; ++i) {
        EXPECT_EQ(layers->GetLayerCost(unsigned(i)), 1.0f);
        EXPECT_EQ(layers->GetLayer(i).editType, 3);
        EXPECT_EQ(layers->GetLayer(i).name, "");
    }
    Object::DestroySingleObject(layers);
}

TEST(NavMeshLayers, AnIndexOutsideTheTableLogsAndCostsNothing) {
    using namespace ORVEX_FILE_ID;
    NavMeshLayers* layers = MakeLayers();
    layers->SetLayerCost(31, 7.0f);
    EXPECT_EQ(layers->GetLayerCost(31), 7.0f);
    // Cast to unsigned, -1 becomes 4294967295, so it lies past the end just as 32 does. The log
    // capture is new for each index, so one index's error cannot satisfy the check for the other.
    for (int index : {32, -1}) {
        OrvexTest::LogCapture log;
        EXPECT_EQ(layers->GetLayerCost(unsigned(index)), 0.0f);
        EXPECT_TRUE(NavigationTest::Logged(log, "Index out of bounds", kLogModeError)) << index;
    }
    Object::DestroySingleObject(layers);
}

TEST(NavMeshLayers, TheStreamHoldsThirtyTwoEntriesWithoutACount) {
    using namespace ORVEX_FILE_ID;
    NavMeshLayers* layers = MakeLayers();
    layers->SetLayerCost(5, 4.0f);
    // The expected size is 348 + 20 + 24 + 16 = 408 bytes; a leading count would make it 412.
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*layers);
    // 29 empty names (4 + 4 + 4 bytes), "Default", "Not Walkable", "Jump" padded to 4.
    EXPECT_EQ(bytes.size(), size_t(29 * 12 + (4 + 8 + 8) + (4 + 12 + 8) + (4 + 4 + 8)));
    NavMeshLayers* copy = MakeLayers();
    // Makes the copy differ from the source, so the 4 read back can only come from the bytes.
    copy->SetLayerCost(5, 1.0f);
    SerializeTest::ReadFromBytes(*copy, bytes);
    EXPECT_EQ(copy->GetLayerCost(5), 4.0f);
    EXPECT_EQ(copy->GetLayer(1).name, "Not Walkable");
    // Writing the copy out again compares every field, including those not checked by name above.
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(*copy);
    EXPECT_TRUE(again.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), again.begin()));
    Object::DestroySingleObject(layers);
    Object::DestroySingleObject(copy);
}

TEST(NavMeshLayers, LoadedCostsBelowZeroOrNotANumberAreMendedWithAWarning) {
    using namespace ORVEX_FILE_ID;
    NavMeshLayers* layers = MakeLayers();
    layers->SetLayerCost(4, -3.0f);
    layers->SetLayerCost(6, NAN);
    layers->SetLayerCost(7, 0.0f);
    OrvexTest::LogCapture log;
    // A negative cost rises to 0, while NAN becomes 1, the default for user layers. Zero is a
    // valid cost and stays without a warning, so three unusual values give two warnings.
    layers->FinishLoad(0);
    EXPECT_EQ(layers->GetLayerCost(4), 0.0f);
    EXPECT_EQ(layers->GetLayerCost(6), 1.0f);
    EXPECT_EQ(layers->GetLayerCost(7), 0.0f);
    int warnings = 0;
    // The mode is a set of flags, so the warning bit is masked out rather than compared whole.
    for (const OrvexTest::LoggedMessage& line : log.Get()) warnings += (line.mode & kLogModeWarning) != 0;
    EXPECT_EQ(warnings, 2);
    Object::DestroySingleObject(layers);
}
