/*
 * Loads the script assemblies and turns them into the class lookups the engine uses. FinishLoad
 * drives it: ReloadAssembly drops old managed state and loads the engine assembly, LoadAssemblies
 * adds the game assemblies, then the class tables are rebuilt and the common classes filled.
 * Assembly names and images share one index, and an image slot is null while its assembly is not
 * loaded. The wrapper class table is also published through two atomics, which must be reset
 * before the vector behind them changes or dies.
 */
#include "Runtime/Mono/MonoManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"
#include "Runtime/Mono/ScriptingStaticCalls.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"
#include "Runtime/Serialize/PreloadManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kLogFile = "Runtime/Mono/MonoManager";
constexpr const char* kManagedFolder = "Managed";
constexpr const char* kEngineNamespace = "OrvexEngine";
constexpr const char* kStaticMethodNamespaces[] = {"OrvexEngine", "OrvexEditor", "OrvexEditorInternal"};

// The wrapper classes by class ID, published for wrapper creation on any thread.
std::atomic<ScriptClass* const*> g_WrapperClasses{nullptr};
std::atomic<size_t> g_WrapperClassCount{0};

void PublishWrapperClasses(const std::vector<ScriptClass*>& classes) {
    // The count goes first: a reader that sees the new pointer then also sees the count stored
    // before it. The pointer leads into the given vector, so that vector must stay unchanged until
    // the next reset.
    g_WrapperClassCount.store(classes.size(), std::memory_order_release);
    g_WrapperClasses.store(classes.empty() ? nullptr : classes.data(), std::memory_order_release);
}

void ResetWrapperClasses() {
    g_WrapperClasses.store(nullptr, std::memory_order_release);
    g_WrapperClassCount.store(0, std::memory_order_release);
}

double SecondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string StripDllExtension(const std::string& name) {
    const size_t at = name.rfind(".dll");
    return at == std::string::npos ? name : name.substr(0, at);
}

// Reads the stub of one assembly; null (after the console lines) when it cannot be loaded.
Orvex::Script::Image* LoadAssemblyImage(const std::string& relativePath) {
    const std::string absolutePath = PathToAbsolutePath(relativePath);
    std::string data;
    if (!ReadStringFromFile(data, absolutePath)) return nullptr;
    Orvex::Script::Image* image = nullptr;
    const ImageStubStatus status = LoadImageStub(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &image, absolutePath);
    if (status == ImageStubStatus::OpenFailed) {
        PrintConsole("Failed loading assembly %s\n", relativePath.c_str());
        return nullptr;
    }
    PrintConsole("Loading %s into Orvex Child Domain\n", absolutePath.c_str());
    if (status == ImageStubStatus::LoadFailed) {
        PrintConsole("Failed loading assembly '%s'\n", absolutePath.c_str());
        return nullptr;
    }
    return image;
}

}}  // namespace ::ORVEX_FILE_ID

// The base constructor receives this object while its own members are not yet built, so it may
// keep the reference but must not call through it.
MonoManager::MonoManager(MemoryLabel label, ObjectCreationMode)
    : ScriptingManager(label, *this, ORVEX_NEW(ScriptingMethodFactory_Mono, kMemScriptManager)()) {
    ORVEX_FILE_ID::ResetWrapperClasses();
    ClearCommonScriptingClasses(GetCommonClasses());
}

// The published pointer leads into m_WrapperClasses, which is destroyed right after this body.
MonoManager::~MonoManager() { ORVEX_FILE_ID::ResetWrapperClasses(); }

