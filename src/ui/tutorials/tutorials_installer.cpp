/*
 * Reads the tutorials' model from JSON and binds it as a shared instance, then binds the service,
 * whose constructor takes that model by reference.
 */
#include "ui/tutorials/tutorials_installer.h"

#include "core/content/model_file.h"
#include "ui/tutorials/tarvelon_tutorials_model.h"
#include "ui/tutorials/tarvelon_tutorials_service.h"

namespace tarvelon {

void InstallTutorials(Container& container) {
    auto model = ReadModelFile<TarvelonTutorialsModel>(container.Resolve<IContent>(), "models/tutorials.json");
    container.BindInstance(std::make_shared<TarvelonTutorialsModel>(std::move(model)));
    container.BindInterfacesAndSelf<TarvelonTutorialsService>();
}

}  // namespace tarvelon
