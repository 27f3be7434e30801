/*
 * Gives birth to particles frame by frame, drops those whose life is over, and paints the rest. A
 * particle keeps only what chance gave it at birth, and its place, size and opacity are worked out
 * from its age at painting. Painting reuses a pool of scene graph nodes, which grows as needed and
 * is given up once a paint finds none alive.
 */
#include "view/animation/particles.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "view/drawing/art_library.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// Shares of a lifetime: a particle that lives 1 second fades in over the first 0.12 and out over
// the last 0.4.
constexpr qreal FadeInShare = 0.12;
constexpr qreal FadeOutShare = 0.4;

// Shared by all particle items, each of which takes its seed on construction, so what an item gets
// depends on the order in which they are created.
struct SeedSequence {
    Random seeds{0};
};

/// A pool of nodes over one texture a colour. Each draws the image `width` wide around its origin.
/// Not a plain node, below which the software renderer forgets the item's place when only a child changes.
class SwarmNode final : public QSGTransformNode {
public:
    SwarmNode(QQuickWindow& window, const std::vector<QImage>& images, qreal width) : _window(window), _width(width) {
        for (const QImage& image : images) {
            _textures.emplace_back(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        }
    }

    // Call with indices rising from 0: the pool grows by one slot at most, so an index further
    // past its end has no slot. The modulo leads every colour to the single white texture when
    // there are no tints.
    void Place(std::size_t index, const QMatrix4x4& placement, qreal opacity, int color) {
        if (index == _slots.size()) {
            AddSlot();
        }
        const Slot& slot = _slots[index];
        slot.transform->setMatrix(placement);
        slot.opacity->setOpacity(opacity);
        if (QSGTexture* texture = _textures[color % _textures.size()].get(); slot.image->texture() != texture) {
            slot.image->setTexture(texture);
        }
    }

    // Slots left from a fuller frame stay in the pool for later births and are only made
    // invisible.
    void HideFrom(std::size_t index) {
        for (const Slot& slot : std::span(_slots).subspan(index)) {
            slot.opacity->setOpacity(0);
        }
    }

private:
    struct Slot {
        QSGOpacityNode* opacity;
        QSGTransformNode* transform;
        QSGImageNode* image;
    };

    void AddSlot() {
        const Slot& slot =
            _slots.emplace_back(Slot{new QSGOpacityNode, new QSGTransformNode, _window.createImageNode()});
        const QSizeF pixels = _textures.front()->textureSize();
        // The texture's proportions set the height: at a width of 40, 80 by 60 pixels give 30.
        const qreal height = _width * pixels.height() / pixels.width();
        slot.image->setTexture(_textures.front().get());
        slot.image->setFiltering(QSGTexture::Linear);
        slot.image->setSourceRect({{}, pixels});
        slot.image->setRect(-_width / 2, -height / 2, _width, height);
        slot.transform->appendChildNode(slot.image);
        slot.opacity->appendChildNode(slot.transform);
        appendChildNode(slot.opacity);
    }

    QQuickWindow& _window;
    qreal _width;
    std::vector<std::unique_ptr<QSGTexture>> _textures;
    std::vector<Slot> _slots;
};

}  // namespace

Particles::Particles(QQuickItem* parent) : Behaviour(parent), _chance(engine::Singleton<SeedSequence>().seeds.Next()) {
    setFlag(ItemHasContents);
}

void Particles::Play() {
    for (Particles* particles : FindAll<Particles>(this)) {
        particles->SetPlaying(true);
        // Rewound explicitly, so that one that is playing already starts anew too.
        particles->Rewind();
    }
}

void Particles::Stop() {
    for (Particles* particles : FindAll<Particles>(this)) {
        particles->SetPlaying(false);
    }
}

// The next update finds no start time and, if playing, takes its own time as the start. Particles
// alive are left to finish.
void Particles::Rewind() {
    _startedAt.reset();
}

void Particles::OnEnable() {
    Rewind();
}

void Particles::OnDisable() {
    _alive.clear();
    update();
}

void Particles::Update() {
    const double now = engine::Time();
    if (_playing && !_startedAt) {
        _startedAt = now;
        // Prewarming puts the first birth one life back: with a life of 2 and a rate of 5, about
        // ten births are made up at once, spread over the flight.
        _nextBirth = _prewarm ? now - _life : now;
        for (int i = 0; i < _burst; ++i) {
            Emit(now);
        }
    }
    if (_playing && _rate > 0) {
        const double until = _duration > 0 ? std::min(now, *_startedAt + _duration) : now;
        // Each birth gets the time it was due, not the frame's, so spacing does not depend on
        // frame rate. After a long gap only the last life's worth is made up: 60 seconds at a rate
        // of 5 and a life of 2 give about 10 births, not 300.
        for (_nextBirth = std::max(_nextBirth, now - _life); _nextBirth <= until; _nextBirth += 1 / _rate) {
            Emit(_nextBirth);
        }
    }
    // Asked before the dead are removed, so that the last one's death is painted too. Removal
    // follows the births because one made up late may have outlived its varied life already.
    if (!_alive.empty()) {
        std::erase_if(_alive, [now](const Particle& particle) { return now >= particle.born + particle.life; });
        update();
    }
}

