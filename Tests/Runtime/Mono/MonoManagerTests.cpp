/*
 * Checks how the script manager loads assemblies, finds classes by name, maps engine class IDs to
 * managed classes and serializes its own lists. The tests share the manager that GetMonoManager
 * returns and the script Domain, both already loaded before the first test runs, so a change made
 * in one test is visible to the next. For that reason a test that replaces the assembly names puts
 * them back, and later tests count on that list holding three names. Log output is checked through
 * a ConsoleCapture opened ahead of the calls that print.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MonoManager, LoadsTheEngineAndGameAssembliesAtStartUp) {
    MonoManager& manager = GetMonoManager();
    // An ASSERT, because the lines below index up to slot 2. Image slots follow the order of the
    // name list, so an assembly that was not loaded leaves a null in its place and does not shift
    // the later ones.
    ASSERT_GE(manager.GetAssemblyImages().size(), 3u);
    EXPECT_EQ(manager.GetAssemblyImages()[0], Domain::Get()->FindImage(kEngineImage));
    EXPECT_EQ(manager.GetAssemblyImages()[1], nullptr);   // never loaded from the file mask
    EXPECT_EQ(manager.GetAssemblyImages()[2], Domain::Get()->FindImage(OrvexTest::kTestScriptsImage));
    EXPECT_EQ(manager.GetAssemblyIndex("TestScripts.dll"), 2);
    // The lookup compares the whole file name, so leaving out the extension gives -1.
    EXPECT_EQ(manager.GetAssemblyIndex("TestScripts"), -1);
    EXPECT_EQ(manager.GetAssemblyIndexOfImage(manager.GetAssemblyImages()[2]), 2);
}

// Three names that load or are already known are followed by three that fail in different ways: no
// file, a file that is not an assembly, and a real stub with one byte changed.
TEST(MonoManager, EachFailedAssemblyPrintsItsOwnLineAndTheLoadError) {
    MonoManager& manager = GetMonoManager();
    const std::string folder = OrvexTest::MonoTestDataFolder() + "/Managed/";
    const char garbage[] = "not an assembly at all";
    ASSERT_TRUE(WriteBytesToFile(garbage, sizeof(garbage), folder + "Corrupt.dll"));
    std::vector<uint8_t> stale = WriteImageStub(*Domain::Get()->FindImage(OrvexTest::kTestScriptsImage));
    // XOR with 0xFF flips all bits of the last byte, so it differs from the original whatever its
    // value was. The rest of the stub is intact, and the load gets as far as the "Loading ...
    // into" line before it fails.
    stale.back() ^= 0xFF;
    ASSERT_TRUE(WriteBytesToFile(stale.data(), stale.size(), folder + "Stale.dll"));

    // This has to be a copy: a reference would change along with the assignment on the next line,
    // and the old list could not be put back.
    const std::vector<std::string> names = manager.GetAssemblyNames();
    manager.GetAssemblyNames() = {"OrvexEngine.dll", "OrvexSecond.dll", "TestScripts.dll", "Missing.dll", "Corrupt.dll", "Stale.dll"};
    OrvexTest::ConsoleCapture console;
    // One flag per name, so the vector must grow with the list. A result of true means that at
    // least one assembly failed.
    const bool failed = manager.LoadAssemblies(std::vector<bool>(6, true));
    const std::string text = console.Text();
    manager.GetAssemblyNames() = names;

    EXPECT_TRUE(failed);
    // A failure does not undo the other loads: slot 2 still holds its image while slots 3 to 5 are
    // null.
    EXPECT_EQ(manager.GetAssemblyImages()[2], Domain::Get()->FindImage(OrvexTest::kTestScriptsImage));
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(manager.GetAssemblyImages()[i], nullptr);
    EXPECT_TRUE(Contains(text, "Loading " + folder + "TestScripts.dll into Orvex Child Domain\n")) << text;
    EXPECT_TRUE(Contains(text, "Loading script assembly \"Managed/Missing.dll\" failed!")) << text;
    // A missing file is given up before the "Loading" line is printed, unlike the stale one below.
    EXPECT_FALSE(Contains(text, "Loading " + folder + "Missing.dll")) << text;
    EXPECT_TRUE(Contains(text, "Failed loading assembly Managed/Corrupt.dll\n")) << text;
    EXPECT_TRUE(Contains(text, "Loading script assembly \"Managed/Corrupt.dll\" failed!")) << text;
    EXPECT_TRUE(Contains(text, "Loading " + folder + "Stale.dll into Orvex Child Domain\n")) << text;
    EXPECT_TRUE(Contains(text, "Failed loading assembly '" + folder + "Stale.dll'\n")) << text;
    EXPECT_TRUE(Contains(text, "Loading script assembly \"Managed/Stale.dll\" failed!")) << text;
    EXPECT_TRUE(Contains(text, "(Filename: Runtime/Mono/MonoManager Line: ")) << text;
}

TEST(MonoManager, AssembliesInTheStartUpPathsArePlatformAssemblies) {
    struct Case { const char* path; bool platform; };
    const Case cases[] = {
        {"/orvex/lib/mono/System.dll", true},
        {"\\orvex\\lib\\mono\\System.dll", true},
        {"/orvex/lib/mono/sub/System.dll", false},
        {"/orvex/lib/System.dll", false},
        {"System.dll", false},
    };
    // The file must sit directly in the start-up folder, with either kind of slash. The "sub" case
    // fails because its folder is one level deeper, and a bare file name fails because it has no
    // folder.
    for (const Case& c : cases) EXPECT_EQ(IsPlatformAssemblyPath(c.path), c.platform) << c.path;

    // The query the reload installed answers each assembly loaded from a file, with its line.
    MonoManager& manager = GetMonoManager();
    Orvex::Script::Image* scripts = Domain::Get()->FindImage(OrvexTest::kTestScriptsImage);
    // The stub is written from the image already registered in the Domain, so loading it again
    // updates that same image, and the flag can be read through the scripts pointer.
    const std::vector<uint8_t> stub = WriteImageStub(*scripts);
    Orvex::Script::Image* loaded = nullptr;
    OrvexTest::ConsoleCapture console;
    // The bytes come from memory; the path passed along with them is what the platform query
    // judges.
    ASSERT_EQ(LoadImageStub(stub.data(), stub.size(), &loaded, "/orvex/lib/mono/TestScripts.dll"), ImageStubStatus::Loaded);
    EXPECT_TRUE(scripts->IsPlatformAssembly());
    ASSERT_EQ(manager.GetAssemblyNames().size(), 3u);
    // Loading the same assembly from the Managed folder asks the query again and turns the flag
    // back off, which also leaves the image as later tests expect it.
    EXPECT_FALSE(manager.LoadAssemblies({true, false, true}));   // the engine image stays loaded
    EXPECT_FALSE(scripts->IsPlatformAssembly());
    const std::string folder = OrvexTest::MonoTestDataFolder() + "/Managed/";
    // The whole text is compared, so an extra line would fail the test, such as one for the engine
    // image. It also fixes the order: the platform answer comes before the "Loading" line.
    EXPECT_EQ(console.Text(), "Platform assembly: /orvex/lib/mono/TestScripts.dll (this message is harmless)\n"
                              "Non platform assembly: " + folder + "TestScripts.dll (this message is harmless)\n"
                              "Loading " + folder + "TestScripts.dll into Orvex Child Domain\n");
}

TEST(MonoManager, FindsClassesInAssembliesByName) {
    MonoManager& manager = GetMonoManager();
    EXPECT_EQ(manager.GetMonoClassInAssembly("TestScripts.dll", "Game", "DerivedScript"), TestScripts::DerivedScript::StaticClass());
    // Not in the list: found among the loaded images by its name without ".dll".
    EXPECT_EQ(manager.GetMonoClassInAssembly("OrvexEngine", "OrvexEngine", "Camera"), OrvexEngine::Camera::StaticClass());
    EXPECT_EQ(manager.GetMonoClassInAssembly("mscorlib.dll", "System", "Random")->image->GetName(), kCoreLibraryImage);
    // An assembly that is neither in the list nor among the loaded images gives null; the class is
    // not searched for elsewhere.
    EXPECT_EQ(manager.GetMonoClassInAssembly("Nowhere.dll", "", "PlainStart"), nullptr);
    EXPECT_EQ(manager.GetMonoClass("MonoBehaviour"), OrvexEngine::MonoBehaviour::StaticClass());
    OrvexTest::ConsoleCapture console;
    // Passing true silences the report and leaves the result alone: both calls return null, and
    // the message is expected after the second one.
    EXPECT_EQ(manager.GetMonoClass("Nothing", true), nullptr);
    EXPECT_EQ(console.Text(), "");
    EXPECT_EQ(manager.GetMonoClass("Nothing"), nullptr);
    EXPECT_TRUE(Contains(console.Text(), "Mono Class Nothing couldn't be found! This might lead to random crashes later on!"));
}

TEST(MonoManager, FindClassSearchesTheCoreLibraryFirst) {
    MonoManager& manager = GetMonoManager();
    ScriptClass* shadow = TestScripts::ShadowRandom::StaticClass();
    // The assembly named by the caller does not win here: the request is for System.Random in
    // TestScripts.dll, yet the class returned belongs to the core library.
    ScriptClass* found = manager.FindClass("TestScripts.dll", "System", "Random");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, shadow);
    EXPECT_EQ(found->image->GetName(), kCoreLibraryImage);
    EXPECT_EQ(manager.FindClass("", "", "PlainStart"), TestScripts::PlainStart::StaticClass());
}

TEST(CommonScriptingClasses, EveryListedClassAndMethodIsFound) {
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    // Slots 100 and 101 stay empty.
    for (int slot = 0; slot < kCommonScriptingSlotCount; ++slot) {
        if (slot == 100 || slot == 101) continue;
        // Slots that hold a method are covered as well, since their klass must be set too. The
        // slot number is printed because the loop would otherwise not show which entry failed.
        EXPECT_NE(common.slots[slot].klass, nullptr) << "slot " << slot;
    }
    EXPECT_EQ(common.Class(kCommonMonoBehaviour), OrvexEngine::MonoBehaviour::StaticClass());
    EXPECT_EQ(common.Class(kCommonEventCopy), common.Class(kCommonEvent));
    // Class pointers are compared directly, so the array's element class must be the very object
    // stored in the Single slot.
    EXPECT_EQ(common.Class(kCommonFloatArray)->elementClass, common.Class(kCommonSingle));
    EXPECT_EQ(common.Method(kCommonIEnumeratorMoveNext)->method->name, "MoveNext");
    EXPECT_EQ(common.Class(kCommonGcScoreData)->nameSpace, "OrvexEngine.SocialPlatforms.GameCenter");
    EXPECT_EQ(common.slots[100].klass, nullptr);
}

TEST(ScriptingManager, EngineClassesMapToTheManagedClassOfTheirNearestBase) {
    MonoManager& manager = GetMonoManager();
    ScriptClass* object = OrvexEngine::Object::StaticClass();
    ScriptClass* component = OrvexEngine::Component::StaticClass();
    EXPECT_EQ(manager.ClassIDToScriptingClass(kClassObject), object);
    EXPECT_EQ(manager.ClassIDToScriptingClass(kClassComponent), component);
    // Here the fallback shows: LODGroup gives the managed Component class, the same result as
    // kClassComponent itself, and MonoManager below goes all the way up to Object.
    EXPECT_EQ(manager.ClassIDToScriptingClass(kClassLODGroup), component);
    EXPECT_EQ(manager.ClassIDToScriptingClass(kClassTransform), OrvexEngine::Transform::StaticClass());
    EXPECT_EQ(manager.ClassIDToScriptingClass(kClassMonoManager), object);
    // The reverse lookup returns the ID the managed class stands for, not one of the derived IDs
    // that fall back to it. A script class has no ID and gives -1 without trying its base.
    EXPECT_EQ(manager.ScriptingClassToClassID(component), kClassComponent);
    EXPECT_EQ(manager.ScriptingClassToClassID(object), kClassObject);
    EXPECT_EQ(manager.ScriptingClassToClassID(TestScripts::DerivedScript::StaticClass()), -1);
    // This lookup does not fall back to a base, so an engine class without a managed class of its
    // own gives null.
    EXPECT_EQ(manager.GetScriptingClassForClassID(kClassMonoManager, object), nullptr);
    // The table is indexed by class ID, so its size must be at least one more than the ID looked
    // up.
    EXPECT_GT(manager.GetClassTableSize(), size_t(kClassMonoManager));
}

TEST(MonoManager, TransfersItsScriptSetAndAssemblyNames) {
    MonoManager& manager = GetMonoManager();
    const std::vector<std::string> names = manager.GetAssemblyNames();
    // Deliberately out of order and with 50 twice, to show what reading back does to the set.
    manager.GetScripts() = {PPtr<MonoScript>(50), PPtr<MonoScript>(30), PPtr<MonoScript>(50)};
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(manager);
    // The set (count and three references), then the names, each a padded string.
    size_t expected = 4 + 3 * 8 + 4;
    // A string takes 4 bytes for its length plus its characters rounded up to a multiple of 4:
    // "TestScripts.dll" has 15, so it takes 4 + 16 = 20.
    for (const std::string& n : names) expected += 4 + (n.size() + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), expected);
    // Cleared so that the comparison below can pass only if the read fills the names in again.
    manager.GetAssemblyNames().clear();
    EXPECT_FALSE(SerializeTest::ReadFromBytes(manager, bytes).corrupt);
    EXPECT_EQ(manager.GetAssemblyNames(), names);
    // Three references were written, but reading sorts them and drops the duplicate: 50, 30, 50
    // becomes 30, 50.
    ASSERT_EQ(manager.GetScripts().size(), 2u);
    EXPECT_EQ(manager.GetScripts()[0].GetInstanceID(), 30);
    EXPECT_EQ(manager.GetScripts()[1].GetInstanceID(), 50);
    manager.GetScripts().clear();
}

}}  // namespace ::ORVEX_FILE_ID
