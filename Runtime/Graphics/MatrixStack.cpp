/*
 * Keeps one stack for each kind of device matrix and moves matrices between the stacks and the
 * graphics device. A push writes the current top slot and then steps up, so the saved value lies
 * just below the new top until a pop uncovers it for GetTop.
 */
#include "Runtime/Graphics/MatrixStack.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace { namespace ORVEX_FILE_ID {

MatrixStack s_Stacks[kMatrixStackCount];

Matrix4x4f FromArray(const float* values) {
    Matrix4x4f matrix;
    for (int i = 0; i < 16; ++i) matrix.m_Data[i] = values[i];
    return matrix;
}

}}  // namespace ::ORVEX_FILE_ID

void MatrixStack::Reset() {
    m_Depth = 1;
    m_Slots[0].SetIdentity();
}

void MatrixStack::Push(const Matrix4x4f& matrix) {
    // The current top takes a slot too, so 16 slots hold at most 15 saves.
    if (m_Depth >= kSlotCount) {
        ErrorString("Matrix stack full depth reached");
        return;
    }
    m_Slots[m_Depth - 1] = matrix;
    ++m_Depth;
}

void MatrixStack::Pop() {
    if (m_Depth <= 1) {
        ErrorString("Matrix stack empty");
        return;
    }
    --m_Depth;
}

MatrixStack& GetMatrixStack(MatrixStackKind kind) { return ORVEX_FILE_ID::s_Stacks[kind]; }

void ResetMatrixStacks() {
    for (MatrixStack& stack : ORVEX_FILE_ID::s_Stacks) stack.Reset();
}

void GLPushMatrix() {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    s_Stacks[kViewMatrixStack].Push(FromArray(device.GetViewMatrix()));
    s_Stacks[kWorldMatrixStack].Push(FromArray(device.GetWorldMatrix()));
    s_Stacks[kProjectionMatrixStack].Push(FromArray(device.GetProjectionMatrix()));
}

void GLPopMatrix() {
    using namespace ORVEX_FILE_ID;
    // The stacks are popped first, as the tops are the saved matrices only after that.
    for (MatrixStackKind kind : {kWorldMatrixStack, kViewMatrixStack, kProjectionMatrixStack}) s_Stacks[kind].Pop();
    GfxDevice& device = GetGfxDevice();
    device.SetViewMatrix(s_Stacks[kViewMatrixStack].GetTop().m_Data);
    device.SetWorldMatrix(s_Stacks[kWorldMatrixStack].GetTop().m_Data);
    device.SetProjectionMatrix(s_Stacks[kProjectionMatrixStack].GetTop());
}
