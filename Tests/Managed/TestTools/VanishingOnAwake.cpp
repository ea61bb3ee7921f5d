/*
 * Passes the game object, not the component, to DestroyImmediate, so everything on that object
 * goes while Awake is still running.
 */
#include "Tests/Managed/TestTools/VanishingOnAwake.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

void VanishingOnAwake::Awake() { DestroyImmediate(get_gameObject()); }

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::VanishingOnAwake, OrvexTest::kTestScriptsImage, "", "VanishingOnAwake") {
    c.method(ORVEX_METHOD(Public, Awake));
}
