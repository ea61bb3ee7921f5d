/*
 * Builds the world the text tests run in, once and on demand, and takes it down through a test
 * listener after the last test. The font makers call StartTextWorld themselves, so a test needs no
 * set-up of its own before asking for a font. File-level statics hold the temporary folder, the
 * time manager and the flag that both start and cleanup check. Start and cleanup depend on their
 * order, as objects need the object model and the managers around them.
 */
#include "Tests/Runtime/Text/TextTestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"
#include "Tests/Support/ObjectModelSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// The names serve both to read the face and to name its .ttf file in the folder.
constexpr const char* kCoreFaces[] = {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSerif", "DejaVuSerif-Bold",
                                      "DejaVuSansMono"};
constexpr int kBuiltinFontFileID = 10102;

std::unique_ptr<OrvexTest::TemporaryFolder> s_Folder;
std::string s_FontsFolder;
TimeManager* s_Time = nullptr;
bool s_StartedObjects = false;

// Collects IDs rather than pointers: destroying one object may take others along, and an ID that
// no longer resolves is skipped.
void DestroyAllOf(int classID) {
    dynamic_array<int> ids(kMemTempAlloc);
    Object::FindAllDerivedObjects(classID, &ids, true);
    for (int id : ids)
        if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
}

// Runs before the global environments are torn down, and does nothing if no test started the
// world. Game objects go first, then the fonts, textures and meshes their components may use, and
// the classes and managers last.
class TextWorldCleanup : public testing::EmptyTestEventListener {
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (!s_StartedObjects) return;
        FlushTextMeshGenerators();
        dynamic_array<int> ids(kMemTempAlloc);
        Object::FindAllDerivedObjects(kClassGameObject, &ids, true);
        for (int id : ids)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
        for (int classID : {kClassFont, kClassTexture2D, kClassMesh}) DestroyAllOf(classID);
        // The context lets go of the manager before it is destroyed, so no dangling pointer stays
        // behind.
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(s_Time);
        Object::CleanupAllClasses();
        Object::StaticDestroy();
        ReleaseMessageIdentifiers();
        EventManager::StaticDestroy();
        DestroyBuiltinResourceManager();
        DestroyPersistentManager();
        SetDeviceSystemFontsFolder(std::string());
        s_Folder.reset();
        s_StartedObjects = false;
    }
};

// The value is unused; its initializer registers the listener before the tests run. The listener
// list owns the new object and deletes it.
const bool s_Listener = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TextWorldCleanup);
    return true;
}();

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

// Further calls return at once. The font files are written before the folder is announced to the
// device, and the object model and persistent manager exist before objects and IDs are made.
void StartTextWorld() {
    using namespace ORVEX_FILE_ID;
    if (s_StartedObjects) return;
    s_StartedObjects = true;
    s_Folder = std::make_unique<TemporaryFolder>();
    s_FontsFolder = s_Folder->Join("SystemFonts");
    CreateDirectory(s_FontsFolder);
    for (const char* face : kCoreFaces) {
        const std::vector<uint8_t> bytes = ReadDejaVuFace(face);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(s_FontsFolder + "/" + face + ".ttf", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    SetDeviceSystemFontsFolder(s_FontsFolder);

    OrvexTest::StartObjectModel();
    CreatePersistentManager();
    GetBuiltinResourceManager().InitializeBuiltinResources();
    s_Time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    s_Time->Reset();
    SetManagerPtrInContext(kTimeManagerIndex, s_Time);
    // The builtin default font where the resources file would hold it.
    const int builtinID =
        GetPersistentManager().IDForPathAndPathID(GetBuiltinResourceManager().GetResourcePath(), kBuiltinFontFileID);
    // Carries the ID looked up from the resource path, so a lookup of the builtin font finds it.
    // It lives until the cleanup destroys the remaining fonts.
    MakeDejaVuDynamicFont(builtinID, "DejaVuSans", 16, 0, 1)->SetName("Arial.ttf");
}

// Empty until StartTextWorld has run.
const std::string& TestFontsFolder() { return ORVEX_FILE_ID::s_FontsFolder; }


Font* MakeDynamicFont(const std::string& face, int fontSize, int padding, int spacing) {
    StartTextWorld();
    return MakeDejaVuDynamicFont(0, face, fontSize, padding, spacing);
}

Font* MakeStaticFont(float advance) {
    StartTextWorld();
    Font* font = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
    font->Reset();
    font->SetFontSize(16);
    font->SetLineSpacing(16.0f);
    font->SetAscent(12.0f);
    font->SetPixelScale(1.0f);
    std::vector<CharacterInfo> glyphs;
    for (int code = 32; code <= 126; ++code) {
        CharacterInfo info;
        info.index = code;
        info.vert = Rectf(0.0f, 0.0f, 8.0f, -12.0f);
        // The 95 glyphs share the texture's width in equal columns: code 65 starts at 33 / 95.
        info.uv = Rectf(float(code - 32) / 95.0f, 0.0f, 1.0f / 95.0f, 1.0f);
        info.width = advance;
        glyphs.push_back(info);
    }
    font->SetCharacterRects(glyphs);
    font->FinishLoad(kAwakeFromCode);
    return font;
}

void DestroyFont(Font* font) {
    if (font == nullptr) return;
    // Read before the font goes, since the pointer can't be fetched from it afterwards.
    Object* texture = font->GetTexture2D();
    Object::DestroySingleObject(font);
    if (texture != nullptr) Object::DestroySingleObject(texture);
}

void DestroyGameObject(GameObject* object) {
    if (object != nullptr) DestroyObjectHighLevel(object, true);
}

// Needs a started world: the time manager is null before that.
void AdvanceTextFrames(int frames) {
    for (int i = 0; i < frames; ++i) ORVEX_FILE_ID::s_Time->Update();
}

}  // namespace OrvexTest

namespace OrvexTest {

// Counts messages, not occurrences: one that holds the text twice adds 1.
int CountLogged(const LogCapture& log, const std::string& text) {
    int count = 0;
    for (const LoggedMessage& message : log.Get()) count += message.message.find(text) != std::string::npos;
    return count;
}

}  // namespace OrvexTest
