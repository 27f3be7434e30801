/*
 * Fills a page with translated or plain text and shows it as a modal that the close button or the
 * backdrop dismisses.
 */
#include "startup/overlays/document_viewer.h"

#include "view/templates.h"

namespace tarvelon {

void DocumentViewer::ShowDocument(const std::string& name) {
    _title->SetKey("document_" + name + "_title");
    _text->SetKey("document_" + name + "_text");
    _tasks.Start(ShowOnce());
}

void DocumentViewer::ShowReport(std::string_view title, std::string_view text) {
    _title->SetText(title);
    _text->SetText(text);
    _tasks.Start(ShowOnce());
}

void DocumentViewer::Awake() {
    _closeButton->OnClick(this, [this] { Dismiss(); });
    Background().listen([this] { Dismiss(); });
}

// Runs on after the Show method has returned, and destroys the page once it is hidden, so callers
// must not keep a pointer to it.
Task<> DocumentViewer::ShowOnce() {
    co_await ShowUntilDismissed();
    Destroy(this);
}

}  // namespace tarvelon

#include "moc_document_viewer.cpp"
