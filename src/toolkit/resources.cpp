/*
 * Finds a text by trying the extensions in a fixed order, so a .csv hides a .json of the same
 * name.
 */
#include "toolkit/resources.h"

#include "engine/engine.h"
#include "engine/ports/i_content.h"

namespace tarvelon::resources {

std::optional<std::string> LoadText(const std::string& nameWithoutExtension) {
    for (const char* extension : {".csv", ".xml", ".json", ".txt"}) {
        if (auto text = engine::Port<IContent>().Read(nameWithoutExtension + extension)) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace tarvelon::resources
