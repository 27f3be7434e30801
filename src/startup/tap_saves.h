#pragma once

#include <QWindow>

namespace tarvelon {

class SqlitePreferences;

/// Makes all that one tap saves a single write. A purchase saves the wallet and the goods apart, and a game that was
/// killed between the two would have kept the price and given nothing.
///
/// It delivers the window's pointer events itself, so a filter that wants to see them must be installed after it.
class TapSaves final : public QObject {
public:
    TapSaves(QWindow& window, SqlitePreferences& store);

private:
    bool eventFilter(QObject* window, QEvent* event) override;

    SqlitePreferences& _store;
};

}  // namespace tarvelon
