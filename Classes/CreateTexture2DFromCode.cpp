/*
 * Produces a texture object, resets it to defaults, then finishes its load with the caller's awake
 * mode.
 */
#include "Classes/CreateTexture2DFromCode.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Texture2D.h"

Texture2D* CreateTexture2DFromCode(int awakeMode, MemoryLabel label) {
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, label, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(awakeMode);
    return texture;
}
