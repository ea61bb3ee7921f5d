/*
 * Owns the compiled-in images and their classes, and starts and stops the one domain. Create
 * publishes the domain, registers the classes, resolves the internal calls and attaches the
 * thread; Shutdown frees pending objects but keeps the domain, so that a later Create can take it
 * up again. Lookups by name go from the domain to an image and on to nested classes. Each image
 * guards its class list with its own mutex, since classes are still added after start-up.
 */
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {
Domain* g_Domain = nullptr;
// The domain outlives its shut-down (its classes stay registered), so a later start takes it up again.
bool g_DomainShutDown = false;
constexpr const char* kRuntimeVersion = "v2.0.50727";
}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {
void RegisterAllClasses(Domain& domain);
}

Orvex::Script::Image::Image(std::string name) : m_Name(std::move(name)) {}
Orvex::Script::Image::~Image() = default;

ScriptClass* Orvex::Script::Image::FindClass(const std::string& nameSpace, const std::string& name) const {
    // "Outer/Inner": the outer class, then its nested classes level by level.
    const size_t slash = name.find('/');
    // Without a slash, find gives npos and substr takes the whole name.
    const std::string outerName = name.substr(0, slash);
    ScriptClass* found = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Nested classes are reached only through their outer class, and generic instances carry
        // the same name as their definition, so both are passed over here.
        for (const auto& k : m_Classes)
            if (k->name == outerName && k->nameSpace == nameSpace && !k->declaringClass && !k->genericDefinition) {
                found = k.get();
                break;
            }
    }
    // For "A/B/C" the search above takes "A"; the loop then looks up "B" with start 1 and next 3,
    // then "C" with next npos, which ends it. A level that is not found ends it too, with null.
    for (size_t start = slash; found && start != std::string::npos;) {
        const size_t next = name.find('/', start + 1);
        found = found->FindNestedClass(name.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1));
        start = next;
    }
    return found;
}

std::vector<ScriptClass*> Orvex::Script::Image::GetClasses() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<ScriptClass*> classes;
    // Copied under the lock, so a caller can walk the result while other threads add classes.
    for (const auto& k : m_Classes) classes.push_back(k.get());
    return classes;
}

ScriptClass& Orvex::Script::Image::AddClass(const std::string& nameSpace, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto k = std::make_unique<ScriptClass>();
    k->image = this;
    k->nameSpace = nameSpace;
    k->name = name;
    m_Classes.push_back(std::move(k));
    return *m_Classes.back();
}

Domain* Domain::Create(const std::string& name, const std::string& runtimeVersion) {
    using namespace ORVEX_FILE_ID;
    // With a domain in place, both arguments are ignored. If attaching fails, the flag stays set
    // and the next call tries again.
    if (g_Domain) {
        // Taken up again after a shut-down, it attaches its new starter as its first start did.
        if (g_DomainShutDown && AttachCurrentThreadToScripting()) g_DomainShutDown = false;
        return g_Domain;
    }
    if (runtimeVersion != kRuntimeVersion) {
        ScriptLogError("The script runtime does not provide version %s", runtimeVersion.c_str());
        return nullptr;
    }
    auto* domain = new Domain(name);
    // Set before registration, because CreateRegisteredClass reaches the domain through
    // Domain::Get.
    g_Domain = domain;
    Orvex::Script::SetMainThreadToCurrent();
    Orvex::Script::RegisterAllClasses(*domain);
    if (!ResolveInternalCalls()) {
        ScriptLogError("The internal calls of the script runtime do not match the engine's");
        g_Domain = nullptr;
        delete domain;
        return nullptr;
    }
    AttachCurrentThreadToScripting();
    return domain;
}

Domain* Domain::Get() { return ORVEX_FILE_ID::g_Domain; }

void Domain::Shutdown() {
    if (!ORVEX_FILE_ID::g_Domain) return;
    // Releases already pending go first, so the cycle pass does not meet objects that are only
    // waiting to be freed. The thread stays attached until the last drain is done.
    DrainReleaseQueue();
    CollectCycles(true);
    DrainReleaseQueue();   // what the freed cycles held
    DetachCurrentThreadFromScripting();
    ORVEX_FILE_ID::g_DomainShutDown = true;
}

Orvex::Script::Image* Domain::FindImage(const std::string& name) const {
    for (const auto& i : m_Images)
        if (i->GetName() == name) return i.get();
    return nullptr;
}

Orvex::Script::Image& Domain::GetOrCreateImage(const std::string& name) {
    if (Orvex::Script::Image* i = FindImage(name)) return *i;
    m_Images.push_back(std::make_unique<Orvex::Script::Image>(name));
    return *m_Images.back();
}

ScriptClass* Domain::FindClass(const std::string& nameSpace, const std::string& name) const {
    // A core library class wins over one of the same name elsewhere, even if the core image was
    // not created first.
    if (Orvex::Script::Image* core = FindImage(kCoreLibraryImage))
        if (ScriptClass* k = core->FindClass(nameSpace, name)) return k;
    for (const auto& i : m_Images)
        if (ScriptClass* k = i->FindClass(nameSpace, name)) return k;
    return nullptr;
}
