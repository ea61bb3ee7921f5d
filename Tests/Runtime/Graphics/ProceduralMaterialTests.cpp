/*
 * Takes procedural materials through their life: assigning inputs, linking with the kit,
 * generating textures, cloning, saving and reloading. The usual path is to build a material from
 * the fixture, adjust its flags, call FinishLoad to queue it, then Drain to run the jobs and
 * Frame(false) to finish the frame's work. Results are read from the material's flags, its linked
 * record, its textures and the captured log. Order matters, because flags and spoiled data have to
 * be in place before FinishLoad.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/ProceduralTestWorld.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::kCheckerUID;
using OrvexTest::kNoiseUID;

class ProceduralMaterialTest : public OrvexTest::ProceduralTest {
protected:
    // Compares whole messages, so a message that merely begins with the text does not count.
    bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
        for (const OrvexTest::LoggedMessage& m : log.Get())
            if (m.message == text) return true;
        return false;
    }
};

TEST_F(ProceduralMaterialTest, AssignedValuesAreNormalisedByTheInputsKind) {
    struct Case {
        const char* what;
        int internalType;
        int type;
        uint32_t flags;
        float minimum, maximum;
        float assigned, stored;
    };
    // The clamped 2.6 rounds to 3 and is lowered to 2. The unclamped -1.7 becomes -1.2 after
    // adding a half and truncates to -1, while 1.5 becomes 2. In the enumeration case 5 lies
    // inside the range 0 to 9 but is not one of the listed values 3 and 8, so the first one is
    // stored.
    const Case cases[] = {
        {"clamped integer rounds, then stays below the maximum", 4, 0, kInputClamp, 0, 2, 2.6f, 2.0f},
        {"clamped integer rises to the minimum", 4, 0, kInputClamp, 0, 2, -1.7f, 0.0f},
        {"unclamped integer adds a half and truncates", 4, 0, 0, 0, 2, -1.7f, -1.0f},
        {"unclamped integer rounds a positive half up", 8, 0, 0, 0, 2, 1.5f, 2.0f},
        {"clamped float keeps its maximum", 0, 0, kInputClamp, -1, 0.75f, 0.75f, 0.75f},
        {"clamped float is lowered to its maximum", 1, 0, kInputClamp, -1, 0.75f, 9.0f, 0.75f},
        {"an unlisted enumeration value becomes the first item", 4, kSubstanceInputEnum, kInputClamp, 0, 9, 5.0f, 3.0f},
        {"a listed enumeration value stays", 4, kSubstanceInputEnum, 0, 0, 9, 8.0f, 8.0f},
    };
    ProceduralMaterial* material = NewMaterial(nullptr, {NewOutput(kCheckerUID)}, kProceduralLoadNothing);
    for (const Case& c : cases) {
        SubstanceInput input;
        input.name = "probe";
        input.type = c.type;
        input.internalType = c.internalType;
        input.flags = c.flags;
        input.minimum = c.minimum;
        input.maximum = c.maximum;
        input.enumValues = {{3, "three"}, {8, "eight"}};
        // 5.5 differs from every expected result, so each assignment is a real change and has to
        // set kInputChanged.
        input.value.scalar[0] = 5.5f;
        // Replaces the three inputs the fixture added, so the probe is at index 0 on each round.
        material->GetInputs() = {input};
        SubstanceValue value;
        value.scalar[0] = c.assigned;
        material->AssignInputValue("probe", value);
        EXPECT_EQ(material->GetInputs()[0].value.scalar[0], c.stored) << c.what;
        EXPECT_NE(material->GetInputs()[0].flags & kInputChanged, 0u) << c.what;
    }
}

TEST_F(ProceduralMaterialTest, AnUnchangedValueSetsNoFlagButSizeAndSeedRelinkTheMaterial) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(kCheckerUID)}, kProceduralLoadCached);
    // Has to be set before FinishLoad, because linking decides whether size and seed become inputs
    // of the kit.
    material->AddFlags(kProceduralConstSizeAndSeed);
    material->FinishLoad(kAwakeFromCode);
    Drain();
    ASSERT_NE(material->GetKitHandle(), nullptr);
    // Points into the material's own input list, so the effects of the later relink can be read
    // through it.
    SubstanceInput* seed = FindInput(*material, "$randomseed");
    // A fixed seed leaves the kit's inputs.
    EXPECT_EQ(seed->internalIndex, uint32_t(-1));
    // Cleared so that a set kInputChanged could come only from the assignment that follows.
    seed->flags = 0;
    // Assigning the value it already has counts as no change, yet touching the seed at all ends
    // its fixed state: the flag goes and the material is linked again.
    material->AssignInputValue("$randomseed", seed->value);
    EXPECT_EQ(seed->flags & kInputChanged, 0u);
    EXPECT_FALSE(material->HasFlag(kProceduralInputsChangedSinceCache));
    EXPECT_FALSE(material->HasFlag(kProceduralConstSizeAndSeed));
    // Linked again, alone: the seed is a kit input now.
    ASSERT_NE(material->GetLinkedRecord(), nullptr);
    // One reference means the new record belongs to this material and is shared with no other.
    EXPECT_EQ(material->GetLinkedRecord()->referenceCount, 1);
    EXPECT_NE(seed->internalIndex, uint32_t(-1));
    // Adding one makes the value differ, and now the change is recorded against the cache.
    SubstanceValue other = seed->value;
    other.scalar[0] += 1;
    material->AssignInputValue("$randomseed", other);
    EXPECT_TRUE(material->HasFlag(kProceduralInputsChangedSinceCache));
}

TEST_F(ProceduralMaterialTest, LinkFailuresMarkTheMaterialNeverToGenerate) {
    struct Case {
        const char* what;
        std::string message;
        // Damages one part of a working setup. A plain function pointer is enough because the
        // lambdas capture nothing.
        void (*spoil)(SubstanceArchive& archive, ProceduralTexture& texture);
    };
    // The kit reports the last two failures through the same message with different error codes.
    // In the last case the graph identifier 77 is placed in the upper 32 bits, where NewOutput
    // puts it as well.
    const Case cases[] = {
        {"a package that does not read", "Failed to pack substance (substanceLinkerHandlePushAssemblyMemory)",
         [](SubstanceArchive& archive, ProceduralTexture&) {
             const uint8_t junk[8] = {1, 2, 3, 4, 5, 6, 7, 8};
             archive.SetPackageData(junk, sizeof(junk));
         }},
        {"a format the kit does not make", FormatString("Failed to pack substance (ShuffleOutputs, %d)", kPkUnsupportedFormat),
         [](SubstanceArchive&, ProceduralTexture& texture) {
             // NewOutput has already finished loading the texture, so a new choice takes effect
             // only after the format is computed again. Choice 0 selects a PVRTC format.
             texture.SetFormatChoice(0);
             texture.ComputeTextureFormat();
         }},
        {"an output the graph does not have", FormatString("Failed to pack substance (ShuffleOutputs, %d)", kPkUnknownUID),
         [](SubstanceArchive&, ProceduralTexture& texture) { texture.SetSubstanceTextureUID(uint64_t(77) << 32); }},
    };
    for (const Case& c : cases) {
        SubstanceArchive* archive = NewArchive();
        ProceduralTexture* texture = NewOutput(kCheckerUID);
        c.spoil(*archive, *texture);
        ProceduralMaterial* material = NewMaterial(archive, {texture});
        // The package numbers its inputs from 1 while internalIndex counts from 0, so index 0
        // belongs to identifier 1.
        for (SubstanceInput& input : material->GetInputs()) input.internalIdentifier = input.internalIndex + 1;
        // Capture starts after the setup, so the messages come from linking and from the queue.
        OrvexTest::LogCapture log;
        material->FinishLoad(kAwakeFromCode);
        Drain();
        EXPECT_TRUE(material->HasFlag(kProceduralNeverGenerate)) << c.what;
        EXPECT_EQ(material->GetKitHandle(), nullptr) << c.what;
        EXPECT_TRUE(Logged(log, c.message)) << c.what;
        // Final: never queued again.
        System().QueueGeneration(material);
        EXPECT_TRUE(System().HasNoWork()) << c.what;
    }
}

TEST_F(ProceduralMaterialTest, MaterialsWithoutTexturesOrPackageNeverReachTheKit) {
    // The flag is already set when NewMaterial returns, before FinishLoad. A missing texture list
    // or a missing package is enough for it, except for a baked material, which needs no package
    // to show its pixels.
    ProceduralMaterial* bare = NewMaterial(NewArchive(), {});
    EXPECT_TRUE(bare->HasFlag(kProceduralNeverGenerate));
    ProceduralMaterial* orphan = NewMaterial(nullptr, {NewOutput(kCheckerUID)});
    EXPECT_TRUE(orphan->HasFlag(kProceduralNeverGenerate));
    ProceduralMaterial* baked = NewMaterial(nullptr, {NewOutput(kCheckerUID)}, kProceduralLoadBaked);
    EXPECT_FALSE(baked->HasFlag(kProceduralNeverGenerate));
    bare->FinishLoad(kAwakeFromCode);
    orphan->FinishLoad(kAwakeFromCode);
    // There is no Drain before this check: the two materials must not have been queued in the
    // first place.
    EXPECT_TRUE(System().HasNoWork());
}

TEST_F(ProceduralMaterialTest, ClonesReuseThePackagesLinkedData) {
    SubstanceArchive* archive = NewArchive();
    ProceduralMaterial* source = NewMaterial(archive, {NewOutput(kCheckerUID)});
    source->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    // Instancing for a renderer makes the copy by cloning.
    Material* instance = Material::GetInstantiatedMaterial(source, 7);
    // The cast below is valid only for this class, so a wrong class ends the test here.
    ASSERT_EQ(instance->GetClassID(), kClassProceduralMaterial);
    ProceduralMaterial* first = static_cast<ProceduralMaterial*>(instance);
    ProceduralMaterial* second = source->Clone();
    EXPECT_TRUE(first->HasFlag(kProceduralCloneTextures));
    EXPECT_TRUE(first->HasFlag(kProceduralClonedLinkedData));
    // The first clone is drained before the second is rebuilt, so the archive already holds linked
    // data under the prototype name "sample" when the second one needs it.
    first->RebuildTextures();
    Drain();
    ASSERT_TRUE(archive->HasLinkedData("sample"));
    second->RebuildTextures();
    Drain();
    Frame(false);
    ASSERT_NE(first->GetLinkedRecord(), nullptr);
    ASSERT_NE(second->GetLinkedRecord(), nullptr);
    EXPECT_EQ(first->GetLinkedRecord()->data, archive->GetLinkedData("sample")->first);
    EXPECT_EQ(second->GetLinkedRecord()->data, archive->GetLinkedData("sample")->first);
    // Each clone has textures of its own, generated.
    ProceduralTexture* cloned = first->GetResolvedTextures()[0];
    EXPECT_NE(cloned, source->GetResolvedTextures()[0]);
    EXPECT_EQ(cloned->GetProceduralMaterial(), first);
    EXPECT_EQ(cloned->GetUploadState(), ProceduralTexture::kUploadGenerated);
    for (ProceduralMaterial* clone : {second, first}) {
        // Copied before the material is destroyed, since its own list dies with it. The clones and
        // their textures were not made by the fixture's New, so the test removes them itself.
        std::vector<PPtr<ProceduralTexture>> textures = clone->GetTexturePPtrs();
        Object::DestroySingleObject(clone);
        for (PPtr<ProceduralTexture>& texture : textures) Object::DestroySingleObject(texture.Get());
    }
}

TEST_F(ProceduralMaterialTest, AFormatChoiceAboveThreeReadsAsZero) {
    ProceduralTexture* texture = NewOutput(kCheckerUID, 1);
    // Two copies that differ only in the format choice, 1 and 3, reveal where the choice is
    // stored. The first differing byte is its position, and the test needs no knowledge of the
    // layout.
    const dynamic_array<uint8_t> one = SerializeTest::WriteToBytes(*texture);
    texture->SetFormatChoice(3);
    const dynamic_array<uint8_t> three = SerializeTest::WriteToBytes(*texture);
    ASSERT_EQ(one.size(), three.size());
    size_t offset = 0;
    while (offset < one.size() && one[offset] == three[offset]) ++offset;
    // Without a differing byte the offset would equal the size, and the write below would land
    // outside the array.
    ASSERT_LT(offset, one.size());
    dynamic_array<uint8_t> seven = one;
    seven[offset] = 7;
    ProceduralTexture* read = NewOutput(kCheckerUID, 1);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(*read, seven).corrupt);
    EXPECT_EQ(read->GetFormatChoice(), 0);
    read->FinishLoadOnLoadingThread();
    EXPECT_EQ(read->GetTextureFormat(), kTexFormatPVRTC_RGBA4);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(*read);
    // The choice itself was replaced by 0 while reading, so writing the texture again does not
    // bring the 7 back.
    EXPECT_EQ(again[offset], 0);
}

TEST_F(ProceduralMaterialTest, WritesAndReadsBackItsFields) {
    SubstanceArchive* archive = NewArchive();
    ProceduralMaterial* source = NewMaterial(archive, {NewOutput(kCheckerUID)}, kProceduralLoadCached);
    source->SetPrototypeName("");
    source->SetName("named");
    source->AddFlags(kProceduralUnused | kProceduralInputsChangedSinceCache | kProceduralAnimated);
    SubstanceHash hash;
    hash.bytes[3] = 200;
    source->SetContentHash(hash);
    // Replaces the flags from the fixture, including kInputPushAtNextComputation. That flag is
    // expected after reading, so it comes from the transfer, while the pending hint is lost and
    // the clamp stays.
    source->GetInputs()[1].flags = kInputHintPending | kInputClamp;
    source->GetInputs()[1].enumValues = {{4, "four"}};
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(*source);
    // Created without the fixture's NewMaterial, so it starts with no inputs and everything
    // checked below comes from the bytes.
    ProceduralMaterial* read = New<ProceduralMaterial>(kClassProceduralMaterial, kMemBaseObject);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(*read, bytes);
    EXPECT_FALSE(result.corrupt);
    // The reader must stop exactly at the end; a field read but not written, or the reverse, would
    // shift this position.
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(read->GetLoadingBehavior(), kProceduralLoadCached);
    EXPECT_EQ(read->GetContentHash().bytes[3], 200);
    EXPECT_EQ(read->GetPackagePPtr().GetInstanceID(), archive->GetInstanceID());
    // An empty prototype name reads as the material's own; flags 1 and 0x10000 go, 4 stays.
    EXPECT_EQ(read->GetPrototypeName(), "named");
    EXPECT_EQ(read->GetFlags(), uint32_t(kProceduralAnimated));
    ASSERT_EQ(read->GetInputs().size(), 3u);
    EXPECT_EQ(read->GetInputs()[1].flags, uint32_t(kInputClamp | kInputPushAtNextComputation));
    EXPECT_EQ(read->GetInputs()[1].enumValues[0].text, "four");
    EXPECT_EQ(read->GetInputs()[2].alteredTexturesUID.size(), 3u);
}

TEST_F(ProceduralMaterialTest, TheReadableCopyHoldsAndRecordsOneLevel) {
    ProceduralTexture* texture = NewOutput(kCheckerUID);
    ProceduralMaterial* material = NewMaterial(NewArchive(), {texture});
    material->AddFlags(kProceduralGenerateAll);
    material->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    // The texture is 4 by 4 with levels of 4, 2 and 1 pixels. The readable copy holds the first
    // level, 4 * 4 pixels of 4 bytes, which is 64 bytes; all three levels would need 84.
    ASSERT_EQ(texture->CountMipmaps(), 3);
    EXPECT_EQ(texture->GetBakedData().size(), 4u * 4u * 4u);
    EXPECT_EQ(texture->GetBakedParameters().mipLevels, 1);
    // Uploading from the readable copy replaces the generated texture, so the level count drops
    // from 3 to 1.
    texture->UploadToDevice();
    EXPECT_EQ(texture->GetUploadState(), ProceduralTexture::kUploadBaked);
    EXPECT_EQ(texture->CountMipmaps(), 1);
    // Two cells across 4 pixels are 2 pixels wide each, so x = 2 is the first pixel of the white
    // cell.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
}

// A texture of a baked material gave its pixels up with the first upload: reloading textures, with
// or without letting the device copies go first (a texture reload, a lost context), reads its file
// again and shows the baked pixels, with the settings changed since loading, and keeps no copy.
TEST_F(ProceduralMaterialTest, BakedTexturesWithoutTheirPixelsReadTheirFileAgainWhenTexturesReload) {
    const char* const kFile = "sharedassets1.assets";
    OrvexTest::TemporaryFolder folder;
    CreatePersistentManager();
    // The file name resolves into the temporary folder, both for the first load and for each later
    // reload.
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    // Baked pixels to write: the readable copy of a generated checker.
    ProceduralTexture* source = NewOutput(kCheckerUID);
    ProceduralMaterial* generator = NewMaterial(NewArchive(), {source});
    generator->AddFlags(kProceduralGenerateAll);
    generator->FinishLoad(kAwakeFromCode);
    Drain();
    Frame(false);
    ASSERT_FALSE(source->GetBakedData().empty());
    // The texture is written alone, so its reference to the generating material is cleared first.
    source->SetMaterialPPtr(0);
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*source, kFile, 1));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));

    auto* texture =
        static_cast<ProceduralTexture*>(LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 1)));
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->GetUploadState(), ProceduralTexture::kUploadBaked);
    EXPECT_TRUE(texture->GetBakedData().empty());
    ProceduralMaterial* baked = NewMaterial(NewArchive(), {texture}, kProceduralLoadBaked);
    // Changed after loading and not written to the file, so a reload that took over the file's
    // setting would undo it.
    texture->SetFilterMode(kTexFilterNearest);
    for (const bool unload : {true, false}) {
        SCOPED_TRACE(unload);
        // A fresh capture for each round; a reload that works logs nothing.
        OrvexTest::LogCapture log;
        Texture::ReloadAll(unload, true, false);
        EXPECT_EQ(texture->GetUploadState(), ProceduralTexture::kUploadBaked);
        EXPECT_TRUE(texture->GetBakedData().empty());
        EXPECT_EQ(texture->GetFilterMode(), kTexFilterNearest);
        EXPECT_EQ(texture->GetDataWidth(), 4);
        EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_EQ(OrvexTest::ReadTextureTexel(texture->GetTextureID(), 0, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
        // The streamed part runs only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    }
    Destroy(baked);
    // The loaded texture came from the persistent manager and not from New, so the fixture's
    // Destroy is not used for it. The manager goes last, after the object it loaded.
    Object::DestroySingleObject(texture);
    DestroyPersistentManager();
}

TEST_F(ProceduralMaterialTest, AnImageInputWithoutATextureIsOpaqueWhite) {
    ProceduralMaterial* material = NewMaterial(NewArchive(), {NewOutput(kCheckerUID)}, kProceduralLoadNothing);
    SubstanceInput picture;
    picture.name = "picture";
    picture.internalType = kSubstanceInternalImage;
    picture.internalIndex = 9;
    material->GetInputs().push_back(picture);
    // NewMaterial resolved textures before this input existed, so a second pass is needed to put
    // it in the list of image inputs.
    material->ResolveTextures(false);
    ASSERT_EQ(material->GetImageInputs().size(), 1u);
    struct Case {
        uint8_t format;
        bool wide;
        size_t values;
    };
    // Eight-bit channels, and sixteen-bit ones widened by 257.
    for (const Case& c : {Case{kPkFormatRGBA8, false, 16}, Case{kPkFormatRGBA16, true, 16}, Case{kPkFormatRGB16, true, 12}}) {
        PkImageRequest request = {};
        request.width = 2;
        request.height = 2;
        request.format = c.format;
        request.mipCount = 1;
        // The 9 is the input's internalIndex, not its position in the list, which is 3.
        material->ApplyTextureInput(9, request);
        const PkImageRequest& descriptor = material->GetImageInputs()[0].descriptor;
        ASSERT_NE(descriptor.image.pixels, nullptr);
        EXPECT_EQ(descriptor.width, 2u);
        for (size_t i = 0; i < c.values; ++i) {
            const uint32_t value =
                c.wide ? reinterpret_cast<const uint16_t*>(descriptor.image.pixels)[i] : descriptor.image.pixels[i];
            EXPECT_EQ(value, c.wide ? 0xFFFFu : 0xFFu) << int(c.format) << " at " << i;
        }
    }
    OrvexTest::LogCapture log;
    PkImageRequest unknown = {};
    unknown.format = kPkFormatPVRTC4;
    material->ApplyTextureInput(9, unknown);
    // No input has the index 3, so this call gives the shorter message, while the call before it
    // finds its input and fails on the format.
    material->ApplyTextureInput(3, unknown);
    EXPECT_TRUE(Logged(log, "Failed to push Substance texture input : unsupported format"));
    EXPECT_TRUE(Logged(log, "Failed to push Substance texture input"));
}

}}  // namespace ::ORVEX_FILE_ID
