// Saved 4x4 matrices for the scripts' matrix push and pop: the device's world, view and projection
// matrices each have a process-wide stack of 16 slots, the top one being the current entry.
#pragma once
#include "Runtime/Core/Math/Matrix4x4.h"

class MatrixStack {
public:
    static constexpr int kSlotCount = 16;

    MatrixStack() { Reset(); }

    // Depth 1 with the identity on top.
    void Reset();
    // Saves `matrix`; a full stack reports and saves nothing.
    void Push(const Matrix4x4f& matrix);
    // Drops the matrix saved last; an empty stack reports and stays as it is.
    void Pop();
    const Matrix4x4f& GetTop() const { return m_Slots[m_Depth - 1]; }
    int GetDepth() const { return m_Depth; }

private:
    Matrix4x4f m_Slots[kSlotCount];
    int m_Depth = 1;
};

enum MatrixStackKind { kWorldMatrixStack, kViewMatrixStack, kProjectionMatrixStack, kMatrixStackCount };
MatrixStack& GetMatrixStack(MatrixStackKind kind);
void ResetMatrixStacks();

// Saves the device's view, world and projection matrices, in that order.
void GLPushMatrix();
// Pops the world, view and projection stacks, then sets the device's view, world and projection
// matrices to the tops.
void GLPopMatrix();
