/*
 * Builds the game's content from JSON files, one fixed path for each single model and one folder
 * each for worlds and cut-scenes. Folder files pass through `ReadForWorld`, which ties the id
 * inside to the file's name, before they join their registry. An error thrown on the way ends the
 * load, so the caller gets complete content or none.
 */
#include "core/content/game_content.h"

#include "core/content/model_file.h"

namespace tarvelon {
namespace {

// The shape of one cut-scene file: the world is named once for the whole list.
struct WorldCutScenes {
    int WorldId = 0;
    std::vector<CutSceneModel> CutScenes;

    TARVELON_RECORD(WorldId, CutScenes)
};

template <class Model>
void Read(const IContent& files, std::string_view path, Model& model) {
    model = ReadModelFile<Model>(files, path);
}

/// A file that is named after its world cannot share that world with another.
template <class Model>
Model ReadForWorld(const IContent& files, const std::string& path) {
    auto model = ReadModelFile<Model>(files, path);
    // A file with `WorldId` 3 must end in /world_3.json. The slash makes the whole file name
    // count, so old_world_3.json is refused; the message drops it again with `substr(1)`.
    if (const auto name = fmt::format("/world_{}.json", model.WorldId); !path.ends_with(name)) {
        throw ContentError(path, fmt::format("$.WorldId: world {} belongs in {}", model.WorldId, name.substr(1)));
    }
    return model;
}

}  // namespace

void ReadWorlds(const IContent& files, std::string_view folder, TarvelonWorldModelsRegistry& registry) {
    for (const auto& path : files.List(folder)) {
        registry.Add(ReadForWorld<TarvelonWorldModel>(files, path));
    }
    // Checked after the whole folder is read, since the order of the listing does not matter. The
    // error names the folder because there is no file to blame.
    if (!registry.GetWorldModel(0)) {
        throw ContentError(folder, "the first campaign, world_0.json, is missing");
    }
}

void ReadCutScenes(const IContent& files, std::string_view folder, TarvelonCutScenesRegistry& registry) {
    for (const auto& path : files.List(folder)) {
        auto world = ReadForWorld<WorldCutScenes>(files, path);
        for (auto& cutScene : world.CutScenes) {
            // The file's world replaces whatever the cut-scene's own requirements held, so an
            // entry cannot point to another world.
            cutScene.Requirements.WorldId = world.WorldId;
            // `world` is a local copy that is dropped after the loop, so its cut-scenes can be
            // moved out. They are added to those already in the registry.
            registry.CutScenes.push_back(std::move(cutScene));
        }
    }
}

GameContent LoadGameContent(const IContent& files) {
    GameContent content;
    Read(files, "models/time.json", content.ServerTime);
    Read(files, "models/downloads.json", content.Downloads);
    Read(files, "models/game.json", content.Game);
    Read(files, "models/shop.json", content.Shop);
    Read(files, "models/goals.json", content.Goals);
    Read(files, "models/audio.json", content.Audio);
    Read(files, "models/cards.json", content.Cards);
    Read(files, "models/shields.json", content.Shields);
    Read(files, "models/leaderboards.json", content.Leaderboards);
    ReadWorlds(files, "models/worlds", content.Worlds);
    ReadCutScenes(files, "models/cutscenes", content.CutScenes);
    return content;
}

}  // namespace tarvelon
