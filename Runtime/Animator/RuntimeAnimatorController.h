// The base of everything an Animator plays: it keeps the Animators bound to it and links itself
// to the clips it depends on, so that a changed clip reaches its Animators.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Objects/UserList.h"

class AnimationClip;
namespace kinemar { struct ControllerConstant; }
struct ClipSetBindings;

// The clip a reference names; null when it names none or (in a corrupt file) another kind of object.
AnimationClip* ResolveClipReference(const PPtr<AnimationClip>& reference);

class RuntimeAnimatorController : public NamedObject {
public:
    explicit RuntimeAnimatorController(MemoryLabel label);
    ~RuntimeAnimatorController() override;
    int GetClassID() const override { return kClassRuntimeAnimatorController; }

    virtual kinemar::ControllerConstant* GetControllerConstant() const = 0;
    virtual ClipSetBindings* GetClipBindings() const = 0;
    virtual std::vector<PPtr<AnimationClip>> GetAnimationClips() const = 0;
    // Entry `index` of GetAnimationClips, resolved, without building the list; null out of range.
    virtual AnimationClip* GetAnimationClip(size_t index) const;
    virtual std::string GetTOSString(uint32_t id) const = 0;
    // Links the dependency list to every loaded clip of GetClipsForDependencies, afresh.
    virtual void RelinkClipDependencies();
    virtual std::vector<PPtr<AnimationClip>> GetClipsForDependencies() const = 0;

    UserList& GetObjectUsers() { return m_ObjectUsers; }
    UserList& GetDependencyList() { return m_DependencyList; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(RuntimeAnimatorController)

protected:
    void NotifyUsers();

private:
    UserList m_ObjectUsers;
    UserList m_DependencyList;
};
