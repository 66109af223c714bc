#pragma once

#include "controls/edit_validator.h"

namespace zumar::controls {

// Individual taxpayer number: 11 digits, punctuation allowed; an empty entry passes.
class TEvCheckCPF : public EditValidator {
    Q_OBJECT
public:
    explicit TEvCheckCPF(QObject* parent = nullptr);

    const QString& CPF() const { return number(); }
    void setCPF(const QString& cpf) { setNumber(cpf); }

    bool IsValid(const QString& cpf) const override;
};

// Company number in its alphanumeric form: 12 characters A-Z or 0-9, then 2 check digits.
class TEvCheckCNPJ : public EditValidator {
    Q_OBJECT
public:
    explicit TEvCheckCNPJ(QObject* parent = nullptr);

    const QString& CNPJ() const { return number(); }
    void setCNPJ(const QString& cnpj) { setNumber(cnpj); }

    bool IsValid(const QString& cnpj) const override;
    // The two check digits of a base; throws std::invalid_argument for a base that has none.
    QString CalculaDV(const QString& base) const;
};

} // namespace zumar::controls
