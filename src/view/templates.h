#pragma once

#include <QQuickItem>
#include <stdexcept>
#include <string_view>
#include <vector>

class QQmlComponent;

namespace tarvelon {

/// A template that cannot be made. The message names its file, and the field at fault if there is one.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a template comes from: a field of another template, ":/" and a path below src/, or an asset reference.
class TemplateSource {
public:
    TemplateSource(QQmlComponent* component) : _component(component) {}
    // NOLINTNEXTLINE(modernize-pass-by-value): it takes a view as well, which a std::string parameter would refuse
    TemplateSource(std::convertible_to<std::string_view> auto const& reference) : _reference(reference) {}

    /// A new hidden instance that is not yet injected, whose root is a `rootType`. Throws TemplateError.
    QQuickItem* Create(QQuickItem* parent, const QMetaObject& rootType) const;

private:
    QQmlComponent* _component = nullptr;
    std::string _reference;
};

/// Injects every behaviour at and below `root` that has not been. Throws `std::logic_error` for an unbound service.
void InjectTree(QQuickItem& root);

/// Hides `item`, ends the life of every behaviour in it, and deletes it at the end of the frame. Null is ignored.
void Destroy(QQuickItem* item);

/// The C++ class of an item, without its namespace and whatever its template has added.
std::string TypeName(const QObject& item);

/// Draws `item` above its siblings.
void BringToFront(QQuickItem* item);
/// Draws `item` among `parent`'s children, where it stood before. Its owner, which deletes it, stays.
void MoveUnder(QQuickItem& item, QQuickItem* parent);

namespace detail {
QQuickItem* Instantiate(const TemplateSource& source, QQuickItem* parent, const QMetaObject& rootType);
}

/// A new instance that belongs to `parent`: injected, hidden, and not yet awake. Throws TemplateError.
template <class T = QQuickItem>
T* Instantiate(const TemplateSource& source, QQuickItem* parent) {
    return static_cast<T*>(detail::Instantiate(source, parent, T::staticMetaObject));
}

/// A new instance, shown at once.
template <class T = QQuickItem>
T* Spawn(const TemplateSource& source, QQuickItem* parent) {
    T* instance = Instantiate<T>(source, parent);
    instance->setVisible(true);
    return instance;
}

/// Calls `visit` for `root` and every item below it, hidden or not, parents first.
template <class Visit>
void ForEachItem(QQuickItem* root, const Visit& visit) {
    visit(root);
    for (QQuickItem* child : root->childItems()) {
        ForEachItem(child, visit);
    }
}

/// Every `T` at and below `root`, parents first.
template <class T>
std::vector<T*> FindAll(QQuickItem* root) {
    std::vector<T*> found;
    ForEachItem(root, [&found](QQuickItem* item) {
        if (T* match = qobject_cast<T*>(item)) {
            found.push_back(match);
        }
    });
    return found;
}

/// The first `T` at or below `root`, or null.
template <class T>
T* Find(QQuickItem* root) {
    const std::vector<T*> found = FindAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The nearest `T` above `item`, or null.
template <class T>
T* FindAbove(const QQuickItem* item) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (T* match = qobject_cast<T*>(above)) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace tarvelon
