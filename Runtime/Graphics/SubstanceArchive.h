// A package of procedural graphs that procedural materials instantiate. Linking pushes its bytes
// into the kit's linker; clones keep the linked binary of their prototype here for reuse.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class ProceduralMaterial;
class ProceduralTexture;
struct PkLinkerHandle;
struct SubstanceInput;
struct PkGeneratedImage;

class SubstanceArchive : public NamedObject {
public:
    explicit SubstanceArchive(MemoryLabel label);
    ~SubstanceArchive() override;

    void FinishLoad(int) override {}
    int GetClassID() const override { return kClassSubstanceArchive; }

    const dynamic_array<uint8_t>& GetPackageData() const { return m_PackageData; }
    void SetPackageData(const uint8_t* data, size_t size);

    // Linked binaries kept for clones, by prototype name.
    bool StoreLinkedData(const std::string& prototype, const uint8_t* data, size_t size);
    bool HasLinkedData(const std::string& prototype) const { return m_LinkedData.count(prototype) != 0; }
    const std::pair<uint8_t*, size_t>* GetLinkedData(const std::string& prototype) const;

    // Bookkeeping of the running link batch.
    bool IsPushed() const { return m_Pushed; }
    void SetPushed() { m_Pushed = true; }
    bool HasLinkedPrototype(const std::string& prototype) const { return m_LinkedPrototypes.count(prototype) != 0; }
    void AddLinkedPrototype(const std::string& prototype) { m_LinkedPrototypes.insert(prototype); }
    void ResetBatch() {
        m_Pushed = false;
        m_LinkedPrototypes.clear();
    }

    static void RegisterClass();
    // Start-up and shut-down of the procedural material system.
    static void PostInitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(SubstanceArchive)

private:
    dynamic_array<uint8_t> m_PackageData;
    bool m_Pushed = false;
    std::set<std::string> m_LinkedPrototypes;
    std::map<std::string, std::pair<uint8_t*, size_t>> m_LinkedData;
};

// Links the materials together into one linked binary and kit handle (worker thread); those that
// cannot be linked are marked never to generate.
void PackSubstances(const std::vector<ProceduralMaterial*>& materials);
// Makes each texture's shuffled output; the first linker error code, 0 on success.
int ShuffleOutputs(PkLinkerHandle* linker, const std::vector<ProceduralTexture*>& textures,
                   std::vector<SubstanceInput>& inputs);
// The material's cache folder inside the shared cache, created; empty when the cache is off.
std::string GetSubstanceCacheFolder(const ProceduralMaterial& material);
// The folder name of a content hash: each byte as two lower-case hexadecimal digits.
std::string SubstanceCacheFolderName(const uint8_t hash[16]);
