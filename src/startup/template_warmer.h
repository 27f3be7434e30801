#pragma once

#include <QQmlComponent>
#include <list>

#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

/// Compiles the templates of the popups and the effects, one a frame while the first chapter's title is on the screen,
/// and keeps Qt from forgetting them. None then has to be compiled in the frame that first shows it.
class TemplateWarmer final : public IInitializable {
public:
    void Initialize() override { _tasks.Start(CompileAll()); }

private:
    Task<> CompileAll();

    std::list<QQmlComponent> _compiled;
    TaskScope _tasks;
};

}  // namespace tarvelon
