#include "ui/tutorials/lessons.h"

#include "engine/log.h"

namespace tarvelon {

void Lessons::Learn(std::string_view lesson, int times) {
    _preferences.SetInt(lesson, times);
    if (!_preferences.Save()) {
        log::Error("Cannot save {}", lesson);
    }
}

}  // namespace tarvelon