// The draws from chance come in a fixed order, and adding or moving one changes every particle
// after it.
void Particles::Emit(double born) {
    const QPointF start{_chance.Value() * width(), _chance.Value() * height()};
    const qreal heading = qDegreesToRadians(_angle + _spread * (_chance.Value() - 0.5));
    _alive.push_back({.born = born,
                      .life = Varied(_life),
                      .start = IsInWorldSpace() ? mapToScene(start) : start,
                      .velocity = QPointF(std::cos(heading), std::sin(heading)) * Varied(_speed),
                      .scale = Varied(1),
                      .spin = _chance.Range(-_spin, _spin),
                      .color = _chance.Range(0, static_cast<int>(_colors.size()))});
}

qreal Particles::Varied(qreal value) {
    return value * (1 + _chance.Range(-_variation, _variation));
}

// Climbs through direct parents only, so an ordinary item in between ends the inheritance.
bool Particles::IsInWorldSpace() const {
    const auto* outer = qobject_cast<const Particles*>(parentItem());
    return _worldSpace || (outer && outer->IsInWorldSpace());
}

QMatrix4x4 Particles::Placement(const Particle& particle, QPointF start) const {
    const double age = engine::Time() - particle.born;
    // Speed decaying exponentially, summed over the age: with a drag of 2, a speed of 100 carries
    // a particle no further than 50 units. Gravity is not slowed by it.
    const double flown = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    const QPointF position = start + particle.velocity * flown + QPointF(0, _gravity * age * age / 2);
    // The node draws its image as wide as the largest size, so the width wanted is divided by that
    // below: shrinking from 40 to 0, a particle halfway through life is 20 wide, a scale of 0.5.
    const qreal width = std::lerp(_size, _endSize < 0 ? _size : _endSize, age / particle.life) * particle.scale;
    QTransform placement = QTransform::fromTranslate(position.x(), position.y());
    // Half a second's head start, so that they are not all born upright.
    placement.rotate(particle.spin * (age + 0.5)).scale(width / LargestSize(), width / LargestSize());
    return placement;
}

std::vector<QImage> Particles::Images() const {
    ArtLibrary& drawings = Stage::Current().Drawings();
    const QString path = drawings.Resolve(*this, _source);
    if (path.isEmpty()) {
        return {};
    }
    const QSizeF box = drawings.ViewBox(path).size();
    const qreal width = LargestSize() * Stage::Current().PixelsPerUnit();
    // A view box of 20 by 10, shown 40 wide at 2 pixels a unit, is rendered at 80 by 40. The lower
    // bounds prevent a division by zero and an empty image.
    const QSize pixels = (box * (width / std::max(box.width(), 1.0))).toSize().expandedTo({1, 1});
    std::vector<QImage> images;
    for (const std::string& color : _colors.empty() ? std::vector<std::string>{"white"} : _colors) {
        images.push_back(drawings.Render(path, pixels, {.tint = QColor(ToQString(color))}));
    }
    return images;
}

QSGNode* Particles::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // Owns the old node from here on, so that returning null deletes it along with its textures;
    // only the last line hands it back to Qt.
    std::unique_ptr<SwarmNode> swarm(static_cast<SwarmNode*>(node));
    if (_alive.empty()) {
        return nullptr;
    }
    if (!swarm) {
        const std::vector<QImage> images = Images();
        if (images.empty()) {
            return nullptr;
        }
        swarm = std::make_unique<SwarmNode>(*window(), images, LargestSize());
    }
    const bool inWorldSpace = IsInWorldSpace();
    for (std::size_t index = 0; const Particle& particle : _alive) {
        // Opacity is the least of the two fades and 1: at 0.06 of its life a particle is half
        // faded in, and at 0.8 half faded out.
        const double lived = (engine::Time() - particle.born) / particle.life;
        // A start in the scene is mapped back on every paint, which keeps it in place while the
        // item moves. Velocity and gravity still follow the item's own axes.
        swarm->Place(index++, Placement(particle, inWorldSpace ? mapFromScene(particle.start) : particle.start),
                     std::min({1.0, lived / FadeInShare, (1 - lived) / FadeOutShare}), particle.color);
    }
    swarm->HideFrom(_alive.size());
    return swarm.release();
}

}  // namespace tarvelon

#include "moc_particles.cpp"
