#pragma once

#include <QUrl>
#include <string_view>

#include "engine/interface.h"
#include "view/qt_text.h"

namespace tarvelon {

/// Turns an asset reference, a path below content/, into the place where the asset is.
class IAssetLocator : public Interface {
public:
    /// A qrc: or file: address. The asset need not exist.
    virtual QUrl Locate(std::string_view reference) const = 0;
};

/// Assets that all lie below one address, which ends with a slash.
class FolderAssets final : public IAssetLocator {
public:
    explicit FolderAssets(QUrl folder) : _folder(std::move(folder)) {}

    QUrl Locate(std::string_view reference) const override { return _folder.resolved(QUrl(ToQString(reference))); }

private:
    QUrl _folder;
};

}  // namespace tarvelon
