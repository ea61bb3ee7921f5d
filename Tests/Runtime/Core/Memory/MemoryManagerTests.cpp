/*
 * Checks how labelled requests are routed to allocators and how blocks find their way back when
 * they are freed or moved under another label. Temporary memory comes from a stack belonging to
 * the calling thread, with fallbacks when there is no stack or no room on it. Other tests cover
 * alignment rounding, out-of-memory reports and labels that do not exist. The manager is shared by
 * the whole process, so counts are compared with earlier ones, and its teardown is tried only in a
 * child process.
 */
#include "Runtime/Core/Memory/MemoryManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSAllocator.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Tests/Runtime/Core/Memory/RunInChild.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// The manager returns null for a number outside the label range, so only real labels may be passed
// here.
BaseAllocator& AllocatorOf(MemoryLabel label) { return *GetMemoryManager().GetAllocator(label); }

// The allocator of the temp label keeps one stack per thread. The result belongs to the calling
// thread and is null when that thread was given none.
StackAllocator* CurrentStack() {
    return static_cast<TLSAllocator<StackAllocator>&>(AllocatorOf(kMemTempAlloc)).GetCurrentAllocator();
}

bool IsAligned(const void* ptr, int align) {
    return reinterpret_cast<uintptr_t>(ptr) % static_cast<uintptr_t>(align) == 0;
}

// Gives an empty string when no allocator claims the pointer.
std::string OwnerName(const void* ptr) {
    const BaseAllocator* owner = GetMemoryManager().FindOwningAllocator(ptr);
    return owner != nullptr ? owner->GetName() : "";
}

TEST(MemoryManager, AlignmentsRoundUpToAPowerOfTwoOfAtLeastSixteen) {
    struct Case {
        int requested;
        int rounded;
    };
    const Case cases[] = {{0, 16}, {1, 16}, {4, 16}, {16, 16}, {17, 32}, {20, 32}, {33, 64}, {48, 64}, {4096, 4096}};
    for (const Case& c : cases) EXPECT_EQ(MemoryManager::RoundAlignment(c.requested), c.rounded) << c.requested;
    // Zero means that the alignment cannot be honoured.
    EXPECT_EQ(MemoryManager::RoundAlignment(MemoryManager::kMaxAlignment + 1), 0);
}

TEST(MemoryManager, EveryRouteServesTheRoundedAlignment) {
    // One label for each route: the default heap, the operator new allocator, the graphics heap,
    // the fallback heap and the thread's temp stack.
    for (MemoryLabel label : {kMemDefault, kMemNewDelete, kMemTexture, kMemStaticString, kMemTempAlloc}) {
        for (int align : {4, 20, 64}) {
            void* block = LabelledAlloc(24, label, align, __FILE__, __LINE__);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(IsAligned(block, MemoryManager::RoundAlignment(align))) << kMemoryLabelNames[label] << align;
            LabelledFree(block, label);
        }
    }
}

TEST(MemoryManager, AnAlignmentTooLargeToHonourIsRefusedWithAnError) {
    OrvexTest::LogCapture log;
    // The next power of two above INT_MAX does not fit in an int, so the request is refused with
    // one error and no block.
    EXPECT_EQ(LabelledAlloc(16, kMemDefault, INT_MAX), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, 1);
}

