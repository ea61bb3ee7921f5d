/*
 * Exercises what the physics library is built on: the block allocator, the stack allocator and the
 * small matrices. The allocator tests read the strategy from pointer distances, chunk counts and
 * the stack index, so they depend on exact sizes and on the order of calls. The matrix tests
 * multiply a known vector, solve for it again and compare, then cover singular blocks and blocks
 * whose determinant leaves the float range.
 */
#include <gtest/gtest.h>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2Math.h"
#include "Runtime/Physics2D/Library/p2StackAllocator.h"

TEST(P2BlockAllocator, SmallBlocksComeFromOneChunkAndAreRecycledLastFreedFirst) {
    p2BlockAllocator allocator;
    char* a = (char*)allocator.Allocate(20);
    char* b = (char*)allocator.Allocate(20);
    // Requests of 20 bytes are served from blocks of 32, and two fresh ones are neighbours in the
    // chunk.
    EXPECT_EQ(b - a, 32);
    EXPECT_EQ(allocator.GetChunkCount(), 1);
    allocator.Free(a, 20);
    allocator.Free(b, 20);
    // The free list is a stack: b was freed last, so it comes back first, and no new block is cut.
    EXPECT_EQ(allocator.Allocate(20), b);
    EXPECT_EQ(allocator.Allocate(20), a);
    EXPECT_EQ(allocator.Allocate(0), nullptr);
}

// 170 blocks take 170 * 96 = 16320 bytes; one more would need 16416, which no longer fits the
// first chunk.
TEST(P2BlockAllocator, The171stBlockOf96BytesOpensASecondChunk) {
    p2BlockAllocator allocator;
    for (int i = 0; i < 170; ++i)
        allocator.Allocate(96);
    EXPECT_EQ(allocator.GetChunkCount(), 1);
    allocator.Allocate(96);
    EXPECT_EQ(allocator.GetChunkCount(), 2);
}

TEST(P2BlockAllocator, LargeRequestsGoToTheHeap) {
    p2BlockAllocator allocator;
    void* p = allocator.Allocate(641);
    ASSERT_NE(p, nullptr);
    // A chunk count of zero shows that the request bypassed the chunks. Free is told the same
    // size, so that it takes the matching path.
    EXPECT_EQ(allocator.GetChunkCount(), 0);
    allocator.Free(p, 641); // the sanitizer build reports a leak or a bad free otherwise
}

TEST(P2StackAllocator, BlocksPastTheBufferComeFromTheHeap) {
    auto allocator = std::make_unique<p2StackAllocator>();
    char* a = (char*)allocator->Allocate(100000);
    EXPECT_EQ(allocator->GetIndex(), 100000);
    // 100000 + 5000 exceeds the buffer, so this block comes from the heap and the index stays
    // where it was.
    char* b = (char*)allocator->Allocate(5000);
    EXPECT_EQ(allocator->GetIndex(), 100000);
    // Writes the last byte, to show that the heap block has its full length.
    b[4999] = 1;
    // Blocks must be freed in reverse order of allocation, so b goes before c is taken, and c
    // before a.
    allocator->Free(b);
    EXPECT_EQ(allocator->GetIndex(), 100000);
    char* c = (char*)allocator->Allocate(16);
    // The heap block left no gap in the buffer: the next small one starts right behind a.
    EXPECT_EQ(c, a + 100000);
    allocator->Free(c);
    allocator->Free(a);
    EXPECT_EQ(allocator->GetIndex(), 0);
}

