// Linking procedural materials: their package is pushed into the kit's linker, each texture gets
// an output of exactly its form, the outputs textures use are selected, and the linked binary
// becomes one kit handle that the materials of the batch share.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Graphics/SubstanceSystem.h"

namespace { namespace ORVEX_FILE_ID {

// The material the linker's UID-renaming callback acts on; linking never runs on two threads.
ProceduralMaterial* s_MaterialBeingLinked = nullptr;

// Textures react to kind 0 and inputs to kind 1, each matched by its original UID, so the original
// stays usable as the key while only the linked UID changes. The texture loop runs to the end
// because several textures can take their colour or alpha from one output; the input loop stops at
// its first match. With no material set, the call has no effect.
void OnUIDRenamed(PkLinkerHandle*, int kind, uint32_t oldUID, uint32_t newUID) {
    ProceduralMaterial* material = s_MaterialBeingLinked;
    if (material == nullptr) return;
    if (kind == 0) {
        for (ProceduralTexture* texture : material->GetResolvedTextures()) {
            if (texture == nullptr) continue;
            if (texture->GetGraphUID() == oldUID) texture->SetLinkedUID(newUID);
            if (texture->GetAlphaSourceGraphUID() == oldUID) texture->SetAlphaSourceLinkedUID(newUID);
        }
    } else if (kind == 1) {
        for (SubstanceInput& input : material->GetInputs())
            if (input.internalIdentifier == oldUID) {
                input.linkedIdentifier = newUID;
                break;
            }
    }
}

// Owns the kit's linker context and the handle made from it. Create may stop halfway and return
// false; the destructor then releases whatever was made, so callers need no cleanup of their own
// on an early return.
struct Linker {
    PkLinkerContext* context = nullptr;
    PkLinkerHandle* handle = nullptr;

