#include "view/animation/steps.h"

#include "engine/engine.h"
#include "view/stage.h"

namespace tarvelon::steps {
namespace {

/// In device pixels, for frames whose number is a multiple of 4, of 2, and any. A smoothly filtered picture that
/// steps by a quarter of a pixel glides; so does one that steps by a pixel thirty times a second. A motion thus
/// moves on every fourth frame while it is slow, on every other while it is a little quicker, and on every frame
/// once it is quick, and motions of like speed keep to the same frames.
constexpr std::array<qreal, 3> LeastMoves = {0.25, 0.5, 1};
/// In steps of 8-bit colour: a glow that swells over a second or more changes by less than 3 % between two of them.
constexpr std::array<qreal, 3> LeastFades = {1.0 / 255, 4.0 / 255, 8.0 / 255};

/// 0 on every fourth frame, 1 on the other even ones, else 2.
std::size_t Tier() {
    const std::int64_t frame = engine::FrameCount();
    return frame % 4 == 0 ? 0 : frame % 2 == 0 ? 1 : 2;
}

}  // namespace

bool IsMoveDue(qreal pixels) {
    return pixels >= LeastMoves.at(Tier());
}

bool IsFadeDue(qreal opacity) {
    return opacity >= LeastFades.at(Tier());
}

qreal PixelsPerUnitOf(const QQuickItem& item) {
    qreal product = Stage::Current().PixelsPerUnit();
    const QQuickItem* canvas = Stage::Current().Canvas()->parentItem();
    for (const QQuickItem* each = &item; each && each != canvas; each = each->parentItem()) {
        product *= std::abs(each->scale());
    }
    return product;
}

}  // namespace tarvelon::steps
