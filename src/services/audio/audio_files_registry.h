#pragma once

namespace tarvelon {

/// A sound is found by its id alone, so the registry lists nothing.
struct AudioFilesRegistry {
    template <class Visitor>
    void VisitMembers(Visitor&) {}
};

}  // namespace tarvelon