TEST(P2Mat33, SolvesAndInvertsAndGivesZeroForSingularMatrices) {
    p2Mat33 m(p2Vec3(4.0f, 1.0f, 0.5f), p2Vec3(1.0f, 3.0f, 0.25f), p2Vec3(0.5f, 0.25f, 2.0f));
    p2Vec3 x(1.0f, -2.0f, 3.0f);
    p2Vec3 b = p2Mul(m, x);
    p2Vec3 solved = m.Solve33(b);
    EXPECT_NEAR(solved.x, x.x, 1e-5f);
    EXPECT_NEAR(solved.y, x.y, 1e-5f);
    EXPECT_NEAR(solved.z, x.z, 1e-5f);

    p2Mat33 inverse;
    // Relies on the matrix being symmetric, as m is.
    m.GetSymInverse33(&inverse);
    p2Vec3 back = p2Mul(inverse, b);
    EXPECT_NEAR(back.x, x.x, 1e-5f);
    EXPECT_NEAR(back.z, x.z, 1e-5f);

    // Reuses the matrix that held the full inverse, so the zero checked in ez.z below must have
    // been written by this call.
    m.GetInverse22(&inverse);
    p2Vec2 rhs = p2Mul22(m, p2Vec2(2.0f, 5.0f));
    p2Vec2 x2 = p2Mul22(inverse, rhs);
    EXPECT_NEAR(x2.x, 2.0f, 1e-5f);
    EXPECT_NEAR(x2.y, 5.0f, 1e-5f);
    EXPECT_EQ(inverse.ez.z, 0.0f);

    // The second column is twice the first. Both the full determinant and that of the upper block,
    // 1*4 - 2*2, are exactly 0, and the answer is a zero vector instead of infinities.
    p2Mat33 singular(p2Vec3(1.0f, 2.0f, 3.0f), p2Vec3(2.0f, 4.0f, 6.0f), p2Vec3(0.0f, 1.0f, 1.0f));
    p2Vec3 zero = singular.Solve33(p2Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    p2Vec2 zero2 = singular.Solve22(p2Vec2(1.0f, 1.0f));
    EXPECT_EQ(zero2.x, 0.0f);
    EXPECT_EQ(zero2.y, 0.0f);
}

// A joint's mass on a long lever has entries near 10^20: their determinant overflowed the float
// range, and every solve and inverse of such a block gave no number.
TEST(P2Mat33, BlocksWhoseDeterminantOverflowsFloatStillSolve) {
    // The upper block's determinant is 4e40 - 1e40 = 3e40, beyond the float limit of about 3.4e38,
    // while each entry and the right-hand side still fit.
    const float s = 1e20f;
    const p2Mat33 m(p2Vec3(2 * s, s, 0), p2Vec3(s, 2 * s, 0), p2Vec3(0, 0, s));
    const p2Vec3 x3 = m.Solve33(p2Vec3(3 * s, 3 * s, s));
    EXPECT_FLOAT_EQ(x3.x, 1.0f);
    EXPECT_FLOAT_EQ(x3.y, 1.0f);
    EXPECT_FLOAT_EQ(x3.z, 1.0f);
    p2Mat33 inverse;
    m.GetSymInverse33(&inverse);
    // The inverse of the block (2, 1; 1, 2) is (2, -1; -1, 2) / 3. Multiplying by s brings the
    // tiny entries back to that scale.
    EXPECT_FLOAT_EQ(inverse.ex.x * s, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(inverse.ey.x * s, -1.0f / 3.0f);
    EXPECT_FLOAT_EQ(inverse.ez.z * s, 1.0f);

    const p2Mat22 block(p2Vec2(2 * s, s), p2Vec2(s, 2 * s));
    const p2Vec2 solves[] = {m.Solve22(p2Vec2(3 * s, 3 * s)), block.Solve(p2Vec2(3 * s, 3 * s))};
    for (const p2Vec2& x2 : solves) {
        EXPECT_FLOAT_EQ(x2.x, 1.0f);
        EXPECT_FLOAT_EQ(x2.y, 1.0f);
    }
    m.GetInverse22(&inverse);
    const p2Mat22 inverse2 = block.GetInverse();
    for (const float entry : {inverse.ex.x, inverse2.ex.x, inverse.ey.y, inverse2.ey.y})
        EXPECT_FLOAT_EQ(entry * s, 2.0f / 3.0f);
    for (const float entry : {inverse.ey.x, inverse2.ey.x, inverse.ex.y, inverse2.ex.y})
        EXPECT_FLOAT_EQ(entry * s, -1.0f / 3.0f);
}
