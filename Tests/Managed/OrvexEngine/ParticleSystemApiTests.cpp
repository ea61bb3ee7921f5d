// Scripts playing, stopping and asking a particle system and the systems below it.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Tests/Support/DirectHierarchyLinks.h"

namespace { namespace ORVEX_FILE_ID {

using ManagedParticleSystem = OrvexEngine::ParticleSystem;

// Game objects made for one test, each a root when it is destroyed.
class ParticleSystemsBelow : public testing::Test {
protected:
    ~ParticleSystemsBelow() override {
        for (GameObject* g : m_Made) OrvexTest::UnlinkDirectly(*g->GetTransformPtr());
        for (GameObject* g : m_Made) DestroyObjectHighLevel(g);
    }
    // A paused game object with a particle system, or without one, linked under the parent.
    GameObject& Make(GameObject* parent, bool withSystem = true) {
        GameObject* g = withSystem ? CreateGameObject("Sparks", "Transform", "ParticleSystem", nullptr)
                                   : CreateGameObject("Plain", "Transform", nullptr);
        if (parent != nullptr) OrvexTest::LinkUnder(*g->GetTransformPtr(), *parent->GetTransformPtr());
        if (ParticleSystem* system = SystemOf(*g)) system->Pause();
        m_Made.push_back(g);
        return *g;
    }
    static ParticleSystem* SystemOf(GameObject& g) {
        return static_cast<ParticleSystem*>(g.QueryComponentExactClassID(kClassParticleSystem));
    }
    static ScriptRef<ManagedParticleSystem> Handle(GameObject& g) {
        return ScriptRef<ManagedParticleSystem>::FromObject(ObjectToScriptingObject(SystemOf(g)));
    }
    static bool Playing(GameObject& g) { return SystemOf(g)->GetState().playing; }

    std::vector<GameObject*> m_Made;
};

// The systems below are those reached through children that have one, each before its children.
TEST_F(ParticleSystemsBelow, PlayingWithChildrenReachesOnlyThroughChildrenWithASystem) {
    GameObject& top = Make(nullptr);
    GameObject& first = Make(&top);
    GameObject& firstChild = Make(&first);
    GameObject& plain = Make(&top, false);
    GameObject& belowPlain = Make(&plain);
    GameObject& last = Make(&top);
    Handle(top)->Play(true);
    for (GameObject* g : {&top, &first, &firstChild, &last}) EXPECT_TRUE(Playing(*g)) << g->GetInstanceID();
    EXPECT_FALSE(Playing(belowPlain));
    Handle(first)->Pause(false);
    EXPECT_FALSE(Playing(first));
    EXPECT_TRUE(Playing(firstChild));
}

// A chain of systems 100,000 levels deep (a damaged or forged scene): each is played, the one at
// the bottom too; the walk took a call per level and ran out of stack, ending the process.
TEST_F(ParticleSystemsBelow, PlayingWithChildrenReachesTheBottomOfAHundredThousandLevelsDeepChain) {
    GameObject& top = Make(nullptr);
    GameObject* bottom = &top;
    for (int i = 0; i < 100000; ++i) bottom = &Make(bottom);
    Handle(top)->Play(true);
    EXPECT_TRUE(Playing(top));
    EXPECT_TRUE(Playing(*bottom));
}

}}  // namespace ::ORVEX_FILE_ID
