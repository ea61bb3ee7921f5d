// A physics joint that turns about one axis. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace OrvexEngine {

class HingeJoint final : public Component { ORVEX_SCRIPT_CLASS(HingeJoint); };

}  // namespace OrvexEngine
