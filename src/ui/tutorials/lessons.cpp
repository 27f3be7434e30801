/*
 * Writes how many times a lesson was learned to the preferences.
 */
#include "ui/tutorials/lessons.h"

#include "engine/saved_record.h"

namespace tarvelon {

void Lessons::Learn(std::string_view lesson, int times) {
    SaveInt(_preferences, lesson, times);
}

}  // namespace tarvelon
