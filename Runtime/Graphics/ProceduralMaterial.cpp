/*
 * Takes a procedural material from load to regeneration: references become raw pointers, alpha
 * sources are linked, then the substance system is asked to link or to generate. Edits of inputs
 * set flags on them, and the next generation reads those flags to know what to push. A clone
 * begins with its source's texture references and swaps them for its own at its first rebuild. The
 * linked kit data is counted by reference, so the last material to release it frees it.
 */
#include "Runtime/Graphics/ProceduralMaterial.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// Only behaviours 0 and 5 answer false. Baked (3) answers true, which is why CloneTextures tests
// for it before it calls this.
bool GeneratesOnLoad(int behavior) {
    return behavior != kProceduralLoadNothing && behavior != kProceduralLoadCachedNothing;
}

// Half away from zero for positive values, toward zero for negative ones: 0.5 added, then truncated.
float RoundForInteger(float value) { return std::trunc(value + 0.5f); }

// The object a reference names, of the class asked for: thread-safely on the loading thread (only
// what is loaded or can be read there), else through an ordinary lookup that loads it.
Object* ResolveReference(int instanceID, int classID, bool onLoadingThread) {
    if (instanceID == 0) return nullptr;
    Object* object = onLoadingThread ? Object::IDToPointerThreadSafe(instanceID) : PPtr<Object>(instanceID).Get();
    // The class test is what makes the static_casts in ResolveTextures valid: an object of another
    // class counts as missing.
    return object != nullptr && object->IsDerivedFrom(classID) ? object : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// The mutex is built at the first call, which the language makes thread-safe. Being one for all
// materials, it also makes edits of two different materials wait for each other.
Mutex& ProceduralMaterial::GetInputsMutex() {
    static Mutex s_InputsMutex;
    return s_InputsMutex;
}

ProceduralMaterial::ProceduralMaterial(MemoryLabel label) : Material(label) {
    if (SubstanceSystem* system = GetSubstanceSystem()) m_LoadBatch = system->GetLoadBatch();
}

ProceduralMaterial::~ProceduralMaterial() {
    if (SubstanceSystem* system = GetSubstanceSystem()) {
        // A texture's destruction may have marked this material forgotten while it lived on and
        // was queued again: its own destruction removes every job regardless.
        RemoveFlags(kProceduralForgotten);
        // Scoped to this block, so it covers ForgetMaterial and is gone before the handle and the
        // images are freed.
        ObjectMutexReleased released;
        system->ForgetMaterial(this);
    }
    // Jobs are removed before this point because a generation uses the handle, the image buffers
    // and the texture pointers that are given up from here on.
    ReleaseLinkedHandle();
    FreeImageInputs();
    // A listed texture can belong to another material, as a clone first lists its source's
    // textures. Only back pointers to this material are cleared.
    for (ProceduralTexture* texture : m_ResolvedTextures)
        if (texture != nullptr && texture->GetProceduralMaterial() == this) texture->SetProceduralMaterial(nullptr);
}

// Restores the values of the member initialisers for these fields; this class's textures, inputs
// and flags are not touched here.
void ProceduralMaterial::Reset() {
    Material::Reset();
    m_Width = m_Height = 9;
    m_GenerateMipmaps = true;
    m_LoadingBehavior = kProceduralLoadGenerate;
    m_AnimationUpdateRate = 42;
}

// The entry becomes null and is not erased, so m_ResolvedTextures keeps the same indices as
// m_Textures. Loops over the list must therefore test for null.
void ProceduralMaterial::DetachTexture(const ProceduralTexture* texture) {
    std::replace(m_ResolvedTextures.begin(), m_ResolvedTextures.end(), const_cast<ProceduralTexture*>(texture),
                 static_cast<ProceduralTexture*>(nullptr));
}

// The records own the converted image and the wide buffer, but not the texture they point to.
void ProceduralMaterial::FreeImageInputs() {
    for (SubstanceImageInput& record : m_ImageInputs) {
        delete record.converted;
        if (record.wideBuffer != nullptr) ORVEX_FREE(kMemSubstance, record.wideBuffer);
    }
    m_ImageInputs.clear();
}

// Drops the converted images and keeps the records and their wide buffers. With the image null,
// ApplyTextureInput takes the next request as a new one and sets up the buffers again.
void ProceduralMaterial::ReleaseImageInputCopies() {
    for (SubstanceImageInput& record : m_ImageInputs) {
        delete record.converted;
        record.converted = nullptr;
    }
}

void ProceduralMaterial::FinishLoadOnLoadingThread() {
    using namespace ORVEX_FILE_ID;
    ResolveTextures(true);
    LinkAlphaSources();
    // Behaviours 1 and 4 alone ask for linking here; for the others this step ends with resolved
    // pointers.
    if (m_LoadingBehavior == kProceduralLoadGenerate || m_LoadingBehavior == kProceduralLoadCached)
        if (SubstanceSystem* system = GetSubstanceSystem()) system->RequestLinking(this);
}

void ProceduralMaterial::FinishLoad(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    Material::FinishLoad(awakeMode);
    SubstanceSystem* system = GetSubstanceSystem();
    // After a threaded read this work is left to FinishLoadOnLoadingThread, so it must not be
    // repeated here with the ordinary lookup.
    if ((awakeMode & kAwakeFromReadThreaded) == 0) {
        ResolveTextures(false);
        LinkAlphaSources();
        if (GeneratesOnLoad(m_LoadingBehavior) && system != nullptr) system->QueueGeneration(this);
    }
    if (system != nullptr) system->TrackAnimatedMaterial(this);
}

// Resolves the package, then the image inputs, then the output textures. An empty texture list, a
// missing package on a material that is not baked, or a missing output texture sets
// kProceduralNeverGenerate and returns at once, which makes ComputeOutputs do nothing. A missing
// image input is no failure: its reference is zeroed and a plain white image stands in later.
void ProceduralMaterial::ResolveTextures(bool onLoadingThread) {
    using namespace ORVEX_FILE_ID;
    if (m_Textures.empty()) {
        AddFlags(kProceduralNeverGenerate);
        return;
    }
    m_Package = static_cast<SubstanceArchive*>(
        ResolveReference(m_SubstancePackage.GetInstanceID(), kClassSubstanceArchive, onLoadingThread));
    if (m_Package == nullptr) m_SubstancePackage.SetInstanceID(0);
    if (m_Package == nullptr && m_LoadingBehavior != kProceduralLoadBaked) {
        AddFlags(kProceduralNeverGenerate);
        return;
    }
    // Counts image inputs only: for float, image, float, image the records are 0 and 1.
    // PushInputValues and ApplyTextureInput count the same way, so the order of m_Inputs ties each
    // input to its record.
    size_t imageIndex = 0;
    for (SubstanceInput& input : m_Inputs) {
        if (input.internalType != kSubstanceInternalImage) continue;
        if (m_ImageInputs.size() <= imageIndex) m_ImageInputs.emplace_back();
        Object* texture = ResolveReference(input.value.texture.GetInstanceID(), kClassTexture2D, onLoadingThread);
        if (texture == nullptr) input.value.texture.SetInstanceID(0);
        m_ImageInputs[imageIndex++].texture = static_cast<Texture2D*>(texture);
    }
    // New entries start as null, so after an early return below the textures not reached yet read
    // as missing.
    m_ResolvedTextures.resize(m_Textures.size(), nullptr);
    for (size_t i = 0; i < m_Textures.size(); ++i) {
        Object* object = ResolveReference(m_Textures[i].GetInstanceID(), kClassProceduralTexture, onLoadingThread);
        if (object == nullptr) {
            AddFlags(kProceduralNeverGenerate);
            return;
        }
        ProceduralTexture* texture = static_cast<ProceduralTexture*>(object);
        m_ResolvedTextures[i] = texture;
        // The first material to resolve a texture becomes its owner. A clone still sharing its
        // source's textures does not take them over.
        if (texture->GetProceduralMaterial() == nullptr) texture->SetProceduralMaterial(this);
    }
}

// A texture with alpha source 5 gets the graph UID of the first listed texture whose usage type is
// 5. One that already has a UID is skipped, so calling this again changes nothing for it.
void ProceduralMaterial::LinkAlphaSources() {
    for (ProceduralTexture* texture : m_ResolvedTextures) {
        if (texture == nullptr || texture->GetAlphaSource() == 0 || texture->GetAlphaSourceGraphUID() != 0) continue;
        for (ProceduralTexture* source : m_ResolvedTextures)
            if (source != nullptr && source->GetUsageType() == texture->GetAlphaSource()) {
                texture->SetAlphaSourceGraphUID(source->GetGraphUID());
                break;
            }
    }
}

// The first rebuild of a clone goes to CloneTextures, which removes the flag and requests linking;
// later calls queue a generation directly. A baked material is never queued from here.
void ProceduralMaterial::RebuildTextures() {
    if (HasFlag(kProceduralCloneTextures)) {
        CloneTextures();
        return;
    }
    if (m_LoadingBehavior == kProceduralLoadBaked) return;
    if (SubstanceSystem* system = GetSubstanceSystem()) system->QueueGeneration(this);
}

void ProceduralMaterial::UpdateAnimation(float time) {
    if (m_AnimationUpdateRate <= 0) return;
    // The rate is in milliseconds: with 42 and a last time of 1.000 s, 1.040 is ignored and 1.043
    // passes. A time below the last one passes at once, so a clock set back does not stall the
    // animation.
    if (!(time < m_LastTime) && !(time > m_LastTime + float(m_AnimationUpdateRate) / 1000.0f)) return;
    m_LastTime = time;
    {
        // The enclosing block ends this lock before RebuildTextures, so the inputs are not locked
        // while textures are cloned or work is queued.
        Mutex::AutoLock lock(GetInputsMutex());
        for (const SubstanceInput& input : m_Inputs)
            if (input.name == "$time") {
                SubstanceValue value;
                value.scalar[0] = time;
                // The time is handed to the system as a staged change; the input's stored value is
                // not written here.
                if (SubstanceSystem* system = GetSubstanceSystem()) system->StageInputChange(this, input.name, value);
                break;
            }
    }
    RebuildTextures();
}

// While the flag is set, generation skips these two inputs. AssignInputValue clears the flag once
// either of them is assigned.
bool ProceduralMaterial::IsFixedAtLink(const SubstanceInput& input) const {
    return HasFlag(kProceduralConstSizeAndSeed) && (input.name == "$outputsize" || input.name == "$randomseed");
}

// Finds the input by name, corrects the value to one the input accepts, then stores and flags it
// if it differs. An unknown name is ignored. A filled enum list takes precedence over clamping,
// and clamping over plain rounding.
void ProceduralMaterial::AssignInputValue(const std::string& name, const SubstanceValue& assigned) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(GetInputsMutex());
    auto found = std::find_if(m_Inputs.begin(), m_Inputs.end(), [&](const SubstanceInput& in) { return in.name == name; });
    if (found == m_Inputs.end()) return;
    SubstanceInput& input = *found;
    SubstanceValue value = assigned;
    const int components = SubstanceComponentCount(input.internalType);
    const bool integer = IsSubstanceIntegerType(input.internalType);
    if (input.type == kSubstanceInputEnum && !input.enumValues.empty()) {
        // With enum values 1, 4 and 7, a request for 4 is kept and a request for 5 becomes 1, the
        // first in the list.
        const int wanted = int(value.scalar[0]);
        if (std::none_of(input.enumValues.begin(), input.enumValues.end(),
                         [&](const SubstanceEnumItem& item) { return item.value == wanted; }))
            value.scalar[0] = float(input.enumValues.front().value);
    } else if ((input.flags & kInputClamp) != 0) {
        for (int k = 0; k < components; ++k) {
            if (integer) {
                // The bounds lose their fractions before the clamp: for a range of 0.5 to 7.9 they
                // are 0 and 7, so 7.6 rounds to 8 and ends as 7.
                const float low = std::trunc(input.minimum), high = std::trunc(input.maximum);
                value.scalar[k] = std::min(std::max(RoundForInteger(value.scalar[k]), low), high);
            } else {
                value.scalar[k] = std::min(std::max(value.scalar[k], input.minimum), input.maximum);
            }
        }
    } else if (integer) {
        for (int k = 0; k < components; ++k) value.scalar[k] = RoundForInteger(value.scalar[k]);
    }
    // Images are compared by texture reference, other inputs only by the components their type
    // has; leftovers in the remaining scalars don't count as a change.
    const bool differs = input.type == kSubstanceInputImage
                             ? value.texture != input.value.texture
                             : !std::equal(value.scalar, value.scalar + components, input.value.scalar);
    if (differs) {
        input.value = value;
        // Set only for a real difference, so assigning the same value again causes no push.
        input.flags |= kInputChanged;
        if (UsesOutputCache()) AddFlags(kProceduralInputsChangedSinceCache);
    }
    // Outside the test above on purpose of order: even an unchanged size or seed ends the fixed
    // state.
    if (HasFlag(kProceduralConstSizeAndSeed) && (name == "$outputsize" || name == "$randomseed")) {
        // From now on both are ordinary kit inputs: the material is linked again, alone.
        RemoveFlags(kProceduralConstSizeAndSeed);
        // Must come before the new link: it gives up this material's share of the old record and
        // marks every input to be pushed to the next handle.
        ReleaseLinkedHandle();
        PackSubstances({this});
    }
}