TEST(MemoryManager, LabelsAreRoutedToTheSetUpAllocators) {
    struct Case {
        MemoryLabel label;
        const char* allocator;
    };
    const Case cases[] = {
        {kMemDefault, "ALLOC_DEFAULT"},        {kMemString, "ALLOC_DEFAULT"},
        {kMemTempOverflow, "ALLOC_DEFAULT"},   {kMemWinRTTLS, "ALLOC_DEFAULT"},
        {kMemNewDelete, "IOS new_delete"},     {kMemGeometry, "ALLOC_GFX"},
        {kMemTexture, "ALLOC_GFX"},            {kMemBaseObject, "ALLOC_GAMEOBJECT"},
        {kMemProfiler, "ALLOC_PROFILER"},      {kMemMemoryProfilerString, "ALLOC_PROFILER"},
        {kMemStaticString, "ALLOC_FALLBACK"},  {kMemTempAlloc, "ALLOC_TEMP_THREAD"},
    };
    for (const Case& c : cases) EXPECT_STREQ(AllocatorOf(c.label).GetName(), c.allocator) << kMemoryLabelNames[c.label];
    // One past the last label and -1 are the nearest values outside the range on either side.
    EXPECT_EQ(GetMemoryManager().GetAllocator(static_cast<MemoryLabel>(kMemLabelCount)), nullptr);
    EXPECT_EQ(GetMemoryManager().GetAllocator(static_cast<MemoryLabel>(-1)), nullptr);
    EXPECT_STREQ(kMemoryLabelNames[kMemTempAlloc], "TempAlloc");
    EXPECT_STREQ(GetMemoryLabelName(kMemWinRTTLS), "WinRTTLS");
}

// Reads `literal` at `pos`, or a decimal number when `literal` is null; false on a mismatch.
bool Consume(const std::string& text, size_t& pos, const char* literal) {
    if (literal == nullptr) {
        const size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        // At least one digit is required, so an empty number counts as a mismatch.
        return pos > start;
    }
    // pos only moves over text that has matched, so it stays within the string; compare would
    // throw if it lay past the end.
    if (text.compare(pos, std::strlen(literal), literal) != 0) return false;
    pos += std::strlen(literal);
    return true;
}

TEST(MemoryManager, TheOverviewListsTheFiveSetUpAllocatorsInOrder) {
    // The text put in beforehand shows that the report appends and does not overwrite.
    std::string text = "before\n";
    ReportMemoryOverview(text);
    size_t pos = 0;
    ASSERT_TRUE(Consume(text, pos, "before\nMemory overview\n\n")) << text;
    for (const char* name : {"ALLOC_DEFAULT", "IOS new_delete", "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"}) {
        const std::string head = std::string("\n[ ") + name + " ] used: ";
        // The && chain runs from left to right, and each step starts where the one before it left
        // pos.
        const bool line = Consume(text, pos, head.c_str()) && Consume(text, pos, nullptr) &&
                          Consume(text, pos, "B | peak: ") && Consume(text, pos, nullptr) &&
                          Consume(text, pos, "B | reserved: ") && Consume(text, pos, nullptr) &&
                          Consume(text, pos, "B \n");
        ASSERT_TRUE(line) << name << " in\n" << text;
    }
    // Nothing may follow the fifth line, so the fallback heap and the temp stacks are not listed.
    EXPECT_EQ(pos, text.size());
    // The operator new allocator keeps no counts, so its line reads zero whatever is allocated.
    EXPECT_NE(text.find("\n[ IOS new_delete ] used: 0B | peak: 0B | reserved: 0B \n"), std::string::npos);
}

