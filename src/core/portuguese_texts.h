#pragma once

#include <QTranslator>

namespace zumar {

// Gives Qt's own dialog and button texts the program's Portuguese texts. Installed at start,
// before any window exists.
class TextosPortugues : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

void instalaTextosPortugues();

} // namespace zumar