void ProceduralMaterial::ReleaseLinkedHandle() {
    // The exchange leaves null behind, so a second call finds no record and cannot release the
    // same share twice. With three materials on one record the count goes 3, 2, 1, and the third
    // release frees it.
    if (SubstanceLinkedRecord* record = m_Linked.exchange(nullptr, std::memory_order_acq_rel)) {
        if (record->referenceCount <= 1) {
            if (record->handle != nullptr) PkHandleRelease(record->handle);
            if (record->ownsData && record->data != nullptr) ORVEX_FREE(kMemSubstance, record->data);
            ORVEX_DELETE(record, kMemSubstance);
        } else {
            --record->referenceCount;
        }
    }
    // Runs without a record too: whichever handle comes next has been given none of the values
    // yet.
    for (SubstanceInput& input : m_Inputs) input.flags |= kInputPushAtNextComputation;
}

ProceduralMaterial* ProceduralMaterial::Clone() const {
    ProceduralMaterial* clone =
        static_cast<ProceduralMaterial*>(Object::Produce(kClassProceduralMaterial, 0, kMemBaseObject, kCreateDefault));
    clone->Reset();
    clone->FinishLoad(kAwakeFromInstantiate);
    clone->m_SubstancePackage = m_SubstancePackage;
    clone->m_PrototypeName = m_PrototypeName;
    clone->m_Width = m_Width;
    clone->m_Height = m_Height;
    // References are copied, not textures, so both materials name the same ones until
    // CloneTextures runs.
    clone->m_Textures = m_Textures;
    clone->m_AnimationUpdateRate = m_AnimationUpdateRate;
    clone->m_Inputs = m_Inputs;
    clone->m_LoadingBehavior = m_LoadingBehavior;
    const uint32_t dropped = kProceduralCloneTextures | kProceduralConstSizeAndSeed | kProceduralClonedLinkedData;
    // Replaces the whole word, so flags that the clone's own FinishLoad may have set over its
    // still empty texture list are lost unless the source has them as well.
    clone->SetFlags((GetFlags() & ~dropped) | kProceduralCloneTextures | kProceduralClonedLinkedData);
    // Off the main thread the clone keeps its pointers unresolved, as the lookup used below may
    // load objects. CloneTextures resolves them later.
    if (!Thread::CurrentThreadIsMainThread()) return clone;
    clone->ResolveTextures(false);
    return clone;
}

