#include "Runtime/Camera/ImageFilters.h"

#include <algorithm>

void ImageFilters::Remove(Object* behaviour, ImageFilterCallback callback) {
    std::erase_if(m_Filters, [&](const ImageFilter& f) { return f.behaviour == behaviour && f.callback == callback; });
}