TEST(MemoryManager, AFailedRequestPrintsAndLogsTheOutOfMemoryReport) {
    OrvexTest::ConsoleCapture console;
    // 2^40 bytes is the 1099511627776 in the expected text, and the requested alignment of 20 is
    // reported there as the rounded 32.
    const size_t tooLarge = size_t(1) << 40;
    EXPECT_EQ(LabelledAlloc(tooLarge, kMemTexture, 20, "Runtime/Test.cpp", 42), nullptr);
    const std::vector<OrvexTest::ConsoleCapture::Line> lines = console.Lines();
    // The failure reaches the console twice: first as the bare report with type 5, then through
    // the log with type 0 and a file and line suffix.
    ASSERT_EQ(lines.size(), 2u);
    const std::string head =
        "Could not allocate memory: System out of memory!\n"
        "Trying to allocate: 1099511627776B with 32 alignment. MemoryLabel: Texture\n"
        "Allocation happend at: Line:42 in Runtime/Test.cpp\n"
        "Memory overview\n\n\n[ ALLOC_DEFAULT ] used: ";
    EXPECT_EQ(lines[0].consoleType, 5);
    EXPECT_EQ(lines[0].text.rfind(head, 0), 0u) << lines[0].text;
    EXPECT_NE(lines[0].text.find("\n[ ALLOC_PROFILER ] used: "), std::string::npos);
    EXPECT_EQ(lines[1].consoleType, 0);
    EXPECT_EQ(lines[1].text.rfind(head, 0), 0u);
    EXPECT_NE(lines[1].text.find("(Filename:  Line: 917)"), std::string::npos) << lines[1].text;

    console.Clear();
    EXPECT_EQ(LabelledAllocEx(tooLarge, 16, kMemDefault, kAllocateOptionReturnNullIfOutOfMemory, "", 0), nullptr);
    void* block = LabelledAlloc(16, kMemDefault);
    // A failed reallocation leaves the old block valid, so it can be tried again below and is
    // still freed at the end.
    EXPECT_EQ(LabelledRealloc(block, tooLarge, 16, kMemDefault, kAllocateOptionReturnNullIfOutOfMemory), nullptr);
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(LabelledRealloc(block, tooLarge, 16, kMemDefault), nullptr);
    // Without the option the same failure reports its two lines again.
    EXPECT_EQ(console.Lines().size(), 2u);
    LabelledFree(block, kMemDefault);
}

TEST(MemoryManager, OperatorNewBodiesServeZeroSizedRequestsWithDistinctBlocks) {
    void* a = MemoryManagerOperatorNew(0);
    void* b = MemoryManagerOperatorNewArray(0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(OwnerName(a), "IOS new_delete");
    // A request for zero bytes is served as one of 4, which gives each caller its own address and
    // makes the memset below valid.
    EXPECT_EQ(GetMemoryManager().FindOwningAllocator(a)->GetBlockSize(a), 4u);
    std::memset(a, 1, 4);
    MemoryManagerOperatorDelete(a);
    MemoryManagerOperatorDeleteArray(b);
}

TEST(MemoryManager, FreeingUnderAnotherLabelStillReachesTheOwner) {
    // An empty stack at the start is what lets the check at the end show that each temp block was
    // returned.
    ASSERT_TRUE(CurrentStack() != nullptr && CurrentStack()->IsEmpty());
    struct Case {
        MemoryLabel allocated;
        MemoryLabel freed;
    };
    // The pairs free into a different heap, from a heap through the temp label, and from the temp
    // stack and the fallback heap through ordinary labels.
    const Case cases[] = {{kMemTexture, kMemDefault}, {kMemDefault, kMemTempAlloc}, {kMemTempAlloc, kMemDefault},
                          {kMemStaticString, kMemTexture}, {kMemBaseObject, kMemNewDelete}};
    for (const Case& c : cases) {
        // For temp memory the count is read from this thread's own stack, not from the allocator
        // that holds the stacks of all threads.
        BaseAllocator& owner = c.allocated == kMemTempAlloc ? *CurrentStack() : AllocatorOf(c.allocated);
        const int before = owner.GetNumberOfAllocations();
        void* block = LabelledAlloc(48, c.allocated);
        EXPECT_EQ(owner.GetNumberOfAllocations(), before + 1);
        LabelledFree(block, c.freed);
        EXPECT_EQ(owner.GetNumberOfAllocations(), before) << kMemoryLabelNames[c.allocated];
    }
    EXPECT_TRUE(CurrentStack()->IsEmpty());
}

// Moving a block to another allocator copies its real size, whichever allocator held it.
TEST(MemoryManager, ReallocatingIntoAnotherAllocatorKeepsTheContents) {
    for (MemoryLabel from : {kMemNewDelete, kMemTempAlloc, kMemStaticString, kMemTexture}) {
        char* block = static_cast<char*>(LabelledAlloc(300, from));
        // The cast wraps after 255, so the pattern repeats from byte 256 on; the comparison below
        // casts in the same way.
        for (int i = 0; i < 300; ++i) block[i] = static_cast<char>(i);
        char* moved = static_cast<char*>(LabelledRealloc(block, 5000, 16, kMemDefault));
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(OwnerName(moved), "ALLOC_DEFAULT");
        for (int i = 0; i < 300; ++i) ASSERT_EQ(moved[i], static_cast<char>(i)) << kMemoryLabelNames[from];
        LabelledFree(moved, kMemDefault);
    }
    EXPECT_TRUE(CurrentStack()->IsEmpty());
}

TEST(MemoryManager, ATempBlockGrownBeyondTheStackMovesToTheOverflowAllocator) {
    StackAllocator& stack = *CurrentStack();
    ASSERT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetReservedMemorySize(), MemoryManager::kMainThreadTempSize);
    char* block = static_cast<char*>(LabelledAlloc(1000, kMemTempAlloc));
    EXPECT_EQ(OwnerName(block), "ALLOC_TEMP_THREAD");
    std::memset(block, 't', 1000);
    // 200000 bytes do not fit on the stack, so the contents move to the overflow allocator and the
    // stack block is given back.
    char* grown = static_cast<char*>(LabelledRealloc(block, 200000, 16, kMemTempAlloc));
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(AllocatorOf(kMemTempOverflow).Contains(grown));
    EXPECT_EQ(grown[999], 't');
    EXPECT_TRUE(stack.IsEmpty());
    // The stack keeps a tally of the bytes it passed on. The free below uses the temp label again,
    // and the tally has to return to zero.
    EXPECT_EQ(stack.GetOverflowBytes(), 200000u);
    LabelledFree(grown, kMemTempAlloc);
    EXPECT_EQ(stack.GetOverflowBytes(), 0u);
}

