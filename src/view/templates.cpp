/*
 * Makes items from QML templates, injects the behaviours in them and takes them away again. A
 * source hands its component, given or loaded, to Build, which attaches the item to its parent and
 * turns any QML warning into a TemplateError. Instantiate adds the injection and destroys the item
 * if a service is missing. Creation needs a current Stage; removal only hides and retires at once,
 * and leaves the deletion to the event queue.
 */
#include "view/templates.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlFile>

#include "view/behaviour.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

std::string Describe(const QList<QQmlError>& errors) {
    QStringList lines;
    std::ranges::transform(errors, std::back_inserter(lines), &QQmlError::toString);
    return lines.join(u'\n').toStdString();
}

std::string FileOf(const QObject& instance) {
    return qmlContext(&instance)->baseUrl().toString().toStdString();
}

std::unique_ptr<QQmlComponent> Load(const std::string& reference) {
    Stage& stage = Stage::Current();
    // A reference such as ":/a/b.qml" becomes "qrc:/a/b.qml"; any other is left to the asset
    // locator.
    const QUrl url =
        reference.starts_with(":/") ? QUrl(ToQString("qrc" + reference)) : stage.Assets().Locate(reference);
    // Qt would remember the failure, and go on failing after the bundle has been downloaded.
    if (!QFile::exists(QQmlFile::urlToLocalFileOrQrc(url))) {
        throw TemplateError(fmt::format("There is no template {}", reference));
    }
    return std::make_unique<QQmlComponent>(&stage.Qml(), url, QQmlComponent::PreferSynchronous);
}

/// Qt only warns of a mistyped id or a field of the wrong type, and leaves the field null. Here that is a failure.
QQuickItem* Build(QQmlComponent& component, QQuickItem* parent, const QMetaObject& rootType) {
    Stage::WarningTrap warnings;
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> instance;
    if (component.isReady()) {
        // A component that is a field of another template brings the context it was written in, so
        // its ids resolve there; one loaded from a file has none and gets the root context.
        instance.reset(component.beginCreate(context ? context : Stage::Current().Qml().rootContext()));
    }
    auto* item = qobject_cast<QQuickItem*>(instance.get());
    // Done between the two halves of creation, so that the completion handlers already find the
    // item hidden and under its parent.
    if (item) {
        item->setVisible(false);
        item->setParent(parent);
        item->setParentItem(parent);
    }
    if (instance) {
        component.completeCreate();
    }
    // A component that was not ready ends here too, through its own errors. On a throw the
    // unique_ptr deletes the half-made instance.
    if (const QList<QQmlError> faults = component.errors() + warnings.Caught(); !faults.empty()) {
        throw TemplateError(Describe(faults));
    }
    if (!item || !rootType.cast(item)) {
        throw TemplateError(
            fmt::format("{}: the root is not a {}", component.url().toString().toStdString(), rootType.className()));
    }
    return static_cast<QQuickItem*>(instance.release());
}

}  // namespace

QQuickItem* TemplateSource::Create(QQuickItem* parent, const QMetaObject& rootType) const {
    // A loaded component lives only until Build returns; the item does not need it afterwards.
    return _component ? Build(*_component, parent, rootType) : Build(*Load(_reference), parent, rootType);
}

QQuickItem* detail::Instantiate(const TemplateSource& source, QQuickItem* parent, const QMetaObject& rootType) {
    QQuickItem* instance = source.Create(parent, rootType);
    try {
        InjectTree(*instance);
    } catch (const std::logic_error& fault) {
        // The deletion is only posted, so the instance can still be asked for its file on the next
        // line.
        Destroy(instance);
        throw TemplateError(fmt::format("{}: {}", FileOf(*instance), fault.what()));
    }
    return instance;
}

void InjectTree(QQuickItem& root) {
    // The list is complete before the first injection, so items that an injection adds are not
    // visited here.
    std::ranges::for_each(FindAll<Behaviour>(&root), &Behaviour::EnsureInjected);
}

void Destroy(QQuickItem* item) {
    if (!item) {
        return;
    }
    item->setVisible(false);
    std::ranges::for_each(FindAll<Behaviour>(item), &Behaviour::Retire);
    item->deleteLater();
}

std::string TypeName(const QObject& item) {
    const QMetaObject* type = item.metaObject();
    // QML derives classes of its own: Card_QMLTYPE_4 above tarvelon::Behaviour gives "Behaviour".
    while (QByteArrayView(type->className()).contains("_QML")) {
        type = type->superClass();
    }
    return QString(type->className()).section("::", -1).toStdString();
}

void BringToFront(QQuickItem* item) {
    // The last child is drawn on top among siblings of equal z. The item must have a parent item.
    if (const QQuickItem* front = item->parentItem()->childItems().back(); front != item) {
        item->stackAfter(front);
    }
}

void MoveUnder(QQuickItem& item, QQuickItem* parent) {
    // Mapped before the move, while the position still refers to the old parent.
    const QPointF place = item.parentItem()->mapToItem(parent, item.position());
    item.setParentItem(parent);
    item.setPosition(place);
}

}  // namespace tarvelon
