/*
 * Turns a dotted name into the items of a Qt Quick tree that it stands for, and finds where such
 * an item can be pressed. Each piece of the name is matched below whatever the piece before it
 * matched, so the result narrows from left to right. Lookups read the live tree and remember
 * nothing of it, and the answers about pressing come from a hit test, so both hold only for the
 * layout at the moment of the call.
 */
#include "driver/items.h"

#include <QQmlListReference>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>

#include "view/drawing/label.h"
#include "view/templates.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon::items {
namespace {

using Items = std::vector<QQuickItem*>;

// Null and objects that are no items are dropped. One item can be reached both as a field and as a
// child; it keeps its first place, because an index in a name counts these places.
void Add(Items& found, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && std::ranges::find(found, item) == found.end()) {
        found.push_back(item);
    }
}

// A field that holds one object is taken by the first `Add`, a list by the loop: a reference to a
// property that is no list counts zero entries.
void AddField(Items& found, QQuickItem& owner, const QByteArray& field) {
    const QVariant value = owner.property(field);
    if (!value.isValid()) {
        return;
    }
    Add(found, value.value<QObject*>());
    const QQmlListReference list(&owner, field);
    for (qsizetype index = 0; index < list.count(); ++index) {
        Add(found, list.at(index));
    }
}

void Collect(Items& found, QQuickItem& item, const QByteArray& word, const QByteArray& type) {
    // A hidden item still answers to its objectName, but to its type only while it is visible.
    if (item.objectName() == QLatin1StringView(word) || (item.isVisible() && item.inherits(type))) {
        Add(found, &item);
    }
    if (item.isVisible()) {
        AddField(found, item, word);
        for (QQuickItem* child : item.childItems()) {
            Collect(found, *child, word, type);
        }
    }
}

/// For one piece of a name: a word, perhaps with an index.
Items NamedOnce(QQuickItem& scope, const QString& piece) {
    // The older layer's fields may be given with their "m_".
    static const QRegularExpression form(R"(^(?:m_)?(.*?)(?:\[(\d+)\])?$)");
    // `m_rows[2]` gives the word `rows` and the index 2; `rows` alone leaves the second capture
    // unset.
    const auto parts = form.match(piece);
    const QByteArray word = parts.captured(1).toUtf8();
    Items found;
    if (!word.isEmpty()) {
        Collect(found, scope, word, "tarvelon::" + word);
    }
    if (!parts.hasCaptured(2)) {
        return found;
    }
    const std::size_t index = parts.captured(2).toULongLong();
    return index < found.size() ? Items{found[index]} : Items{};
}

bool Takes(const QQuickItem& item, QPointF point) {
    if (!QRectF(QPointF(), item.window()->size()).contains(point)) {
        return false;
    }
    const Items hits = HitTest(point);
    if (hits.empty()) {
        return false;
    }
    // What has no pointer handling of its own, such as a button's label, is pressed through what holds it.
    const bool isPassive = !qobject_cast<const PointerArea*>(&item);
    return hits.front() == &item || item.isAncestorOf(hits.front()) || (isPassive && hits.front()->isAncestorOf(&item));
}

}  // namespace

// Every round takes the last matches as scopes and starts an empty list. An index counts within
// each scope on its own, so `a.b[0]` can give one `b` for each `a`.
Items Named(QQuickItem& scope, std::string_view name) {
    Items found{&scope};
    for (const QString& piece : ToQString(name).split('.')) {
        for (QQuickItem* outer : std::exchange(found, {})) {
            std::ranges::for_each(NamedOnce(*outer, piece), [&found](QQuickItem* item) { Add(found, item); });
        }
    }
    return found;
}

// The first scope with a match decides, even when that match is hidden and a later scope has a
// shown one.
QQuickItem* Find(const Items& scopes, std::string_view name) {
    for (QQuickItem* scope : scopes) {
        if (const Items found = Named(*scope, name); !found.empty()) {
            const auto shown = std::ranges::find_if(found, IsShown);
            return shown == found.end() ? found.front() : *shown;
        }
    }
    return nullptr;
}

bool IsShown(const QQuickItem* item) {
    if (!item || !item->isVisible()) {
        return false;
    }
    // Opacity multiplies down the tree, so one faded ancestor is enough to hide the item.
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

std::string TextOf(QQuickItem& item) {
    const auto labels = FindAll<Label>(&item);
    const auto shown = std::ranges::find_if(labels, IsShown);
    return shown == labels.end() ? std::string() : (*shown)->Text();
}

QPointF CentreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

// Tries up to 25 points, the centre first. For an item of 100 by 40 that is (50, 20), then (30,
// 20) and (70, 20), so a partly covered item can still be pressed.
std::optional<QPointF> ReachablePoint(QQuickItem& item) {
    constexpr double Shares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : Shares) {
        for (const double across : Shares) {
            const QPointF point = item.mapToScene({item.width() * across, item.height() * down});
            if (Takes(item, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace tarvelon::items