TEST(MemoryManager, TempMemoryOnAThreadWithoutAStackComesFromDefault) {
    // A plain std::thread does not go through the engine's Thread class, so nothing sets up a temp
    // stack for it.
    std::thread([] {
        BaseAllocator& fallbackFor = AllocatorOf(kMemDefault);
        EXPECT_EQ(CurrentStack(), nullptr);
        const int before = fallbackFor.GetNumberOfAllocations();
        void* block = LabelledAlloc(100, kMemTempAlloc);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(OwnerName(block), "ALLOC_DEFAULT");
        // Without a stack, growing the block under the temp label keeps it in the default
        // allocator.
        block = LabelledRealloc(block, 200, 16, kMemTempAlloc);
        EXPECT_EQ(OwnerName(block), "ALLOC_DEFAULT");
        LabelledFree(block, kMemTempAlloc);
        EXPECT_EQ(fallbackFor.GetNumberOfAllocations(), before);
    }).join();
}

// Filled in by the worker and checked by the test once the thread has ended, so the expectations
// run on the main thread.
struct ThreadProbe {
    size_t reserved = 0;
    size_t resized = 0;
    bool ownedByStack = false;
    bool refusedWhileHolding = false;
};

int ProbeThreadStack(void* user) {
    ThreadProbe& probe = *static_cast<ThreadProbe*>(user);
    probe.reserved = CurrentStack()->GetReservedMemorySize();
    void* block = LabelledAlloc(64, kMemTempAlloc);
    probe.ownedByStack = OwnerName(block) == "ALLOC_TEMP_THREAD";
    {
        OrvexTest::LogCapture log;
        MemoryManager::SetTempAllocatorSize(262144);
        // Resizing while a block is live must log one entry and leave the stack at its old size.
        probe.refusedWhileHolding = log.Get().size() == 1 && CurrentStack()->GetReservedMemorySize() == probe.reserved;
    }
    // The stack has to be empty before the second resize, which is then expected to succeed.
    LabelledFree(block, kMemTempAlloc);
    MemoryManager::SetTempAllocatorSize(262144);
    probe.resized = CurrentStack()->GetReservedMemorySize();
    return 0;
}