void ProceduralMaterial::CloneTextures() {
    // Removed first, so the next RebuildTextures queues a generation and does not clone again. A
    // baked clone keeps its source's textures.
    RemoveFlags(kProceduralCloneTextures);
    if (m_LoadingBehavior == kProceduralLoadBaked) return;
    for (PPtr<ProceduralTexture>& reference : m_Textures) {
        ProceduralTexture* source = reference.Get();
        if (source == nullptr) continue;
        reference.SetInstanceID(ProceduralTexture::CloneForMaterial(*source, *this)->GetInstanceID());
    }
    for (SubstanceInput& input : m_Inputs) input.flags |= kInputPushAtNextComputation;
    // The old list may point at the source's textures; emptying it keeps those pointers from
    // outliving an early return of ResolveTextures.
    m_ResolvedTextures.clear();
    ResolveTextures(false);
    // Behaviours 0 and 5 would not generate on their own, so the flag keeps the request that led
    // here until linking is done.
    if (!ORVEX_FILE_ID::GeneratesOnLoad(m_LoadingBehavior)) AddFlags(kProceduralGenerateWhenLinked);
    if (SubstanceSystem* system = GetSubstanceSystem()) system->RequestLinking(this);
}

// Baked materials, and all materials on a pure unload, move their existing textures off or onto
// the device. Any other material has its textures generated again, but only if one of them had
// been uploaded.
void ProceduralMaterial::ReloadAll(bool unload, bool upload) {
    dynamic_array<Object*> materials(kMemTempAlloc);
    if (Object::FindAllDerivedObjectPointers(kClassProceduralMaterial, &materials, true) == 0) return;
    SubstanceSystem* system = GetSubstanceSystem();
    // Work under way ends first, since the loop resets upload records and textures that a running
    // job may be using.
    if (system != nullptr) system->WaitForBatch(nullptr);
    for (Object* object : materials) {
        ProceduralMaterial& material = *static_cast<ProceduralMaterial*>(object);
        bool hadUpload = false;
        for (ProceduralTexture* texture : material.m_ResolvedTextures) {
            if (texture == nullptr) continue;
            const int state = texture->GetUploadState();
            if (state == ProceduralTexture::kUploadBaked || state == ProceduralTexture::kUploadGenerated) {
                texture->ResetUploadRecord();
                hadUpload = true;
            }
        }
        if (material.m_LoadingBehavior == kProceduralLoadBaked || (unload && !upload)) {
            for (ProceduralTexture* texture : material.m_ResolvedTextures) {
                if (texture == nullptr) continue;
                if (unload) texture->UnloadFromDevice(false);
                if (upload) texture->UploadToDevice();
            }
        } else if (hadUpload) {
            material.RebuildTextures();
        }
    }
    // Waits again for the generations queued by the loop before returning to the caller.
    if (system != nullptr) system->WaitForBatch(nullptr);
}

