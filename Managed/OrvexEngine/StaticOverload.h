// One overload of a static method, chosen by its signature, in the registration DSL's form:
// .method(ORVEX_STATIC_OVERLOAD(Public, Min, float(float, float)), {"a", "b"}).
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#ifndef ORVEX_STATIC_OVERLOAD
#define ORVEX_STATIC_OVERLOAD(access, name, Sig)                                                        \
    ::Orvex::Script::MethodSignature<Self, std::add_pointer_t<Sig>>::Make(                                  \
        ::kAccess##access, #name, [](Self*, auto&&... orvexArgs) -> decltype(auto) {                       \
            return Self::name(static_cast<decltype(orvexArgs)&&>(orvexArgs)...); })
#endif
