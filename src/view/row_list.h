#pragma once

#include "view/templates.h"

namespace tarvelon {

/// The rows of a list, made from one template. Rows that are no longer needed are hidden and used again later.
template <class Row>
class RowList {
public:
    void Resize(std::size_t count, const TemplateSource& source, QQuickItem* parent) {
        while (_rows.size() < count) {
            _rows.push_back(Instantiate<Row>(source, parent));
        }
        _count = count;
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            _rows[i]->setVisible(i < count);
        }
    }

    std::size_t size() const { return _count; }
    /// Throws for a row that was never made, as after a template that failed to load.
    Row* operator[](std::size_t index) const { return _rows.at(index); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.begin() + static_cast<std::ptrdiff_t>(_count); }

private:
    std::vector<Row*> _rows;
    std::size_t _count = 0;
};

}  // namespace tarvelon
