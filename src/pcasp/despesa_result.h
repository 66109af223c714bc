/*
 * Carries an expense posting rule as four independent texts, an account and a filter for each of
 * the debit and credit sides. Whoever finds the rule fills it through the setters, and readers
 * need only the interface. Nothing is validated or derived here.
 */
#pragma once

#include <QString>

namespace zumar::pcasp {

// Posting rule of an expense class; four empty texts mean no rule was found.
class IPCASPDespesaResult {
public:
    // Virtual so that deleting an implementation through an interface pointer also destroys its
    // strings.
    virtual ~IPCASPDespesaResult() = default;
    // The getters return by value, so a text already read does not change when a setter runs
    // later.
    virtual QString GetContaDebito() const = 0;
    virtual QString GetFiltroDebito() const = 0;
    virtual QString GetContaCredito() const = 0;
    virtual QString GetFiltroCredito() const = 0;
    // Each setter replaces one text and leaves the other three alone; reusing an object for
    // another rule means setting all four, or old values remain.
    virtual void SetContaDebito(const QString& valor) = 0;
    virtual void SetContaCredito(const QString& valor) = 0;
    virtual void SetFiltroDebito(const QString& valor) = 0;
    virtual void SetFiltroCredito(const QString& valor) = 0;
};

// A newly created object already stands for "no rule found", because its strings start empty, so a
// search that finds nothing can return it untouched.
class TPCASPDespesaResult : public IPCASPDespesaResult {
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString& valor) override { FContaDebito = valor; }
    void SetContaCredito(const QString& valor) override { FContaCredito = valor; }
    void SetFiltroDebito(const QString& valor) override { FFiltroDebito = valor; }
    void SetFiltroCredito(const QString& valor) override { FFiltroCredito = valor; }

private:
    // No flag records whether a rule was found; that state is readable only from all four being
    // empty.
    QString FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};

} // namespace zumar::pcasp
