// The engine's own builtin assets (error and utility shaders, the default font, primitive meshes,
// the default GUI skin): a fixed table that names each by file name and class and locates it in
// the builtin resources file by a fixed identifier.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Object;

struct BuiltinResource {
    const char* name;  // static text
    int32_t classID;
    int32_t fileID;
    int32_t instanceID;
};

class BuiltinResourceManager {
public:
    // Sets the resource path, registers every row of the table, then sorts the rows.
    void InitializeBuiltinResources();
    // Appends a row and answers its instance ID.
    int RegisterBuiltinResource(int fileID, const char* name, const char* className);
    // The object of that exact (class, name) row, loaded when needed; null without a message for
    // an unknown pair, null with an error when the row's object cannot be had.
    Object* GetResource(int classID, const std::string& name);
    // The engine's defaults made in code (the textures materials fall back on) stand with the rows:
    // nothing makes one again once it is gone.
    void AddMadeResource(int instanceID);
    void ForgetMadeResource(int instanceID);
    // Whether the instance ID is one of the table's rows or of the defaults made in code.
    bool IsBuiltinResource(int instanceID) const;

    const std::vector<BuiltinResource>& GetResources() const { return m_Resources; }
    const std::string& GetResourcePath() const { return m_ResourcePath; }

private:
    // Sorted by name (byte comparison), then class ID.
    std::vector<BuiltinResource> m_Resources;
    std::vector<int> m_MadeResources;
    std::string m_ResourcePath;
};

// The singleton, made by a start-up callback (or on first use) and destroyed at shutdown.
BuiltinResourceManager& GetBuiltinResourceManager();
void CreateBuiltinResourceManager();
void DestroyBuiltinResourceManager();
