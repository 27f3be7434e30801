#pragma once

#include "startup/overlays/modal.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A page to read: one of the game's documents, or a report for developers.
class DocumentViewer : public Modal {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, title)
    TARVELON_FIELD(Label, text)
    TARVELON_FIELD(Button, closeButton)

public:
    using Modal::Modal;

    /// Shows the texts "document_NAME_title" and "document_NAME_text", then destroys itself.
    void ShowDocument(const std::string& name);
    /// The same for texts that are not translated.
    void ShowReport(std::string_view title, std::string_view text);

protected:
    void Awake() override;

private:
    Task<> ShowOnce();
};

}  // namespace tarvelon
