/*
 * Exercises dynamic_array through appending, reserving, resizing, borrowed storage, insertion,
 * erasure and impossible sizes. Checks of element order copy the array into a std::vector with
 * Contents, so a whole array is compared at once, while capacity and owns_data show when storage
 * was replaced. Each test builds its own arrays, so no state passes from one test to the next.
 */
#include "Runtime/Core/Platform/DynamicArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

template <typename T>
std::vector<T> Contents(const dynamic_array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

TEST(DynamicArray, AppendingToAFullArrayDoublesFromOne) {
    dynamic_array<int> a;
    std::vector<size_t> capacities;
    for (int i = 0; i < 9; ++i) {
        a.push_back(i);
        capacities.push_back(a.capacity());
    }
    // Only an append to a full array replaces the storage: the fifth element takes the capacity
    // from 4 to 8 and the ninth takes it from 8 to 16.
    EXPECT_EQ(capacities, (std::vector<size_t>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
    EXPECT_EQ(Contents(a), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(a.get_memory_label(), kMemDynamicArray);
}

TEST(DynamicArray, ReserveRaisesCapacityExactlyAndKeepsContents) {
    dynamic_array<int> a(kMemSTL);
    a.push_back(7);
    a.push_back(8);
    a.reserve(13);
    EXPECT_EQ(a.capacity(), 13u);
    a.reserve(3);  // never lowers
    EXPECT_EQ(a.capacity(), 13u);
    EXPECT_EQ(Contents(a), (std::vector<int>{7, 8}));
    EXPECT_EQ(a.get_memory_label(), kMemSTL);
}

TEST(DynamicArray, ResizeFillsWithTheGivenValue) {
    dynamic_array<int> a;
    a.resize(3, 5);
    a.resize(1);
    // The shrink to 1 dropped the two later fives, so growing again has to fill slots 1 to 3 with
    // 9 and must not bring the old values back.
    a.resize(4, 9);
    EXPECT_EQ(Contents(a), (std::vector<int>{5, 9, 9, 9}));
    // A resize grows to the size asked for; doubling a capacity of 3 would have given 6.
    EXPECT_EQ(a.capacity(), 4u);
}

TEST(DynamicArray, ExternalStorageIsNeverFreedAndGrowingCopiesOut) {
    int external[3] = {1, 2, 3};
    {
        dynamic_array<int> a;
        a.assign_external(external, external + 3);
        EXPECT_FALSE(a.owns_data());
        EXPECT_EQ(a.data(), external);
        EXPECT_EQ(a.capacity(), 3u);
        // The borrowed block is full at 3 of 3, so this append has to move the elements into
        // storage the array owns.
        a.push_back(4);
        EXPECT_TRUE(a.owns_data());
        EXPECT_NE(a.data(), external);
        a[0] = 100;
        EXPECT_EQ(Contents(a), (std::vector<int>{100, 2, 3, 4}));
    }  // freeing the stack array here would be caught by the sanitizer build
    EXPECT_EQ(external[0], 1);

    dynamic_array<int> b;
    b.assign_external(external, external + 3);
    // Copying a borrowing array gives an owner with its own elements, while the move below passes
    // on the borrowed pointer, still unowned.
    dynamic_array<int> copy(b);
    EXPECT_TRUE(copy.owns_data());
    EXPECT_EQ(Contents(copy), (std::vector<int>{1, 2, 3}));
    dynamic_array<int> moved(std::move(b));
    EXPECT_FALSE(moved.owns_data());
    EXPECT_EQ(moved.data(), external);
}

TEST(DynamicArray, AppendingAnElementOfTheArrayWhileFullIsSafe) {
    const std::string onTheHeap(40, 'x');  // long enough to live on the heap
    dynamic_array<std::string> a;
    a.push_back(onTheHeap);
    ASSERT_EQ(a.size(), a.capacity());
    // The argument refers into the block that growing replaces, so its value must be taken before
    // that block goes away. The emplace_back below meets the same case at size 2.
    a.push_back(a[0]);
    a.emplace_back(a.back());
    EXPECT_EQ(Contents(a), (std::vector<std::string>(3, onTheHeap)));
}

TEST(DynamicArray, InsertAndEraseKeepOrderForNonTrivialElements) {
    dynamic_array<std::string> a;
    for (const char* s : {"a", "b", "c"}) a.push_back(s);
    a.insert(a.begin() + 1, std::string("x"));
    EXPECT_EQ(Contents(a), (std::vector<std::string>{"a", "x", "b", "c"}));
    // A range from inside the array itself.
    a.insert(a.end(), a.begin(), a.begin() + 2);
    EXPECT_EQ(Contents(a), (std::vector<std::string>{"a", "x", "b", "c", "a", "x"}));
    // The end is exclusive: this removes elements 1 and 2, "x" and "b".
    a.erase(a.begin() + 1, a.begin() + 3);
    EXPECT_EQ(Contents(a), (std::vector<std::string>{"a", "c", "a", "x"}));
    a.erase(a.begin());
    a.pop_back();
    EXPECT_EQ(Contents(a), (std::vector<std::string>{"c", "a"}));
    a.resize(4);
    EXPECT_EQ(Contents(a), (std::vector<std::string>{"c", "a", "", ""}));

    dynamic_array<std::string> copy;
    copy = a;
    a.clear();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[1], "a");
}

TEST(DynamicArray, SizeOverflowIsAClearErrorWithoutWrapping) {
    OrvexTest::LogCapture log;
    dynamic_array<uint64_t> a;
    a.push_back(1);
    // At 8 bytes an element this asks for nearly twice SIZE_MAX bytes, so the multiplication would
    // wrap if it were not checked first.
    EXPECT_THROW(a.resize(SIZE_MAX / 4), std::length_error);
    EXPECT_THROW(a.reserve(SIZE_MAX), std::length_error);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[0].message.find("size overflow"), std::string::npos);
    EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    // The array is as it was.
    EXPECT_EQ(Contents(a), (std::vector<uint64_t>{1}));
    EXPECT_EQ(a.capacity(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
