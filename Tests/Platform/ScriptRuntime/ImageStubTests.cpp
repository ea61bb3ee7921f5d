/*
 * Checks that an image's description survives a round trip through stub bytes and that damaged or
 * outdated bytes are refused. The tests write a stub from the registered TestScripts image, load
 * it intact or with altered copies of the bytes, and compare the status. A second test installs a
 * query that is asked about the file path, and the last compares the hashes of two hand-built
 * images.
 */
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

TEST(ImageStubs, LoadTheirCompiledInImageAndRefuseStaleOrCorruptOnes) {
    Orvex::Script::Image* image = Domain::Get()->FindImage("TestScripts");
    ASSERT_NE(image, nullptr);
    std::vector<uint8_t> stub = WriteImageStub(*image);
    Orvex::Script::Image* loaded = nullptr;
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded), ImageStubStatus::Loaded);
    // Loading answers the image that is already registered, not a new copy.
    EXPECT_EQ(loaded, image);

    std::vector<uint8_t> stale = stub;
    stale.back() ^= 1;   // the classes or fields changed since the data was built
    EXPECT_EQ(LoadImageStub(stale.data(), stale.size(), &loaded), ImageStubStatus::LoadFailed);
    // loaded still pointed at the image from the first call, so null here shows that a failed load
    // resets it.
    EXPECT_EQ(loaded, nullptr);

    std::vector<uint8_t> other = WriteImageStub(Orvex::Script::Image("NotCompiledIn"));
    EXPECT_EQ(LoadImageStub(other.data(), other.size(), &loaded), ImageStubStatus::LoadFailed);

    std::vector<uint8_t> badMagic = stub;
    badMagic[0] = 'X';
    // Malformed bytes answer OpenFailed, while well-formed ones that match no compiled-in image
    // answer LoadFailed.
    EXPECT_EQ(LoadImageStub(badMagic.data(), badMagic.size(), &loaded), ImageStubStatus::OpenFailed);
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size() - 1, &loaded), ImageStubStatus::OpenFailed);
    std::vector<uint8_t> hugeName = stub;
    hugeName[7] = 0x7F;
    EXPECT_EQ(LoadImageStub(hugeName.data(), hugeName.size(), &loaded), ImageStubStatus::OpenFailed);
    EXPECT_EQ(LoadImageStub(nullptr, 0, &loaded), ImageStubStatus::OpenFailed);
}

// Records the paths in the order they are asked, so the test can also prove when the query was not
// called.
std::vector<std::string>& AskedPaths() { static std::vector<std::string> paths; return paths; }
bool PlatformWhenInLib(const std::string& path) {
    AskedPaths().push_back(path);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    return path.rfind("/lib/", 0) == 0;
}

TEST(ImageStubs, AStubLoadedFromAFileRecordsTheHostsPlatformAnswer) {
    Orvex::Script::Image* image = Domain::Get()->FindImage("TestScripts");
    std::vector<uint8_t> stub = WriteImageStub(*image);
    std::vector<uint8_t> stale = stub;
    stale.back() ^= 1;
    Orvex::Script::Image* loaded = nullptr;
    SetPlatformAssemblyQuery(&PlatformWhenInLib);
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded, "/lib/TestScripts.dll"), ImageStubStatus::Loaded);
    EXPECT_TRUE(image->IsPlatformAssembly());
    // The stale stub is refused before the host is asked: "/data/TestScripts.dll" appears once in
    // the recorded paths, from the later good load.
    EXPECT_EQ(LoadImageStub(stale.data(), stale.size(), &loaded, "/data/TestScripts.dll"), ImageStubStatus::LoadFailed);
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded), ImageStubStatus::Loaded);   // not from a file
    // A load without a path asks nothing and keeps the earlier answer.
    EXPECT_TRUE(image->IsPlatformAssembly());
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded, "/data/TestScripts.dll"), ImageStubStatus::Loaded);
    EXPECT_FALSE(image->IsPlatformAssembly());
    SetPlatformAssemblyQuery(nullptr);
    // With no query installed, even a path under /lib/ leaves the flag false and adds no recorded
    // path.
    EXPECT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded, "/lib/TestScripts.dll"), ImageStubStatus::Loaded);
    EXPECT_EQ(AskedPaths(), (std::vector<std::string>{"/lib/TestScripts.dll", "/data/TestScripts.dll"}));
    EXPECT_FALSE(image->IsPlatformAssembly());
}

TEST(ImageStubs, TheHashFollowsFieldNames) {
    Orvex::Script::Image a("A"), b("A");
    a.AddClass("N", "C").fields.push_back(ScriptField{"speed", ScriptKind::R4, nullptr, nullptr, kAccessPublic, false, false, false, 16, nullptr, {}});
    b.AddClass("N", "C").fields.push_back(ScriptField{"sped", ScriptKind::R4, nullptr, nullptr, kAccessPublic, false, false, false, 16, nullptr, {}});
    // The images differ in one letter of a field name, so only that can separate the hashes.
    EXPECT_NE(ComputeImageHash(a), ComputeImageHash(b));
}

}}  // namespace ::ORVEX_FILE_ID
