/*
 * Builds the texture object by allocating it, giving it an ID, resetting it and finishing its
 * load, then points it at the caller's target whenever that is about to be drawn.
 */
#include "Runtime/Graphics/LowerResBlitTexture.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ScreenManager.h"

LowerResBlitTexture& CreateLowerResBlitTexture(int awakeMode, MemoryLabel label) {
    LowerResBlitTexture& texture = *new (AllocateObjectMemory(sizeof(LowerResBlitTexture), label)) LowerResBlitTexture(label);
    Object::AllocateInstanceID(&texture);
    texture.Reset();
    texture.FinishLoad(awakeMode);
    return texture;
}

LowerResBlitTexture& PrepareLowerResBlitTexture(uint32_t targetTexture, int targetWidth, int targetHeight) {
    LowerResBlitTexture& texture = GetScreenManager().GetLowerResBlitTexture();
    texture.SetDataSize(targetWidth, targetHeight);
    // One pixel in texture coordinates: a 960 by 540 target gives 1/960 and 1/540, so neither side
    // may be zero.
    texture.SetTexelSize(1.0f / float(targetWidth), 1.0f / float(targetHeight));
    GetGfxDevice().RegisterNativeTexture(texture.GetTextureID(), targetTexture);
    return texture;
}