void MonoManager::FinishLoad(int) {
    using namespace ORVEX_FILE_ID;
    const double start = SecondsNow();
    if (ReloadAssembly() != kReloadSucceeded) return;
    // ReloadAssembly has already loaded slot 0, and its bit keeps it, as a clear bit would null
    // the image. Slot 1 stays clear, and later slots follow their files. With four names, of which
    // the third has a file and the fourth has none, the mask is 1, 0, 1, 0.
    std::vector<bool> mask(m_AssemblyNames.size(), false);
    if (!mask.empty()) mask[0] = true;
    for (size_t i = 2; i < m_AssemblyNames.size(); ++i)
        mask[i] = IsFileCreated(PathToAbsolutePath(PathJoin(kManagedFolder, m_AssemblyNames[i])));
    // The result is not used: a game assembly that fails to load is logged, its slot stays null
    // and the rest are still loaded. The class tables are rebuilt only now, when the images are in
    // place.
    LoadAssemblies(mask);
    RebuildClassTables();
    InitializeCommonClasses();
    // No behaviour or script is expected to exist yet; finding one is reported but does not stop
    // the load.
    if (Object::FindAllDerivedObjects(kClassMonoBehaviour, nullptr, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0");
    if (Object::FindAllDerivedObjects(kClassMonoScript, nullptr, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0");
    PrintConsole("- Completed reload, in %6.3f seconds\n", SecondsNow() - start);
}

MonoManager::ReloadStatus MonoManager::ReloadAssembly() {
    using namespace ORVEX_FILE_ID;
    PrintConsole("Begin MonoManager ReloadAssembly\n");
    PreloadManagerInstance().DrainAll();
    PreloadManagerInstance().Shutdown();
    if (!m_AssemblyImages.empty()) ErrorString("Reload Assembly may not be called multiple times in the player");

    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(kClassObject, &objects, true);
    for (Object* object : objects)
        if (object->GetCachedScriptingObject()) object->SetCachedScriptingObject(nullptr);

    ClearCommonScriptingClasses(GetCommonClasses());
    GetMethodRegistry().Clear();
    GetTypeRegistry().Clear();
    // Nulling keeps the size, so indexes still match the names, and lets LoadAssemblies load slots
    // 0 and 1 again.
    std::fill(m_AssemblyImages.begin(), m_AssemblyImages.end(), nullptr);

    InstallPlatformAssemblyQuery();
    // A one-entry mask loads the engine assembly alone. LoadAssemblies answers true on failure,
    // hence the negation; an empty name list loads nothing and also counts as success.
    std::vector<bool> mask(1, true);
    if (!LoadAssemblies(mask)) return kReloadSucceeded;
    for (size_t i = 0; i < 2 && i < m_AssemblyImages.size(); ++i) m_AssemblyImages[i] = nullptr;
    // Unpublish before m_WrapperClasses is cleared, so that a later reader gets null and not a
    // pointer into an emptied table.
    ResetWrapperClasses();
    GetClassTable().clear();
    m_WrapperClasses.clear();
    ClearCommonScriptingClasses(GetCommonClasses());
    return kReloadFailed;
}

bool MonoManager::LoadAssemblies(const std::vector<bool>& mask) {
    using namespace ORVEX_FILE_ID;
    if (m_AssemblyNames.empty()) return false;
    bool failed = false;
    bool reloadedEngine = false;
    for (size_t i = 0; i < mask.size() && i < m_AssemblyNames.size(); ++i) {
        if (!mask[i]) {
            if (i < m_AssemblyImages.size()) m_AssemblyImages[i] = nullptr;
            continue;
        }
        // Growing to i + 1 fills skipped slots with null: if slot 2 is loaded right after slot 0,
        // slot 1 appears as null.
        if (m_AssemblyImages.size() < i + 1) m_AssemblyImages.resize(i + 1, nullptr);
        if (i < 2 && m_AssemblyImages[i]) continue;
        const std::string relativePath = PathJoin(kManagedFolder, m_AssemblyNames[i]);
        m_AssemblyImages[i] = LoadAssemblyImage(relativePath);
        if (!m_AssemblyImages[i]) {
            const std::string message = FormatString("Loading script assembly \"%s\" failed!", relativePath.c_str());
            DebugStringToConsole(message.c_str(), 0, kLogFile, __LINE__, kLogModeError, 0, GetInstanceID());
            failed = true;
        }
        if (i < 2) reloadedEngine = true;
    }
    // Runs once the images are stored, because FindStaticMethod searches them through the global
    // manager. A pass that finds slots 0 and 1 already loaded or masked out skips it. The
    // exception is caught and dropped, so a failing catcher does not stop the load.
    if (reloadedEngine)
        if (const ScriptMethod* catcher = FindStaticMethod("UnhandledExceptionHandler", "RegisterUECatcher")) {
            ScriptRef<ScriptObject> exception;
            InvokeStaticMethod(catcher, nullptr, &exception);
        }
    return failed;
}

void MonoManager::RebuildClassTables() {
    ScriptingManager::RebuildClassTables();
    ORVEX_FILE_ID::ResetWrapperClasses();   // before the old table's memory can go
    m_WrapperClasses = GetClassTable();
    ORVEX_FILE_ID::PublishWrapperClasses(m_WrapperClasses);
}

void MonoManager::InitializeCommonClasses() {
    FillCommonScriptingClasses(GetCommonClasses(), *this);
    ScriptingMethod* setProjectFolder = GetCommonClasses().Method(kCommonSetProjectFolder);
    if (!setProjectFolder) return;
    std::string folder = GetCurrentDirectory();
    // The folder "C:\Game" becomes "C:\Game/" and then "C:/Game/"; an empty folder stays empty.
    if (!folder.empty()) folder += "/";
    ConvertBackslashesToSlashes(folder);
    ScriptRef<ScriptString> text = CreateScriptingStringFromStdString(folder);
    void* arguments[] = {text.Object()};
    ScriptRef<ScriptObject> exception;
    InvokeStaticMethod(setProjectFolder->method, arguments, &exception);
}

int MonoManager::GetAssemblyIndex(const std::string& assemblyName) const {
    auto found = std::find(m_AssemblyNames.begin(), m_AssemblyNames.end(), assemblyName);
    return found == m_AssemblyNames.end() ? -1 : int(found - m_AssemblyNames.begin());
}

// A null argument matches the first empty slot: with images A, null, B it gives 1.
int MonoManager::GetAssemblyIndexOfImage(const Orvex::Script::Image* image) const {
    auto found = std::find(m_AssemblyImages.begin(), m_AssemblyImages.end(), image);
    return found == m_AssemblyImages.end() ? -1 : int(found - m_AssemblyImages.begin());
}

ScriptClass* MonoManager::GetMonoClassInAssembly(const std::string& assemblyName, const std::string& nameSpace,
                                                 const std::string& className) const {
    const int index = GetAssemblyIndex(assemblyName);
    Orvex::Script::Image* image = nullptr;
    // Only a name outside the list goes to the domain, so an unlisted "Lib.dll" is sought there as
    // "Lib". A listed assembly that is not loaded gives null without that fallback.
    if (index < 0) {
        Domain* domain = Domain::Get();
        image = domain ? domain->FindImage(ORVEX_FILE_ID::StripDllExtension(assemblyName)) : nullptr;
    } else if (size_t(index) < m_AssemblyImages.size()) {
        image = m_AssemblyImages[size_t(index)];
    }
    return image ? image->FindClass(nameSpace, className) : nullptr;
}

ScriptClass* MonoManager::GetMonoClass(const char* className, bool optional) const {
    Orvex::Script::Image* engine = m_AssemblyImages.empty() ? nullptr : m_AssemblyImages[0];
    ScriptClass* klass = engine ? engine->FindClass(ORVEX_FILE_ID::kEngineNamespace, className) : nullptr;
    if (!klass && !optional)
        ErrorString(FormatString("Mono Class %s couldn't be found! This might lead to random crashes later on!", className));
    return klass;
}

ScriptRef<ScriptObject> MonoManager::CreateWrapperObject(int classID) const {
    // Class IDs index the table directly, so a negative ID, one past its end or an empty entry
    // gives null.
    if (classID < 0 || size_t(classID) >= m_WrapperClasses.size() || !m_WrapperClasses[size_t(classID)]) return nullptr;
    return CreateScriptObject(m_WrapperClasses[size_t(classID)]);
}

// The assembly name is ignored. The core library is searched first, then the images in index
// order, so of two classes with the same full name the one in the lower slot wins.
ScriptClass* MonoManager::FindClass(const std::string&, const std::string& nameSpace, const std::string& className) {
    Domain* domain = Domain::Get();
    if (Orvex::Script::Image* core = domain ? domain->FindImage(kCoreLibraryImage) : nullptr)
        if (ScriptClass* klass = core->FindClass(nameSpace, className)) return klass;
    for (Orvex::Script::Image* image : m_AssemblyImages)
        if (ScriptClass* klass = image ? image->FindClass(nameSpace, className) : nullptr) return klass;
    return nullptr;
}

void MonoManager::RegisterClass() {
    Object::RegisterClass(kClassMonoManager, kClassGlobalGameManager, "MonoManager", sizeof(MonoManager),
                          &ProduceObject<MonoManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MonoManager, kClassMonoManager, &MonoManager::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void MonoManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    if (transfer.IsReading()) m_Scripts.clear();
    TRANSFER(m_Scripts);
    if (transfer.IsReading()) {
        // std::unique drops only neighbouring duplicates, so the sort must come first: IDs 7, 3, 7
        // become 3, 7, 7 and then 3, 7.
        std::sort(m_Scripts.begin(), m_Scripts.end(),
                  [](const PPtr<MonoScript>& a, const PPtr<MonoScript>& b) { return a.GetInstanceID() < b.GetInstanceID(); });
        m_Scripts.erase(std::unique(m_Scripts.begin(), m_Scripts.end()), m_Scripts.end());
    }
    TRANSFER(m_AssemblyNames);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MonoManager)

MonoManager* GetMonoManagerPtr() { return static_cast<MonoManager*>(GetScriptingManagerPtr()); }
MonoManager& GetMonoManager() { return *GetMonoManagerPtr(); }
bool MonoManagerExists() { return GetMonoManagerPtr() != nullptr; }

ScriptClass* const* GetPublishedWrapperClasses(size_t* count) {
    // The pointer is read before the count, the reverse of publishing. The array belongs to the
    // manager and is good until the next rebuild, reload or destruction.
    ScriptClass* const* classes = ORVEX_FILE_ID::g_WrapperClasses.load(std::memory_order_acquire);
    *count = classes ? ORVEX_FILE_ID::g_WrapperClassCount.load(std::memory_order_acquire) : 0;
    return classes;
}

const ScriptMethod* FindStaticMethod(const char* className, const char* methodName) {
    MonoManager* manager = GetMonoManagerPtr();
    if (!manager) return nullptr;
    // All images are searched for one namespace before the next is tried. The first class of that
    // name decides: if it lacks the method, no further class is looked at.
    for (const char* nameSpace : ORVEX_FILE_ID::kStaticMethodNamespaces)
        for (Orvex::Script::Image* image : manager->GetAssemblyImages())
            if (ScriptClass* klass = image ? image->FindClass(nameSpace, className) : nullptr)
                return klass->FindMethod(methodName);
    return nullptr;
}

std::string PostprocessStackTrace(const std::string& rawStackTrace) {
    const ScriptingMethod* postprocess =
        MonoManagerExists() ? GetCommonScriptingClasses().Method(kCommonPostprocessStacktrace) : nullptr;
    // Without the helper, or on a thread not attached to the runtime, no managed call is made and
    // the raw text is returned.
    if (!postprocess || !CheckThreadAttachedToScripting()) return rawStackTrace;
    ScriptRef<ScriptString> text = CreateScriptingStringFromStdString(rawStackTrace);
    bool strip = true;
    void* arguments[] = {text.Object(), &strip};
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = Invoke(postprocess->method, nullptr, arguments, &exception);
    if (exception) {
        PrintConsole("Failed to postprocess stacktrace\n");
        return rawStackTrace;
    }
    // The exact class check makes the cast below valid; null or an object of another class gives
    // an empty trace.
    if (!result || result->GetClass() != ScriptString::StaticClass()) return std::string();
    return ScriptingStringToCpp(static_cast<ScriptString*>(result.Object()));
}