// Runs after writing as well as reading. An empty prototype name takes the object's name, and
// kProceduralUnused is dropped on reading only, so a save leaves it on the live object.
void ProceduralMaterial::FixFieldsAfterTransfer(bool reading) {
    if (m_PrototypeName.empty()) m_PrototypeName = GetName();
    RemoveFlags(kProceduralInputsChangedSinceCache);
    if (reading) RemoveFlags(kProceduralUnused);
}

void ProceduralMaterial::RegisterClass() {
    // The parent class has to be known before this one names it, whichever class's callback
    // happens to run first.
    if (Object::ClassIDToRTTI(kClassMaterial) == nullptr) Material::RegisterClass();
    Object::RegisterClass(kClassProceduralMaterial, kClassMaterial, "ProceduralMaterial", sizeof(ProceduralMaterial),
                          &ProduceObject<ProceduralMaterial>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ProceduralMaterial, kClassProceduralMaterial, &ProceduralMaterial::RegisterClass,
                               nullptr, nullptr, nullptr)

template <class TransferFunction>
void ProceduralMaterial::Transfer(TransferFunction& transfer) {
    // The order of these calls is the order of the serialised fields; moving one changes the data
    // layout.
    Material::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_GenerateMipmaps, "m_GenerateMipmaps");
    // Pads after the one-byte bool so that the following data starts aligned.
    transfer.Align();
    transfer.Transfer(m_Textures, "m_Textures");
    // The flags are atomic, so they pass through a plain copy. On reading the stored word replaces
    // them all; on writing the same word is put back.
    uint32_t flags = GetFlags();
    transfer.Transfer(flags, "m_Flags");
    SetFlags(flags);
    transfer.Transfer(m_LoadingBehavior, "m_LoadingBehavior");
    transfer.Transfer(m_SubstancePackage, "m_SubstancePackage");
    transfer.Transfer(m_Inputs, "m_Inputs");
    transfer.Transfer(m_PrototypeName, "m_PrototypeName");
    transfer.Transfer(m_AnimationUpdateRate, "m_AnimationUpdateRate");
    transfer.Transfer(m_Hash, "m_Hash");
    // A type tree pass only describes the fields, so it must leave the object's values alone.
    if constexpr (!TransferFunction::IsTypeTreeTransfer()) FixFieldsAfterTransfer(TransferFunction::IsReading());
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ProceduralMaterial)
