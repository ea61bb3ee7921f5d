/*
 * Turns a verdict on an object into a log line. Pass and Fail climb from the given object to its
 * top-most ancestor and hand that root with a marker to LogSignal, which writes the line and
 * passes the root as the log's context object.
 */
#include "Managed/TestTools/TestSignals.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools {

void TestSignals::Pass(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    LogSignal(FindTestRoot(gameObject), ScriptString::FromUtf8(kPassMarker));
}

void TestSignals::Fail(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    LogSignal(FindTestRoot(gameObject), ScriptString::FromUtf8(kFailMarker));
}

// Logs two lines: first the fail marker with the root's name, then the text alone, without a
// context object.
void TestSignals::Fail(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& text) {
    Fail(gameObject);
    OrvexEngine::Debug::Log(text);
}

void TestSignals::LogSignal(const ScriptRef<OrvexEngine::GameObject>& root, const ScriptRef<ScriptString>& marker) {
    // For a root named "Door" the pass line reads "OrvexTest PASS (Door)".
    OrvexEngine::Debug::Log(ScriptString::FromUtf8(ToUtf8(marker) + kNameOpen + ToUtf8(root->get_name()) + kNameClose), root);
}

ScriptRef<OrvexEngine::GameObject> TestSignals::FindTestRoot(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    ScriptRef<OrvexEngine::GameObject> root = gameObject;
    // Climbs one parent per turn and stops when get_parent gives null, so an object without a
    // parent is its own root.
    for (ScriptRef<OrvexEngine::Transform> parent; (parent = root->get_transform()->get_parent());) root = parent->get_gameObject();
    return root;
}

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TestSignals, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TestSignals") {
    using TestTools::TestSignals;
    using Object = ScriptRef<OrvexEngine::GameObject>;
    c.method(ORVEX_STATIC_METHOD(Public, Pass), {"gameObject"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Fail, void(const Object&)), {"gameObject"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Fail, void(const Object&, const ScriptRef<ScriptString>&)), {"gameObject", "text"})
     .method(ORVEX_STATIC_METHOD(Public, LogSignal), {"root", "marker"})
     .method(ORVEX_STATIC_METHOD(Public, FindTestRoot), {"gameObject"});
}
