#include "ui/tutorials/tutorials_installer.h"

#include "engine/json.h"
#include "engine/json_cursor.h"
#include "engine/ports/i_content.h"
#include "ui/tutorials/tarvelon_tutorials_model.h"
#include "ui/tutorials/tarvelon_tutorials_service.h"

namespace tarvelon {

void InstallTutorials(Container& container) {
    const std::string text = container.Resolve<IContent>().Read("models/tutorials.json").value_or("");
    container.BindInstance(
        std::make_shared<TarvelonTutorialsModel>(FromJson<TarvelonTutorialsModel>(text, JsonRules::Strict)));
    container.BindInterfacesAndSelf<TarvelonTutorialsService>();
}

}  // namespace tarvelon
