/*
 * Walks procedural materials through generation and checks the system's counters, flags and
 * textures after a chosen stage. FinishLoad puts a material in line for linking, Drain carries it
 * on to a completed job, and Frame uploads the result. The counts are read between those calls, so
 * their order is part of what is tested. Other tests break in at a certain stage, by destroying a
 * material or texture, staging an input change or running a job on a second thread, and then check
 * what work is left.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/ProceduralTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::kCheckerUID;
using OrvexTest::kNoiseUID;

class SubstanceSystemTest : public OrvexTest::ProceduralTest {};

TEST_F(SubstanceSystemTest, GeneratesALoadedMaterialIntoItsTextures) {
    SubstanceArchive* archive = NewArchive();
    ProceduralTexture* checker = NewOutput(kCheckerUID);
    ProceduralTexture* noise = NewOutput(kNoiseUID);
    ProceduralMaterial* material = NewMaterial(archive, {checker, noise});
    // Until generated: one opaque blue pixel, and no data size.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 0, 0), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(checker->GetDataWidth(), 0);
    material->FinishLoad(kAwakeFromCode);
    EXPECT_EQ(System().GetLinkWaitingCount(), 1u);
    Drain();
    EXPECT_FALSE(material->HasFlag(kProceduralNeverGenerate));
    ASSERT_NE(material->GetKitHandle(), nullptr);
    EXPECT_EQ(System().GetCompletedCount(), 1u);
    // A completed job waits for a frame to reach its textures, so sizes and texels are read after
    // this call.
    Frame(false);
    EXPECT_EQ(checker->GetDataWidth(), 4);
    // Levels of width 4, 2 and 1 make three.
    EXPECT_EQ(checker->CountMipmaps(), 3);
    EXPECT_EQ(checker->GetUploadState(), ProceduralTexture::kUploadGenerated);
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
    // Two texels along the row the checker changes from black to white.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
    // The noise values are not pinned: the texel has to be grey, with red equal to green, and
    // opaque.
    const std::array<int, 4> n = OrvexTest::ReadTextureTexel(noise->GetTextureID(), 0, 1, 1);
    EXPECT_EQ(n[0], n[1]);
    EXPECT_EQ(n[3], 255);
    EXPECT_TRUE(System().HasNoWork());
}

TEST_F(SubstanceSystemTest, AMaterialQueuedTwiceHasOneJob) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(kCheckerUID)});
    material->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    // The first generation is computed and uploaded before this, so the queue holds nothing but
    // what these two calls add.
    System().QueueGeneration(material);
    System().QueueGeneration(material);
    EXPECT_EQ(System().GetQueuedCount(), 1u);
    // No Drain comes between, so the frame itself has to take the job off the queue.
    Frame(true);
    EXPECT_EQ(System().GetQueuedCount(), 0u);
}

TEST_F(SubstanceSystemTest, UploadsFortyOneJobsPerFrame) {
    SubstanceArchive* archive = NewArchive();
    std::vector<ProceduralMaterial*> materials;
    for (int i = 0; i < 50; ++i) {
        materials.push_back(NewMaterial(archive, {NewOutput(kCheckerUID)}));
        materials.back()->FinishLoad(kAwakeFromCode);
    }
    Drain();
    // One link batch: one shared record for all fifty.
    EXPECT_EQ(materials.front()->GetLinkedRecord(), materials.back()->GetLinkedRecord());
    // One reference for each of the fifty materials that link to the record.
    EXPECT_EQ(materials.front()->GetLinkedRecord()->referenceCount, 50);
    ASSERT_EQ(System().GetCompletedCount(), 50u);
    // The first frame uploads 41 of the 50 jobs and leaves 9, which fit into the second.
    Frame(false);
    EXPECT_EQ(System().GetCompletedCount(), 9u);
    Frame(false);
    EXPECT_EQ(System().GetCompletedCount(), 0u);
}

TEST_F(SubstanceSystemTest, WaitingOnAnEmptySystemReturnsAtOnce) {
    ASSERT_TRUE(System().HasNoWork());
    // A value outside 0 to 1, so the 1 read at the end must have been written through output.
    float shown = -1.0f;
    ProgressCounter progress;
    progress.output = &shown;
    System().WaitForBatch(&progress);
    EXPECT_FALSE(System().IsWaiting());
    EXPECT_EQ(progress.total, 0.0f);
    // With a total of 0 there is no fraction to work out, and even a step of 0 has to report 1,
    // finished.
    progress.Advance(0.0f);
    EXPECT_EQ(shown, 1.0f);
}

TEST_F(SubstanceSystemTest, WaitingForTheBatchLinksComputesAndUploadsIt) {
    System().IncrementLoadBatch();
    ProceduralTexture* checker = NewOutput(kCheckerUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {checker});
    // No Drain or Frame follows this load, so WaitForBatch alone has to bring the material as far
    // as the uploaded texture.
    material->FinishLoadOnLoadingThread();
    EXPECT_FALSE(System().IsBatchDone());
    float shown = 0.0f;
    ProgressCounter progress;
    progress.output = &shown;
    System().WaitForBatch(&progress);
    EXPECT_TRUE(System().IsBatchDone());
    EXPECT_EQ(progress.total, 1.0f);
    EXPECT_EQ(shown, 1.0f);
    EXPECT_EQ(checker->GetUploadState(), ProceduralTexture::kUploadGenerated);
}

TEST_F(SubstanceSystemTest, DestroyingAMaterialFreesItsCompletedJobs) {
    ProceduralTexture* checker = NewOutput(kCheckerUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {checker});
    material->FinishLoad(kAwakeFromCode);
    Drain();
    ASSERT_EQ(System().GetCompletedCount(), 1u);
    // The material goes between computing and upload, while its completed job still waits for a
    // frame.
    Destroy(material);
    EXPECT_EQ(System().GetCompletedCount(), 0u);
    Frame(false);
    // The frame found no job to upload, so the texture keeps its placeholder.
    EXPECT_EQ(checker->GetUploadState(), ProceduralTexture::kUploadPlaceholder);
}

TEST_F(SubstanceSystemTest, DestroyingAMaterialWaitsForAComputationSharingItsHandle) {
    SubstanceArchive* archive = NewArchive();
    ProceduralMaterial* busy = NewMaterial(archive, {NewOutput(kCheckerUID), NewOutput(kNoiseUID)});
    ProceduralMaterial* doomed = NewMaterial(archive, {NewOutput(kCheckerUID)});
    // A large output keeps the worker busy for a while.
    OrvexTest::ProceduralTest::FindInput(*busy, "$outputsize")->value.scalar[0] = 9;
    OrvexTest::ProceduralTest::FindInput(*busy, "$outputsize")->value.scalar[1] = 9;
    busy->FinishLoad(kAwakeFromCode);
    doomed->FinishLoad(kAwakeFromCode);
    // Linking without Drain leaves both jobs queued and neither computed.
    System().LinkWaitingMaterials();
    ASSERT_EQ(busy->GetLinkedRecord(), doomed->GetLinkedRecord());
    // An ASSERT that fails returns from the test, so these checks come before the thread exists:
    // destroying a std::thread that has not been joined ends the process.
    ASSERT_EQ(System().GetQueuedCount(), 2u);
    std::thread worker([&] { System().RunNextJob(); });
    while (System().GetQueuedCount() == 2u) std::this_thread::yield();
    // The loop above has seen the queue shrink, so the worker has already taken a job when the
    // destruction begins.
    Destroy(doomed);
    EXPECT_EQ(System().GetCurrentMaterial(), nullptr);
    worker.join();
    // Of the two jobs the worker finished one; the other left the queue with its material.
    EXPECT_EQ(System().GetCompletedCount(), 1u);
}

TEST_F(SubstanceSystemTest, AMaterialForgottenThroughATextureLosesItsJobsWhenDestroyed) {
    ProceduralTexture* first = NewOutput(kCheckerUID);
    ProceduralTexture* second = NewOutput(kNoiseUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {first, second});
    material->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    Destroy(first);
    EXPECT_TRUE(material->HasFlag(kProceduralForgotten));
    // A forgotten material can still be queued, so its destruction has to remove jobs in spite of
    // the flag.
    System().QueueGeneration(material);
    ASSERT_EQ(System().GetQueuedCount(), 1u);
    Destroy(material);
    EXPECT_EQ(System().GetQueuedCount(), 0u);
    EXPECT_TRUE(System().HasNoWork());
}

TEST_F(SubstanceSystemTest, AMemoryShortageRaisesTheBudgetUpToLevelThree) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(kCheckerUID)});
    material->FinishLoad(kAwakeFromCode);
    Drain();
    // Read after Drain, so that the first generation is not counted.
    const uint64_t starts = PkGetComputeCount();
    // The second 3 shows that a further shortage leaves the level where it is.
    for (int expected : {1, 2, 3, 3}) {
        System().RaiseBudgetOnShortage(material);
        EXPECT_EQ(material->GetActiveBudgetLevel(), expected);
    }
    // Raising happens inside a running computation: nothing is computed again.
    EXPECT_EQ(PkGetComputeCount(), starts);
    EXPECT_EQ(BudgetForLevel(0), 64u << 20);
    EXPECT_EQ(BudgetForLevel(2), 256u << 20);
    // Levels 3 and 4 do not continue the growing sizes: they give the plain values 0 and 1.
    EXPECT_EQ(BudgetForLevel(3), 0u);
    EXPECT_EQ(BudgetForLevel(4), 1u);
}

TEST_F(SubstanceSystemTest, AStagedTimeChangeOfABakedMaterialIsDroppedAtTheNextFrame) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(kCheckerUID)}, kProceduralLoadBaked);
    material->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    ASSERT_NE(material->GetKitHandle(), nullptr);
    SubstanceValue time;
    time.scalar[0] = 2.0f;
    System().StageInputChange(material, "$time", time);
    // For this baked material the rebuild leaves the change staged and queues no job.
    material->RebuildTextures();
    EXPECT_EQ(System().GetStagedCount(), 1u);
    EXPECT_EQ(System().GetQueuedCount(), 0u);
    Frame(false);
    EXPECT_EQ(System().GetStagedCount(), 0u);
    EXPECT_TRUE(System().HasNoWork());
}

TEST_F(SubstanceSystemTest, TimeAnimatesAtMostOncePerUpdateInterval) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(OrvexTest::kTimeUID)});
    material->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    struct Step {
        float time;
        bool sent;
    };
    // 42 ms apart at the least; going back in time always sends.
    const Step steps[] = {{0.03f, false}, {0.05f, true}, {0.09f, false}, {0.1f, true}, {0.01f, true}};
    // Holds the time last sent, since the interval counts from there and not from the last call:
    // 0.05 is sent 50 ms after 0, 0.09 comes 40 ms later and is held back, 0.1 is 50 ms after 0.05
    // and is sent.
    float last = 0.0f;
    for (const Step& step : steps) {
        material->UpdateAnimation(step.time);
        EXPECT_EQ(System().GetQueuedCount(), step.sent ? 1u : 0u) << step.time;
        // Emptying the queue after each step makes the count above speak for that step alone.
        Drain();
        Frame(true);
        if (step.sent) last = step.time;
        EXPECT_EQ(FindInput(*material, "$time")->value.scalar[0], last) << step.time;
    }
}

// The player's virtual clock: what waits for the worker when a frame update starts, and the time
// change it makes itself, are linked, computed and uploaded before it returns, whatever the threads'
// timing.
TEST_F(SubstanceSystemTest, InLockstepEachFrameUpdateUploadsTheWorkWaitingForIt) {
    // The destructor switches lockstep off however the test body ends, so the mode does not carry
    // over into later tests.
    struct Lockstep {
        Lockstep() { SetSubstanceLockstep(true); }
        ~Lockstep() { SetSubstanceLockstep(false); }
    } lockstep;
    ProceduralTexture* time = NewOutput(OrvexTest::kTimeUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {time});
    material->FinishLoad(kAwakeFromCode);
    // At the first time the material still waits to be linked, as nothing drains it. The later
    // times lie 500 ms apart, well over the update interval, so both are sent.
    for (const float now : {0.0f, 0.5f, 1.0f}) {
        material->UpdateAnimation(now);
        System().FrameUpdate(false);
        EXPECT_TRUE(System().HasNoWork()) << now;
        EXPECT_EQ(FindInput(*material, "$time")->value.scalar[0], now);
        EXPECT_EQ(time->GetUploadState(), ProceduralTexture::kUploadGenerated) << now;
    }
}

TEST_F(SubstanceSystemTest, AnOutputWithoutItsTextureIsReported) {
    ProceduralTexture* checker = NewOutput(kCheckerUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {checker});
    material->FinishLoad(kAwakeFromCode);
    System().LinkWaitingMaterials();
    // The map names the texture under an output it no longer carries.
    const uint32_t linked = checker->GetLinkedUID();
    System().GetOutputMap()[linked] = checker;
    checker->SetLinkedUID(0xABCDEF);
    PkOutputDesc desc = {};
    // The loop ends at the output whose number is linked, or when the kit has no further
    // description to give.
    uint32_t index = 0;
    while (PkHandleGetOutputDesc(material->GetKitHandle(), index, &desc) == kPkOk && desc.uid != linked) ++index;
    // Capturing starts right before the call, so that messages from loading and linking are not
    // counted.
    OrvexTest::LogCapture log;
    SubstanceSystem::OnOutputReady(material->GetKitHandle(), index);
    // Put back before the ASSERT below, which can leave the test early.
    checker->SetLinkedUID(linked);
    ASSERT_EQ(log.Get().size(), 1u);
    // The message has to carry the number the output arrived with, padded to eight hex digits, and
    // not the 0xABCDEF set on the texture.
    EXPECT_EQ(log.Get()[0].message, FormatString("Received Substance output %08x with no associated texture", linked));
    EXPECT_EQ(log.Get()[0].mode, kLogModeWarning);
}

}}  // namespace ::ORVEX_FILE_ID
