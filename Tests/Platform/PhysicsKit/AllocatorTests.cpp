/*
 * Runs the kit on malloc-backed allocators that count their blocks, and checks that blocks go back
 * to the allocator that gave them. Two tests fill a scene through Populate and compare the live
 * count before and after Sdk::Release. The last swaps the current allocator by hand around
 * StartCooking and StopCooking and puts the earlier one back.
 */
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"

using namespace PhysicsKit;

namespace { namespace ORVEX_FILE_ID {

// The hint and debug variants all end in the virtual Allocate, so a subclass that overrides
// Allocate alone changes every one of them.
struct CountingAllocator : public UserAllocator {
    void* Allocate(size_t size) override {
        ++allocations;
        ++live;
        void* memory = std::malloc(size);
        // An address ending in hex 8 leaves a remainder of 8 and fails here.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % 16, 0u);
        return memory;
    }
    void* AllocateWithHint(size_t size, int) override { return Allocate(size); }
    void* AllocateDebug(size_t size, const char*, int) override { return Allocate(size); }
    void* AllocateDebugWithHint(size_t size, const char*, int, const char*, int) override { return Allocate(size); }
    // A resized block is still one block, so neither counter moves.
    void* Reallocate(void* memory, size_t size) override { return std::realloc(memory, size); }
    void Free(void* memory) override {
        --live;
        std::free(memory);
    }
    int allocations = 0;
    int live = 0;
};

// A scene with a box falling on the ground, stepped a few times.
void Populate(Sdk& sdk) {
    Scene* scene = sdk.CreateScene();
    ShapeDesc ground;
    ground.dimensions = Vector3f(10, 0.5f, 10);
    ActorDesc groundDesc;
    groundDesc.globalPose.position = Vector3f(0, -0.5f, 0);
    groundDesc.shapes = &ground;
    groundDesc.shapeCount = 1;
    // In a helper, a failed ASSERT returns from Populate only; the calling test runs on.
    ASSERT_NE(scene->CreateActor(groundDesc), nullptr);
    ShapeDesc box;
    box.dimensions = Vector3f(0.5f, 0.5f, 0.5f);
    BodyDesc body;
    // The copy keeps shapeCount at 1; the body added below is what lets this actor fall.
    ActorDesc boxDesc = groundDesc;
    boxDesc.body = &body;
    boxDesc.globalPose.position = Vector3f(0, 1, 0);
    boxDesc.shapes = &box;
    ASSERT_NE(scene->CreateActor(boxDesc), nullptr);
    for (int i = 0; i < 20; ++i) {
        scene->Simulate(0.02f);
        scene->FetchResults(true);
    }
}

TEST(PhysicsKitAllocator, CollisionLibraryMemoryComesFromTheKitsAllocatorAndAllReturnsToIt) {
    CountingAllocator allocator;
    Sdk* sdk = Sdk::Create(nullptr, &allocator);
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(GetUserAllocator(), &allocator);
    Populate(*sdk);
    EXPECT_GT(allocator.allocations, 0);
    // Blocks must be out at this point, or the zero after the release would prove nothing.
    EXPECT_GT(allocator.live, 0);
    Sdk::Release(sdk);
    EXPECT_EQ(allocator.live, 0);
    EXPECT_EQ(GetUserAllocator(), nullptr);
}

TEST(PhysicsKitAllocator, BlocksGoBackToTheAllocatorThatGaveThemAfterItIsReplaced) {
    // Declared before the kits and alive until both are released, since Free is still called on
    // them during the release.
    CountingAllocator first, second;
    Sdk* older = Sdk::Create(nullptr, &first);
    ASSERT_NE(older, nullptr);
    Populate(*older);
    int firstLive = first.live;
    EXPECT_GT(firstLive, 0);
    Sdk* newer = Sdk::Create(nullptr, &second);
    ASSERT_NE(newer, nullptr);
    Populate(*newer);
    EXPECT_GT(second.live, 0);
    // The older kit's memory returns to the first allocator, though new blocks come from the second.
    int firstAllocations = first.allocations;
    Sdk::Release(older);
    EXPECT_EQ(first.live, 0);
    EXPECT_EQ(first.allocations, firstAllocations);
    // Releasing the older kit must not clear the allocator the newer one installed.
    EXPECT_EQ(GetUserAllocator(), &second);
    Sdk::Release(newer);
    EXPECT_EQ(second.live, 0);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

struct RefusingAllocator : public CountingAllocator {
    void* Allocate(size_t) override { return nullptr; }
};

TEST(PhysicsKitAllocator, CookingStartsOnlyWhenTheAllocatorGivesItsWorkingBlock) {
    // Cooking left running by earlier code would make StartCooking succeed without asking for a
    // block.
    StopCooking();
    UserAllocator* previous = GetUserAllocator();
    RefusingAllocator refusing;
    SetUserAllocator(&refusing);
    EXPECT_FALSE(StartCooking());
    EXPECT_FALSE(IsCookingStarted());
    CountingAllocator counting;
    SetUserAllocator(&counting);
    EXPECT_TRUE(StartCooking());
    EXPECT_TRUE(StartCooking());  // started once: one block
    EXPECT_EQ(counting.live, 1);
    // Restored before StopCooking, so counting gets its block back although it is no longer the
    // current allocator.
    SetUserAllocator(previous);
    StopCooking();  // the block goes back to the allocator that gave it
    EXPECT_EQ(counting.live, 0);
    EXPECT_FALSE(IsCookingStarted());
}

}}  // namespace ::ORVEX_FILE_ID