    bool Create() {
        if (PkLinkerContextCreate(&context, kPkLinkerVersion, kPkLinkerTarget) != kPkOk) return false;
        if (PkLinkerContextSetCallback(context, kPkLinkerCallbackUIDRenamed, reinterpret_cast<void*>(&OnUIDRenamed)) !=
            kPkOk)
            return false;
        return PkLinkerHandleCreate(&handle, context) == kPkOk;
    }
    void Release() {
        // The handle goes before the context it was created from. Both pointers are cleared
        // afterwards, so the destructor does nothing after an explicit Release.
        if (handle != nullptr) PkLinkerHandleRelease(handle);
        if (context != nullptr) PkLinkerContextRelease(context);
        handle = nullptr;
        context = nullptr;
    }
    ~Linker() { Release(); }
};

// The flag is what later calls look at: PackSubstances skips a marked material, and
// SubstanceSystem neither links it, queues it nor stages input changes for it.
void MarkAll(const std::vector<ProceduralMaterial*>& materials) {
    for (ProceduralMaterial* material : materials) material->AddFlags(kProceduralNeverGenerate);
}

// Both PVRTC formats share one kit code. Every format without a case becomes RGBA8, ARGB32 among
// them, whose different channel order ShuffleOutputs arranges itself.
int LinkerFormatCode(int textureFormat) {
    switch (textureFormat) {
        case kTexFormatDXT1: return kPkFormatDXT1;
        case kTexFormatDXT5: return kPkFormatDXT5;
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4: return kPkFormatPVRTC4;
        case kTexFormatETC1: return kPkFormatETC1;
        default: return kPkFormatRGBA8;
    }
}

// The input UIDs of a package, learnt once per material from a handle of the package alone.
bool LearnInputUIDs(ProceduralMaterial& material, SubstanceArchive& package) {
    // A separate linker keeps this trial link out of the batch's linker, where the package would
    // otherwise be pushed once too often.
    Linker linker;
    const void* data = nullptr;
    size_t size = 0;
    if (!linker.Create() ||
        PkLinkerPushPackage(linker.handle, package.GetPackageData().data(), package.GetPackageData().size()) != kPkOk ||
        PkLinkerLink(linker.handle, &data, &size) != kPkOk)
        return false;
    // The kit reads linked data 4-byte aligned.
    std::vector<uint32_t> aligned((size + 3) / 4);
    // The word count is rounded up: 10 bytes need (10 + 3) / 4 = 3 words, while the kit is still
    // told the size is 10. The copy is made while the linker that produced the data still exists.
    std::memcpy(aligned.data(), data, size);
    PkHandle* handle = nullptr;
    if (PkHandleInit(&handle, GetSubstanceSystem()->GetKitContext(), aligned.data(), size, 0) != kPkOk) return true;
    for (SubstanceInput& input : material.GetInputs()) {
        PkInputDesc desc = {};
        // At this point internalIndex is a position in the package's own handle. PackSubstances
        // later overwrites it with the position in the shared handle, which it finds through the
        // UID stored here.
        if (PkHandleGetInputDesc(handle, input.internalIndex, &desc) == kPkOk) input.internalIdentifier = desc.uid;
    }
    PkHandleRelease(handle);
    return true;
}

// Returns null when memory runs out, which the caller must test. The block belongs to the caller
// and is freed under the same memory label.
uint8_t* CopyLinkedData(const void* data, size_t size) {
    uint8_t* copy = static_cast<uint8_t*>(
        LabelledAllocEx(size, 32, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
    if (copy != nullptr) std::memcpy(copy, data, size);
    return copy;
}

}}  // namespace ::ORVEX_FILE_ID

// Replaces each texture's pushed output with a new one in the texture's own format, mipmap request
// and channel layout. The linked UIDs must already hold the values left by the push. It returns 0
// on success, or the kit's code at the first failure, when earlier textures have already been
// switched to their new outputs.
int ShuffleOutputs(PkLinkerHandle* linker, const std::vector<ProceduralTexture*>& textures,
                   std::vector<SubstanceInput>& inputs) {
    using namespace ORVEX_FILE_ID;
    for (ProceduralTexture* texture : textures) {
        if (texture == nullptr) continue;
        const uint32_t pushed = texture->GetLinkedUID();
        // Kept because the linked UID is overwritten below, while PackSubstances still selects
        // outputs by the UID they had before.
        texture->SetPreShuffleUID(pushed);
        PkShuffleDescriptor descriptor = {};
        auto set = [&](int channel, uint32_t uid, uint32_t source, float a, float b) {
            descriptor.channels[channel] = {uid, source, a, b};
        };
        switch (texture->GetUsageMode()) {
            // In mode 3, channels 0 to 2 all read channel 1 of the pushed output and channel 3
            // reads its channel 0. Mode 4 keeps every channel in place, as the default does for
            // colour, but sets the flag and other number pairs.
            case 3:
                descriptor.flag = 1;
                for (int c = 0; c < 3; ++c) set(c, pushed, 1, 1.0f, 0.0f);
                set(3, pushed, 0, 0.0f, 1.0f);
                break;
            case 4:
                descriptor.flag = 1;
                set(0, pushed, 0, 0.0f, 1.0f);
                set(1, pushed, 1, 1.0f, 0.0f);
                set(2, pushed, 2, 0.0f, 1.0f);
                set(3, pushed, 3, 0.0f, 1.0f);
                break;
            default: {
                for (int c = 0; c < 3; ++c) set(c, pushed, uint32_t(c), 0.0f, 0.0f);
                // Alpha may come from a different output than colour. Without an alpha source, or
                // when its linked UID is 0, the texture's own output supplies it. A grayscale
                // source is read from channel 0, any other from channel 3.
                const uint32_t alphaUID = texture->GetAlphaSource() != 0 && texture->GetAlphaSourceLinkedUID() != 0
                                              ? texture->GetAlphaSourceLinkedUID()
                                              : pushed;
                set(3, alphaUID, texture->IsAlphaSourceGrayscale() ? 0 : 3, 0.0f, 0.0f);
                break;
            }
        }
        // Moves the last entry to the front, so channels ordered 0, 1, 2, 3 become 3, 0, 1, 2 and
        // alpha comes first, as ARGB32 stores it.
        if (texture->GetTextureFormat() == kTexFormatARGB32) std::rotate(descriptor.channels, descriptor.channels + 3, descriptor.channels + 4);
        uint32_t uid = 0;
        const int result = PkLinkerCreateShuffledOutput(linker, &uid, LinkerFormatCode(texture->GetTextureFormat()),
                                                        texture->GetMipmapRequest(), 2, &descriptor);
        if (result != kPkOk) return result;
        texture->SetLinkedUID(uid);
        // A texture that borrows alpha must be regenerated when that alpha changes. If an input
        // alters output 7 and this texture, with graph UID 9, takes its alpha from 7, then 9 joins
        // the input's set too.
        if (texture->GetAlphaSource() != 0)
            for (SubstanceInput& input : inputs)
                if (input.alteredTexturesUID.count(texture->GetAlphaSourceGraphUID()) != 0)
                    input.alteredTexturesUID.insert(texture->GetGraphUID());
    }
    return 0;
}

// A material that fails on its own is flagged and left out while the rest of the batch goes on; a
// failure of the shared steps flags all the materials still in the batch. Afterwards each material
// either holds a reference to the common record or carries the never-generate flag.
void PackSubstances(const std::vector<ProceduralMaterial*>& materials) {
    using namespace ORVEX_FILE_ID;
    Linker linker;
    if (!linker.Create()) {
        ErrorString("Failed to initialize substance linker");
        MarkAll(materials);
        return;
    }
    std::vector<ProceduralMaterial*> linked;
    for (ProceduralMaterial* material : materials) {
        if (material->HasFlag(kProceduralNeverGenerate)) continue;
        SubstanceArchive* package = material->GetPackage();
        if (package == nullptr) {
            material->AddFlags(kProceduralNeverGenerate);
            continue;
        }
        s_MaterialBeingLinked = material;
        // Linked UIDs start from the graph UIDs before the push, because the renaming callback
        // overwrites just those that change. Resetting them after the push would lose the new
        // values.
        for (ProceduralTexture* texture : material->GetResolvedTextures())
            if (texture != nullptr) texture->SetLinkedUID(texture->GetGraphUID());
        std::vector<SubstanceInput>& inputs = material->GetInputs();
        if (!inputs.empty() && inputs.front().internalIdentifier == 0 && !LearnInputUIDs(*material, *package)) {
            ErrorStringObject("Failed to initialize substance linker", material->GetInstanceID());
            material->AddFlags(kProceduralNeverGenerate);
            continue;
        }
        for (SubstanceInput& input : inputs) input.linkedIdentifier = input.internalIdentifier;
        for (ProceduralTexture* texture : material->GetResolvedTextures())
            if (texture != nullptr) texture->SetAlphaSourceLinkedUID(texture->GetAlphaSourceGraphUID());
        // One push serves several prototypes of a package, but a second material of the same
        // prototype needs a copy of its own. For materials of prototypes A, B and again A, the
        // first pushes, the second reuses that push and the third pushes again.
        if (!package->IsPushed() || package->HasLinkedPrototype(material->GetPrototypeName())) {
            const dynamic_array<uint8_t>& bytes = package->GetPackageData();
            if (PkLinkerPushPackage(linker.handle, bytes.data(), bytes.size()) != kPkOk) {
                ErrorStringObject("Failed to pack substance (substanceLinkerHandlePushAssemblyMemory)",
                                  material->GetInstanceID());
                material->AddFlags(kProceduralNeverGenerate);
                continue;
            }
            package->SetPushed();
        }
        package->AddLinkedPrototype(material->GetPrototypeName());
        if (const int result = ShuffleOutputs(linker.handle, material->GetResolvedTextures(), inputs)) {
            ErrorString(FormatString("Failed to pack substance (ShuffleOutputs, %d)", result));
            material->AddFlags(kProceduralNeverGenerate);
            continue;
        }
        // Size and seed are fixed in the linked data under the input's linked UID, so this has to
        // follow the push and its renames. The scalars are cut to whole numbers, and a refused
        // input ends the loop without failing the material.
        if (material->HasFlag(kProceduralConstSizeAndSeed))
            for (const SubstanceInput& input : inputs) {
                if (input.name != "$outputsize" && input.name != "$randomseed") continue;
                int32_t values[4];
                for (int k = 0; k < 4; ++k) values[k] = int32_t(input.value.scalar[k]);
                if (PkLinkerSetConstantInput(linker.handle, input.linkedIdentifier, values) != kPkOk) break;
            }
        linked.push_back(material);
    }
    // From here on the callback finds no material, so renames during later kit calls change
    // nothing.
    s_MaterialBeingLinked = nullptr;
    // Covers the whole batch, including materials that dropped out, since their packages may have
    // been pushed as well. Each way out below has to run it once.
    auto resetBatch = [&] {
        for (ProceduralMaterial* material : materials)
            if (SubstanceArchive* package = material->GetPackage()) package->ResetBatch();
    };
    if (linked.empty()) {
        resetBatch();
        return;
    }
    if (PkLinkerSelectOutputs(linker.handle, kPkSelectClear, 0) != kPkOk) {
        ErrorString("Failed to pack substances (substanceLinkerHandleSelectOutputs)");
        MarkAll(linked);
        resetBatch();
        return;
    }
    // Walking backwards lets a failing material be erased without shifting the ones still to be
    // visited.
    for (size_t i = linked.size(); i-- > 0;) {
        for (ProceduralTexture* texture : linked[i]->GetResolvedTextures()) {
            if (texture == nullptr) continue;
            const int result = PkLinkerSelectOutputs(linker.handle, kPkSelectOne, texture->GetPreShuffleUID());
            if (result != kPkOk) {
                ErrorString(FormatString("Failed to pack substance (Substance_Linker_Select_Select, %d)", result));
                linked[i]->AddFlags(kProceduralNeverGenerate);
                linked.erase(linked.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    }
    if (linked.empty()) {
        resetBatch();
        return;
    }
    SubstanceLinkedRecord* record = static_cast<SubstanceLinkedRecord*>(
        LabelledAllocEx(sizeof(SubstanceLinkedRecord), 32, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory,
                        __FILE__, __LINE__));
    if (record == nullptr) {
        ErrorString("Could not allocate memory for Substance data (PackSubstances)");
        MarkAll(linked);
        resetBatch();
        return;
    }
    new (record) SubstanceLinkedRecord();
    ProceduralMaterial& first = *linked.front();
    SubstanceArchive* firstPackage = first.GetPackage();
    // Linked data can be kept in the archive for reuse only when the batch is a single cloned
    // material; a larger batch's binary holds the other materials' graphs too.
    const bool singleClone = linked.size() == 1 && first.HasFlag(kProceduralClonedLinkedData);
    const std::pair<uint8_t*, size_t>* stored = singleClone ? firstPackage->GetLinkedData(first.GetPrototypeName()) : nullptr;
    bool ownsData = true;
    if (stored != nullptr) {
        record->data = stored->first;
        record->size = stored->second;
        ownsData = false;
    } else {
        const void* data = nullptr;
        size_t size = 0;
        if (PkLinkerLink(linker.handle, &data, &size) != kPkOk) {
            ErrorStringObject("Failed to pack substances (substanceLinkerHandleLink)", first.GetInstanceID());
            MarkAll(linked);
            ORVEX_DELETE(record, kMemSubstance);
            resetBatch();
            return;
        }
        // Once stored, the bytes belong to the archive and the record merely points at them, so
        // ownsData is false. If storing fails, the record gets its own copy instead.
        if (singleClone && firstPackage->StoreLinkedData(first.GetPrototypeName(), static_cast<const uint8_t*>(data), size)) {
            stored = firstPackage->GetLinkedData(first.GetPrototypeName());
            record->data = stored->first;
            record->size = stored->second;
            ownsData = false;
        } else {
            if (singleClone) WarningString(FormatString("Failed to save SBSBIN data for material %s", first.GetName()));
            record->data = CopyLinkedData(data, size);
            record->size = size;
            if (record->data == nullptr) {
                ErrorString("Could not allocate memory for Substance linked data");
                MarkAll(linked);
                ORVEX_DELETE(record, kMemSubstance);
                resetBatch();
                return;
            }
        }
    }
    record->ownsData = ownsData;
    resetBatch();
    // By now the record points at the archive's bytes or at its own copy, so the linker's buffer
    // is no longer needed.
    linker.Release();
    auto freeRecord = [&] {
        if (ownsData && record->data != nullptr) ORVEX_FREE(kMemSubstance, record->data);
        ORVEX_DELETE(record, kMemSubstance);
    };
    if (PkHandleInit(&record->handle, GetSubstanceSystem()->GetKitContext(), record->data, record->size, 0) != kPkOk) {
        ErrorStringObject("Failed to pack substances (substanceHandleInit)", first.GetInstanceID());
        MarkAll(linked);
        freeRecord();
        return;
    }
    for (ProceduralMaterial* material : linked) {
        bool complete = true;
        for (SubstanceInput& input : material->GetInputs()) {
            // Indices are looked up again because the shared handle numbers the inputs of all
            // linked materials together. The value -1 stands for not found.
            input.internalIndex = uint32_t(-1);
            PkInputDesc desc = {};
            for (uint32_t index = 0; PkHandleGetInputDesc(record->handle, index, &desc) == kPkOk; ++index)
                if (desc.uid == input.linkedIdentifier) {
                    input.internalIndex = index;
                    break;
                }
            // Inputs turned into constants may be absent from the linked data, so their absence
            // doesn't count against the material.
            const bool fixed = material->HasFlag(kProceduralConstSizeAndSeed) &&
                               (input.name == "$outputsize" || input.name == "$randomseed");
            if (input.internalIndex == uint32_t(-1) && !fixed) complete = false;
        }
        if (!complete) {
            ErrorStringObject("Failed to pack substances (SubstanceInputDesc)", material->GetInstanceID());
            material->AddFlags(kProceduralNeverGenerate);
            continue;
        }
        material->SetLinkedRecord(record);
        // One reference per material that uses the record. When none qualified, the block below
        // frees the handle and the record, as nobody else would.
        ++record->referenceCount;
    }
    if (record->referenceCount == 0) {
        PkHandleRelease(record->handle);
        freeRecord();
    }
}
