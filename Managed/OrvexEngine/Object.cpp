#include "Managed/OrvexEngine/Object.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

bool Object::Equals(const ScriptRef<ScriptObject>& other) {
    return CompareBaseObjects(ScriptRef<Object>(this), as_cast<Object>(other));
}

bool Object::op_Equality(const ScriptRef<Object>& x, const ScriptRef<Object>& y) { return CompareBaseObjects(x, y); }
bool Object::op_Inequality(const ScriptRef<Object>& x, const ScriptRef<Object>& y) { return !CompareBaseObjects(x, y); }
bool Object::op_Implicit(const ScriptRef<Object>& exists) { return !CompareBaseObjects(exists, nullptr); }

bool Object::CompareBaseObjects(const ScriptRef<Object>& lhs, const ScriptRef<Object>& rhs) {
    return ORVEX_ICALL("OrvexEngine.Object::CompareBaseObjectsInternal", bool(ScriptObject*, ScriptObject*))(lhs.Object(),
                                                                                                             rhs.Object());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Object, kEngineImage, "OrvexEngine", "Object") {
    c.field(ORVEX_FIELD(Private, m_InstanceID)).field(ORVEX_FIELD(Private, m_CachedPtr))
     .method(ORVEX_METHOD(Public, GetInstanceID)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"o"})
     .method(ORVEX_STATIC_METHOD(Public, op_Equality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Inequality), {"x", "y"})
     .method(ORVEX_STATIC_METHOD(Public, op_Implicit), {"exists"})
     .method(ORVEX_STATIC_METHOD(Private, CompareBaseObjects), {"lhs", "rhs"});
}
