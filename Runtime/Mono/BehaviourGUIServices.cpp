#include "Runtime/Mono/BehaviourGUIServices.h"

namespace { namespace ORVEX_FILE_ID {

BehaviourGUIServices& Services() {
    static BehaviourGUIServices services;
    return services;
}

}}  // namespace ::ORVEX_FILE_ID

void SetBehaviourGUIServices(const BehaviourGUIServices& services) { ORVEX_FILE_ID::Services() = services; }

const BehaviourGUIServices& GetBehaviourGUIServices() { return ORVEX_FILE_ID::Services(); }

void ObjectGUIStateDeleter::operator()(ObjectGUIState* state) const { ORVEX_FILE_ID::Services().destroyState(state); }
