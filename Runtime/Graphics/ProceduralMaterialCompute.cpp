// One generation of a procedural material on the worker: input values, hints and the wanted
// outputs go to its kit handle, the kit computes, and image inputs are served on request.
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Graphics/Texture2D.h"

namespace { namespace ORVEX_FILE_ID {

// The 8-bit or block format the source image is converted to, and whether its channels are then
// widened to 16 bits.
struct RequestFormat {
    int textureFormat;
    bool wide;
};

// The kit's request format as a texture format, with 16-bit channels for the wide ones; false
// for a code the engine cannot serve.
bool MapRequestFormat(uint8_t code, RequestFormat& format) {
    switch (code) {
        case kPkFormatRGBA8: format = {kTexFormatRGBA32, false}; return true;
        case kPkFormatDXT1: format = {kTexFormatDXT1, false}; return true;
        case kPkFormatRGB8: format = {kTexFormatRGB24, false}; return true;
        case kPkFormatDXT3: format = {kTexFormatDXT3, false}; return true;
        case kPkFormatL8: format = {kTexFormatAlpha8, false}; return true;
        case kPkFormatRGBA16: format = {kTexFormatRGBA32, true}; return true;
        case kPkFormatDXT5: format = {kTexFormatDXT5, false}; return true;
        // The wide formats share the 8-bit texture format of their narrow twins: the image is
        // extracted as RGB24 first and ApplyTextureInput widens it afterwards.
        case kPkFormatRGB16: format = {kTexFormatRGB24, true}; return true;
        default: return false;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Tries the cache, then pushes values, outputs, input hints and outputs as hints, in that order,
// and starts the kit. It returns 0 only when neither kProceduralGenerateAll nor a change calls for
// computing; a material without a handle or barred from generating returns 1.
int ProceduralMaterial::ComputeOutputs(GeneratedImages& images) {
    if (HasFlag(kProceduralNeverGenerate)) return 1;
    SubstanceSystem* system = GetSubstanceSystem();
    PkHandle* handle = GetKitHandle();
    if (system == nullptr || handle == nullptr) return 1;
    SubstanceUIDSet cached;
    // A result of 1 ends the job, so the pending pushes are cancelled. With any other result, the
    // UIDs in the set are left out of the outputs asked for below.
    if (LoadOutputsFromCache(cached) == 1) {
        for (SubstanceInput& input : m_Inputs) input.flags &= ~uint32_t(kInputPushAtNextComputation);
        return 1;
    }
    system->ActivateMaterialBudget();
    bool changed = false;
    SubstanceUIDSet altered;
    PushInputValues(altered);
    // Listing every texture as altered makes PushOutputs request them all, apart from the cached
    // ones.
    if (HasFlag(kProceduralGenerateAll))
        for (ProceduralTexture* texture : m_ResolvedTextures)
            if (texture != nullptr) altered.insert(texture->GetGraphUID());
    // Both passes can reset the change flag. If an input that alters no texture is the only
    // change, pass 0 finds no outputs, the hints set the flag to true, and pass 1 sets it back to
    // false, so nothing is computed.
    PushOutputs(0, altered, cached, changed);
    PushInputHints(changed);
    PushOutputs(1, altered, cached, changed);
    if (HasFlag(kProceduralGenerateAll) || changed) {
        // A failed start is logged only: the batch is still ended and the job still counts as
        // done.
        if (PkHandleStart(handle, 0) != kPkOk) ErrorStringObject("Failed to start substance computation", GetInstanceID());
        PkHandleEndBatch(handle);
        // The images delivered while computing are the current job's.
        SaveOutputsToCache(images, cached);
        return 1;
    }
    PkHandleEndBatch(handle);
    return 0;
}

// Pushes the values of changed inputs and gathers the graph UIDs of the textures they affect. The
// flags stay set, because PushInputHints reads them afterwards and clears them.
void ProceduralMaterial::PushInputValues(SubstanceUIDSet& altered) {
    PkHandle* handle = GetKitHandle();
    size_t imageIndex = 0;
    for (SubstanceInput& input : m_Inputs) {
        const bool image = input.internalType == kSubstanceInternalImage;
        // Counted before any skip below. If the first of two image inputs is unchanged, the second
        // must still get record 1.
        const size_t thisImage = image ? imageIndex++ : 0;
        if (IsFixedAtLink(input)) continue;
        if ((input.flags & (kInputChanged | kInputPushAtNextComputation)) == 0) continue;
        int result = kPkOk;
        // These types are pushed straight from the float storage of the value.
        if (input.internalType >= 0 && input.internalType <= 3) {
            result = PkHandlePushInput(handle, 0, input.internalIndex, input.internalType, input.value.scalar, 0);
        } else if (IsSubstanceIntegerType(input.internalType)) {
            // Integer inputs are stored as floats, so they are converted first. All four slots are
            // filled, whatever the number of components.
            int32_t values[4];
            for (int k = 0; k < 4; ++k) values[k] = int32_t(std::trunc(input.value.scalar[k]));
            result = PkHandlePushInput(handle, 0, input.internalIndex, input.internalType, values, 0);
        } else if (image) {
            // Without a record the result stays kPkOk, so only this message is logged and not the
            // general one below as well.
            if (thisImage >= m_ImageInputs.size())
                ErrorStringObject("failed to apply substance input image", GetInstanceID());
            else
                result = PkHandlePushInput(handle, 0, input.internalIndex, input.internalType,
                                           &m_ImageInputs[thisImage].descriptor, 0);
        } else {
            ErrorStringObject("unsupported substance input type", GetInstanceID());
        }
        if (result != kPkOk) ErrorStringObject("Failed to apply substance input", GetInstanceID());
        // Done after a failed push too, so the affected textures are still requested.
        altered.insert(input.alteredTexturesUID.begin(), input.alteredTexturesUID.end());
    }
}

// Announces changed inputs to the kit without a value, and uses up the change flags that
// PushInputValues left in place. It has to run after that method, or no changed value would be
// pushed.
void ProceduralMaterial::PushInputHints(bool& changed) {
    PkHandle* handle = GetKitHandle();
    for (SubstanceInput& input : m_Inputs) {
        if (IsFixedAtLink(input)) continue;
        if ((input.flags & (kInputChanged | kInputHintPending)) != 0) {
            // kInputNoHint suppresses the push alone; the input still counts as a change.
            if ((input.flags & kInputNoHint) == 0 &&
                PkHandlePushInput(handle, kPkPushHint, input.internalIndex, input.internalType, nullptr, 0) != kPkOk)
                ErrorStringObject("Failed to apply substance input as hint", GetInstanceID());
            changed = true;
            input.flags &= ~uint32_t(kInputChanged);
        }
        // Set when a handle was released or textures were cloned. The values are already pushed by
        // now, and the computation must run even if no value differs.
        if ((input.flags & kInputPushAtNextComputation) != 0) {
            changed = true;
            input.flags &= ~uint32_t(kInputPushAtNextComputation);
        }
    }
}

// Pass 0 requests the outputs to compute now, and pass 1 repeats the request as a hint. Both send
// the altered textures that the cache did not supply.
void ProceduralMaterial::PushOutputs(int pass, SubstanceUIDSet& altered, const SubstanceUIDSet& cached, bool& changed) {
    SubstanceSystem* system = GetSubstanceSystem();
    if (pass == 0)
        for (ProceduralTexture* texture : m_ResolvedTextures)
            if (texture != nullptr && texture->GetLastUpload().width == 0) {
                altered.insert(texture->GetGraphUID());
                changed = true;
            }
    std::map<uint32_t, ProceduralTexture*>& outputMap = system->GetOutputMap();
    // The map belongs to the system and is filled anew in each pass, so it holds the outputs of
    // this material alone.
    outputMap.clear();
    std::vector<uint32_t> outputs;
    for (ProceduralTexture* texture : m_ResolvedTextures) {
        if (texture == nullptr || altered.count(texture->GetGraphUID()) == 0 || cached.count(texture->GetGraphUID()) != 0)
            continue;
        // The altered and cached sets hold graph UIDs, while the kit is given linked UIDs. The map
        // leads from a linked UID back to its texture.
        outputMap[texture->GetLinkedUID()] = texture;
        outputs.push_back(texture->GetLinkedUID());
    }
    if (outputs.empty()) {
        // With nothing to request, the earlier changes are dropped, which lets ComputeOutputs skip
        // the kit run.
        altered.clear();
        changed = false;
        return;
    }
    const uint32_t flags = pass == 0 ? kPkPushOutputUIDs : kPkPushOutputUIDs | kPkPushHint;
    if (PkHandlePushOutputs(GetKitHandle(), flags, outputs.data(), uint32_t(outputs.size()), 0) != kPkOk)
        ErrorStringObject("Failed to apply substance texture outputs", GetInstanceID());
}

// Serves the kit's request for one image input: finds its record, sets up buffers of the requested
// size and format, and fills them from the texture. A request that matches no input or has an
// unknown format is logged and left unserved.
void ProceduralMaterial::ApplyTextureInput(uint32_t inputIndex, PkImageRequest& request) {
    using namespace ORVEX_FILE_ID;
    size_t imageIndex = 0;
    bool found = false;
    for (const SubstanceInput& input : m_Inputs) {
        if (input.internalIndex == inputIndex && input.internalType == kSubstanceInternalImage) {
            found = true;
            break;
        }
        // Counts the image inputs before the match, which gives the same record index that
        // ResolveTextures used.
        if (input.internalType == kSubstanceInternalImage) ++imageIndex;
    }
    if (!found || imageIndex >= m_ImageInputs.size()) {
        ErrorStringObject("Failed to push Substance texture input", GetInstanceID());
        return;
    }
    RequestFormat format;
    if (!MapRequestFormat(request.format, format)) {
        ErrorStringObject("Failed to push Substance texture input : unsupported format", GetInstanceID());
        return;
    }
    SubstanceImageInput& record = m_ImageInputs[imageIndex];
    PkImageRequest& descriptor = record.descriptor;
    // Equal size and format keep the buffers and the descriptor. The pixels are still filled again
    // below, since the texture may have changed.
    const bool same = record.converted != nullptr && descriptor.width == request.width &&
                      descriptor.height == request.height && descriptor.format == request.format;
    if (!same) {
        descriptor = request;
        descriptor.image.width = uint16_t(request.width);
        descriptor.image.height = uint16_t(request.height);
        descriptor.image.format = request.format;
        descriptor.image.mipCount = request.mipCount;
        descriptor.image.channelOrder = 0;
        if (record.converted == nullptr) record.converted = new Image();
        record.converted->SetImage(int(request.width), int(request.height), format.textureFormat, false);
        if (record.wideBuffer != nullptr) ORVEX_FREE(kMemSubstance, record.wideBuffer);
        record.wideBuffer = nullptr;
        if (format.wide) {
            // Four channels of 2 bytes make 8, three make 6: 256 x 128 needs 262144 bytes as RGBA
            // and 196608 as RGB. The cast comes first so that the product is formed in size_t.
            const size_t bytes = size_t(request.width) * request.height * (format.textureFormat == kTexFormatRGBA32 ? 8 : 6);
            record.wideBuffer = static_cast<uint8_t*>(LabelledAllocEx(
                bytes, 16, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
            if (record.wideBuffer == nullptr) {
                ErrorString("Could not allocate memory for textureInput.buffer (ApplyTextureInput)");
                return;
            }
            descriptor.image.pixels = record.wideBuffer;
        } else {
            // The descriptor points into the converted image itself, so that image must live as
            // long as the kit reads these pixels.
            descriptor.image.pixels = record.converted->GetPixels();
        }
    }
    Image& image = *record.converted;
    if (record.texture == nullptr) {
        // An input without a texture reads as opaque white.
        image.ClearImage(ColorRGBA32(255, 255, 255, 255), kClearColorAlpha);
    } else if (record.texture->ExtractImage(image)) {
        // Only extracted pixels need their row order reversed; the cleared images have one colour
        // throughout.
        image.FlipImageY();
    } else {
        ErrorStringObject("Incorrect ProceduralMaterial input", GetInstanceID());
        if (!record.texture->HasImageData())
            ErrorStringObject("ProceduralMaterial: Unexpected error (Texture input is not in RAM), try a reimport",
                              record.texture->GetInstanceID());
        else
            ErrorStringObject("ProceduralMaterial: Texture input is compressed in undecompressable format, you should "
                              "switch it to RAW, then reimport the material",
                              record.texture->GetInstanceID());
        // Solid red replaces the image that could not be read, so the generation goes on and the
        // failure shows in its result.
        image.ClearImage(ColorRGBA32(255, 0, 0, 255), kClearColorAlpha);
    }
    if (format.wide && record.wideBuffer != nullptr && image.GetPixels() != nullptr) {
        const size_t channels = format.textureFormat == kTexFormatRGBA32 ? 4 : 3;
        uint16_t* wide = reinterpret_cast<uint16_t*>(record.wideBuffer);
        for (int y = 0; y < image.GetHeight(); ++y) {
            // Source rows are looked up one by one, while the wide output is written without gaps
            // between rows.
            const uint8_t* row = image.GetRowPtr(y);
            for (size_t x = 0; x < size_t(image.GetWidth()) * channels; ++x)
                *wide++ = uint16_t(row[x] * 257u);
        }
    }
}
