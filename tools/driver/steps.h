#pragma once

#include <functional>

#include "driver/autoplay/keen_player.h"
#include "driver/player.h"
#include "driver/proofreader.h"
#include "driver/script.h"
#include "driver/witness.h"
#include "engine/random.h"

namespace tarvelon {

/// Carries out the steps of a script; docs/driver.md lists them. A step that fails throws `StepFailure`.
class Steps {
public:
    Steps(Simulation& simulation, Witness& witness, std::uint64_t seed)
        : _world(simulation), _player(simulation), _witness(witness), _chance(~seed) {}

    void Run(Words words);
    /// From now on, before each tap, reads what is in view in every language (see Proofreader).
    void Proofread();

    void PrintState(std::FILE* stream) const;
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void Expect(Words& words);
    void Until(Words& words);
    void Repeat(Words& words);
    void Press(Words& words);
    void Drag(Words& words);
    void Type(Words& words);
    void Resize(Words& words);
    void SetLanguage(Words& words);

    Simulation& _world;
    Player _player;
    KeenPlayer _keenPlayer{_player};
    Witness& _witness;
    Random _chance;
    Proofreader _proofreader{_world};
};

}  // namespace tarvelon
