// The compiled-in images and the one domain that holds them.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ScriptClass;

inline constexpr const char* kCoreLibraryImage = "mscorlib";
inline constexpr const char* kEngineImage = "OrvexEngine";

namespace Orvex::Script {

// Kept in the runtime's namespace: the engine has a picture class of the same name.
class Image {
public:
    explicit Image(std::string name);
    ~Image();
    const std::string& GetName() const { return m_Name; }
    // Classes are added on any thread (array and generic classes are made on first use).
    // A nested class is found as "Outer/Inner" in the outer class's namespace.
    ScriptClass* FindClass(const std::string& nameSpace, const std::string& name) const;
    std::vector<ScriptClass*> GetClasses() const;
    ScriptClass& AddClass(const std::string& nameSpace, const std::string& name);
    // Whether the host called the file it was last loaded from a platform assembly.
    bool IsPlatformAssembly() const { return m_PlatformAssembly.load(std::memory_order_acquire); }
    void SetPlatformAssembly(bool platform) { m_PlatformAssembly.store(platform, std::memory_order_release); }
private:
    std::string m_Name;
    std::atomic<bool> m_PlatformAssembly{false};
    mutable std::mutex m_Mutex;
    std::vector<std::unique_ptr<ScriptClass>> m_Classes;
};

}  // namespace Orvex::Script

class Domain {
public:
    // Creates the root domain: registers every class, resolves the internal calls and
    // attaches the calling thread as the main thread. Null on failure (logged).
    static Domain* Create(const std::string& name, const std::string& runtimeVersion);
    static Domain* Get();
    // Frees what is pending and runs the cycle pass over every object.
    static void Shutdown();

    const std::string& GetName() const { return m_Name; }
    Orvex::Script::Image* FindImage(const std::string& name) const;
    Orvex::Script::Image& GetOrCreateImage(const std::string& name);
    // The core library first, then every image in creation order.
    ScriptClass* FindClass(const std::string& nameSpace, const std::string& name) const;
    const std::vector<std::unique_ptr<Orvex::Script::Image>>& GetImages() const { return m_Images; }

private:
    explicit Domain(std::string name) : m_Name(std::move(name)) {}
    std::string m_Name;
    std::vector<std::unique_ptr<Orvex::Script::Image>> m_Images;
};
