/*
 * Tests the disk cache of generated procedural textures, from folder names and file parsing up to
 * whole materials. The parsing and naming tests need no setup; the others share one temporary
 * Library folder, one services object and the caching manager for the whole suite. In those, a
 * material is loaded, its queued work is drained and a frame is run, after which the test looks at
 * the files, the cache listing, the compute counter and the texels. Because the cache outlives a
 * single test, each test uses a content hash of its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"
#include "Runtime/Graphics/SubstanceCacheFile.h"
#include "Tests/Runtime/Graphics/ProceduralTestWorld.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::kCheckerUID;
using OrvexTest::kNoiseUID;

// A Library folder of the test's own, and a record of the files marked against backups.
class CacheServices : public IPlatformServices {
public:
    // Only the Library folder and the backup record matter here; preferences are not stored, and
    // their getters hand back the caller's default.
    explicit CacheServices(std::string library) : m_Library(std::move(library)) {}
    double GetTimeSinceStartup() override { return 0.0; }
    bool SetPreferenceInt(const std::string&, int) override { return false; }
    int GetPreferenceInt(const std::string&, int defaultValue) override { return defaultValue; }
    bool SetPreferenceString(const std::string&, const std::string&) override { return false; }
    std::string GetPreferenceString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    std::string GetBundlePath() override { return std::string(); }
    std::string GetDocumentsFolder() override { return std::string(); }
    std::string GetCachesFolder() override { return std::string(); }
    std::string GetLibraryFolder() override { return m_Library; }
    // Records the path and returns 0, touching no file attributes.
    int ExcludeFromBackup(const std::string& path) override {
        excluded.push_back(path);
        return 0;
    }

    // Grows over the whole suite, so tests search it for a path instead of comparing its size.
    std::vector<std::string> excluded;

private:
    std::string m_Library;
};

// The folder and the services live as long as the suite, because the platform layer keeps a raw
// pointer to the services.
std::unique_ptr<OrvexTest::TemporaryFolder> s_Home;
std::unique_ptr<CacheServices> s_Services;

class SubstanceCacheTest : public OrvexTest::ProceduralTest {
protected:
    static void SetUpTestSuite() {
        OrvexTest::ProceduralTest::SetUpTestSuite();
        s_Home = std::make_unique<OrvexTest::TemporaryFolder>();
        // The directory has to exist before the caching manager is initialized with it.
        mkdir(s_Home->Join("Library").c_str(), 0755);
        s_Services = std::make_unique<CacheServices>(s_Home->Join("Library"));
        SetPlatformServices(s_Services.get());
        GetCachingManager().Initialize(s_Home->Join("Library"));
    }
    static void TearDownTestSuite() {
        GetCachingManager().Initialize(std::string());
        // The raw pointer is withdrawn before its owner is reset, and the folder goes last.
        SetPlatformServices(nullptr);
        s_Services.reset();
        s_Home.reset();
    }

    // A material of the cached behaviour whose content hash names folder `id`.
    ProceduralMaterial* NewCachedMaterial(uint8_t id, ProceduralTexture*& checker, ProceduralTexture*& noise) {
        // The caller's pointers are overwritten, so after a second call they name the new
        // material's outputs, not those of the first.
        checker = NewOutput(kCheckerUID);
        noise = NewOutput(kNoiseUID);
        ProceduralMaterial* material = NewMaterial(NewArchive(), {checker, noise}, kProceduralLoadCached);
        SubstanceHash hash;
        // Two materials made with the same id share a cache folder; a different id keeps tests
        // apart.
        hash.bytes[0] = id;
        material->SetContentHash(hash);
        return material;
    }
    // The order matters: FinishLoad starts the work, Drain lets it complete, and the frame comes
    // before texels are read. Compute counts and cache files can already be checked after Drain.
    void Generate(ProceduralMaterial* material) {
        material->FinishLoad(kAwakeFromCode);
        Drain();
        Frame(false);
    }
    // Names are full paths, as the comparison with folder + "/101.cache" shows. The list stays
    // empty when no entry is read.
    std::vector<std::string> Listed(const ProceduralMaterial& material) {
        uint32_t time = 0;
        std::vector<std::string> names;
        ReadEntryInfo(GetSubstanceCacheFolder(material), time, &names);
        return names;
    }
};

TEST(SubstanceCacheNames, PrintEachHashByteAsTwoHexDigits) {
    struct Case {
        std::vector<uint8_t> start;
        const char* prefix;
    };
    // Small bytes keep their leading zero: 10 prints as 0a and 200 as c8, so {0, 10, 200} begins
    // with 000ac8.
    const Case cases[] = {{{0, 10, 200}, "000ac8"}, {{1, 25}, "0119"}, {{12, 5}, "0c05"}, {{255}, "ff"}};
    for (const Case& c : cases) {
        // Bytes after the given start stay zero, so the rest of the 32 digits must be 0. For {255}
        // that is ff and thirty zeros.
        uint8_t hash[16] = {};
        std::copy(c.start.begin(), c.start.end(), hash);
        const std::string name = SubstanceCacheFolderName(hash);
        EXPECT_EQ(name.size(), 32u);
        EXPECT_EQ(name.substr(0, std::strlen(c.prefix)), c.prefix);
        EXPECT_EQ(name.find_first_not_of('0', std::strlen(c.prefix)), std::string::npos) << name;
    }
}

TEST(SubstanceCacheFiles, AreReadOnlyAtTheirExactLength) {
    // A 4x4 RGBA32 chain of three levels is 84 bytes.
    std::vector<uint8_t> file(16 + 84, 0xAB);
    // The three levels hold 16, 4 and 1 pixels of 4 bytes, which makes 84, and they follow a
    // 16-byte header.
    PkGeneratedImage image = {};
    image.width = 4;
    image.height = 4;
    image.mipCount = 3;
    PkStoreImageRecord(image, file.data());
    // Bytes 12 to 15 hold the data length, low byte first. They are set after the record is
    // stored, so that they read 84 whatever it put there.
    file[12] = 84;
    file[13] = file[14] = file[15] = 0;
    struct Case {
        const char* what;
        size_t length;
        size_t expected;
        bool reads;
    };
    // A file is accepted only if its real length, the length in its header and the length the
    // caller expects all agree. The last case leaves the file whole and changes only the
    // expectation to 80.
    const Case cases[] = {
        {"exact", file.size(), 84, true},
        {"shorter than promised", file.size() - 1, 84, false},
        {"header only", 16, 84, false},
        {"shorter than the header", 15, 84, false},
        {"a count that is not the chain", file.size(), 80, false},
    };
    for (const Case& c : cases) {
        PkGeneratedImage read = {};
        size_t offset = 0;
        EXPECT_EQ(ParseSubstanceCacheFile(file.data(), c.length, c.expected, read, offset), c.reads) << c.what;
        if (c.reads) {
            EXPECT_EQ(read.mipCount, 3);
        }
    }
    // One surplus byte is refused too, so the length check is an equality and not a minimum.
    std::vector<uint8_t> longer = file;
    longer.push_back(0);
    PkGeneratedImage read = {};
    size_t offset = 0;
    EXPECT_FALSE(ParseSubstanceCacheFile(longer.data(), longer.size(), 84, read, offset));
}

TEST_F(SubstanceCacheTest, ASecondMaterialOfTheSameContentReadsTheCacheWithoutComputing) {
    ProceduralTexture *checker = nullptr, *noise = nullptr;
    ProceduralMaterial* first = NewCachedMaterial(1, checker, noise);
    Generate(first);
    EXPECT_TRUE(first->HasFlag(kProceduralCacheWritten));
    const std::string folder = GetSubstanceCacheFolder(*first);
    const std::string checkerFile = folder + "/100.cache";
    std::vector<std::string> listed = Listed(*first);
    // Sorted first, so that the test does not depend on the order in which entries were listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{checkerFile, folder + "/101.cache"}));
    EXPECT_EQ(GetFileLength(checkerFile), 16 + 84);
    EXPECT_NE(std::find(s_Services->excluded.begin(), s_Services->excluded.end(), checkerFile), s_Services->excluded.end());

    // Baseline for the second material: an unchanged counter proves that its pixels came from the
    // files.
    const uint64_t computed = PkGetComputeCount();
    ProceduralMaterial* second = NewCachedMaterial(1, checker, noise);
    Generate(second);
    EXPECT_EQ(PkGetComputeCount(), computed);
    EXPECT_EQ(checker->GetUploadState(), ProceduralTexture::kUploadGenerated);
    // One white and one black texel show that the cached pattern reached the texture, which the
    // upload state alone would not.
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(SubstanceCacheTest, ATruncatedFileIsDeletedDroppedAndComputedAgain) {
    ProceduralTexture *checker = nullptr, *noise = nullptr;
    ProceduralMaterial* first = NewCachedMaterial(2, checker, noise);
    Generate(first);
    const std::string folder = GetSubstanceCacheFolder(*first);
    const std::string checkerFile = folder + "/100.cache";
    // Cuts the pixel data to 40 of its 84 bytes and leaves the header whole, so only the length
    // gives the damage away.
    ASSERT_EQ(truncate(checkerFile.c_str(), 16 + 40), 0);

    const uint64_t computed = PkGetComputeCount();
    ProceduralMaterial* second = NewCachedMaterial(2, checker, noise);
    second->FinishLoad(kAwakeFromCode);
    Drain();
    // One damaged file costs exactly one computation, although the noise file was left untouched.
    EXPECT_EQ(PkGetComputeCount(), computed + 1);
    // Written again by the computation, whole.
    EXPECT_EQ(GetFileLength(checkerFile), 16 + 84);
    // Two entries mean the checker file was listed again after being dropped, and not listed
    // twice.
    EXPECT_EQ(Listed(*second).size(), 2u);
    Frame(false);
    EXPECT_EQ(OrvexTest::ReadTextureTexel(checker->GetTextureID(), 0, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(noise->GetUploadState(), ProceduralTexture::kUploadGenerated);
}

TEST_F(SubstanceCacheTest, ChangedInputsNeitherReadNorWriteTheCache) {
    ProceduralTexture *checker = nullptr, *noise = nullptr;
    ProceduralMaterial* material = NewCachedMaterial(3, checker, noise);
    // The flag must be set before Generate, since loading is where the cache would be consulted.
    material->AddFlags(kProceduralInputsChangedSinceCache);
    const uint64_t computed = PkGetComputeCount();
    Generate(material);
    EXPECT_EQ(PkGetComputeCount(), computed + 1);
    EXPECT_FALSE(material->HasFlag(kProceduralCacheWritten));
    // With a hash no other test uses, an empty listing shows that this material stored nothing.
    EXPECT_TRUE(Listed(*material).empty());
}

}}  // namespace ::ORVEX_FILE_ID
