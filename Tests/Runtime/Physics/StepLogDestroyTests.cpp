// The kit's step logs what it had to mend (a spin too fast to measure, bodies pushed past the
// number range), and a script told of the line may destroy bodies: the step walks its bodies all
// the same, and those left are stepped and mended.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

int s_Doomed = 0;
const char* s_DoomingWords = nullptr;

void DestroyOnItsLine(const char* message, const char*, int) {
    if (s_Doomed == 0 || std::string(message).find(s_DoomingWords) == std::string::npos) return;
    DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_Doomed, 0)), true);
}

bool Finite(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Four light balls in a row; `push` gives the chosen ones a push the step must mend, and a script
// told of the step's line destroys the doomed ball. The rest are stepped and stay finite; those not
// pushed fall.
TEST(StepLogDestroy, BodiesDestroyedByALogHandlerDuringTheStepAreLeftAndTheRestStepped) {
    struct Case {
        const char* name;
        const char* line;
        void (*push)(Rigidbody&);
    };
    const Case cases[] = {
        {"a spin too fast to measure", "spin too fast",
         [](Rigidbody& body) { body.AddTorque(Vector3f(3e38f, 0, 0), PhysicsKit::kForce); }},
        {"a push past the number range", "past the number range",
         [](Rigidbody& body) { body.AddForce(Vector3f(3e38f, 0, 0), PhysicsKit::kForce); }},
    };
    for (const Case& c : cases) {
        for (const size_t doomed : {0u, 1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", doomed " << doomed);
            PhysicsScene scene;
            std::vector<GameObject*> balls;
            for (const float x : {0.0f, 3.0f, 6.0f, 9.0f}) {
                balls.push_back(&scene.Make("ball", Vector3f(x, 5, 0), "SphereCollider", "Rigidbody", nullptr));
                scene.Get<Rigidbody>(*balls.back(), kClassRigidbody).SetMass(1e-3f);
            }
            // The last two are pushed, so a ball before, between and after them may go.
            for (const size_t pushed : {2u, 3u}) c.push(scene.Get<Rigidbody>(*balls[pushed], kClassRigidbody));
            const int doomedID = balls[doomed]->GetInstanceID();
            s_Doomed = doomedID;
            s_DoomingWords = c.line;
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyOnItsLine, false);
            scene.Step();
            SetScriptLogCallback(nullptr, false);
            EXPECT_EQ(s_Doomed, 0);
            EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
            for (size_t i = 0; i < balls.size(); ++i) {
                if (i == doomed) continue;
                const PhysicsKit::Actor& actor = *scene.Get<Rigidbody>(*balls[i], kClassRigidbody).GetActor();
                EXPECT_TRUE(Finite(actor.GetGlobalPose().position)) << i;
                EXPECT_TRUE(Finite(actor.GetLinearVelocity())) << i;
                EXPECT_TRUE(Finite(actor.GetAngularVelocity())) << i;
                if (i < 2) {
                    EXPECT_LT(balls[i]->GetTransformPtr()->GetPosition().y, 5.0f) << i;
                }
            }
            scene.Step(2);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