TEST(MemoryManager, EngineThreadsGetTheirOwnTempStackForTheirLifetime) {
    BaseAllocator& temp = AllocatorOf(kMemTempAlloc);
    const size_t reservedBefore = temp.GetReservedMemorySize();
    ThreadProbe probe;
    Thread thread;
    thread.Run(ProbeThreadStack, &probe);
    thread.WaitForExit(false);
    EXPECT_EQ(probe.reserved, MemoryManager::kWorkerThreadTempSize);
    EXPECT_TRUE(probe.ownedByStack);
    EXPECT_TRUE(probe.refusedWhileHolding);
    EXPECT_EQ(probe.resized, 262144u);
    // Back at the earlier figure: the worker's stack, resized to 262144 bytes, was released when
    // its thread ended.
    EXPECT_EQ(temp.GetReservedMemorySize(), reservedBefore);
}

TEST(MemoryManager, ANumberThatIsNoLabelIsLoggedAndServedAsDefault) {
    OrvexTest::LogCapture log;
    const MemoryLabel bogus = static_cast<MemoryLabel>(200);
    void* block = LabelledAlloc(32, bogus);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(OwnerName(block), "ALLOC_DEFAULT");
    LabelledFree(block, bogus);
    // One entry comes from the allocation and one from the free, since both look up the unknown
    // label.
    EXPECT_EQ(log.Get().size(), 2u);
}

TEST(MemoryManager, TypedNewAndDeleteUseTheLabel) {
    struct Record {
        explicit Record(int v) : value(v) {}
        int value;
    };
    BaseAllocator& owner = AllocatorOf(kMemTexture);
    const int before = owner.GetNumberOfAllocations();
    // The second pair of parentheses holds the constructor arguments.
    Record* record = ORVEX_NEW(Record, kMemTexture)(7);
    EXPECT_EQ(record->value, 7);
    EXPECT_EQ(owner.GetNumberOfAllocations(), before + 1);
    ORVEX_DELETE(record, kMemTexture);
    EXPECT_EQ(owner.GetNumberOfAllocations(), before);
}

// Tears the manager down for good, so it must run in a process of its own. The result is a single
// bool, gathered step by step, because the parent can judge only the outcome.
bool TeardownFallsBackForEveryLabel() {
    MemoryManager& manager = GetMemoryManager();
    void* fromDefault = LabelledAlloc(64, kMemDefault);
    void* fromFallback = LabelledAlloc(64, kMemStaticString);
    // On the main thread this shuts the whole manager down, not just the temp stack of the thread.
    ThreadCleanupMemory();
    bool sound = !manager.IsActive() && manager.GetAllocatorCount() == 0;
    for (int label = 0; label < kMemLabelCount; ++label)
        sound = sound && manager.GetAllocator(static_cast<MemoryLabel>(label)) == manager.GetFallbackAllocator();
    // Allocation still works after the teardown, and the fallback heap serves a label that used to
    // belong to the graphics heap.
    void* after = LabelledAlloc(64, kMemTexture);
    sound = sound && manager.GetFallbackAllocator()->Contains(after);
    LabelledFree(after, kMemTexture);
    LabelledFree(fromFallback, kMemStaticString);  // the fallback heap still frees its own
    LabelledFree(fromDefault, kMemDefault);        // its allocator is gone: left alone
    std::string overview;
    ReportMemoryOverview(overview);
    ThreadInitializeMemory();  // the set-up never runs again
    // With no allocators left, the overview shrinks to its heading.
    return sound && !manager.IsActive() && overview == "Memory overview\n\n";
}

TEST(MemoryManagerDeathTest, AfterTheMainThreadsCleanupEveryLabelUsesTheFallbackHeap) {
    // The child process takes the loss of the manager, so the tests that run after this one still
    // find theirs working.
    EXPECT_IN_CHILD(TeardownFallsBackForEveryLabel);
}

}}  // namespace ::ORVEX_FILE_ID
