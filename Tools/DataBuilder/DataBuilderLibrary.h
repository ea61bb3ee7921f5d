// The data builder library's anchor: tools reference it so the library is linked.
#pragma once

int OrvexDataBuilderAnchor();
