/*
 * Carries the accounts and balance filters of a revenue posting rule from the lookup to its
 * caller, as four plain texts behind an abstract interface. The lookup creates the concrete class,
 * sets the texts when a rule row is found and hands it out as the interface.
 */
#pragma once

#include <QString>

namespace zumar::pcasp {

// Posting rule of a revenue code: V pairs with the VARIACAO columns, C with the COMPETEN ones.
class IPCASPReceitaResult {
public:
    // Virtual so that a result can be destroyed through the interface.
    virtual ~IPCASPReceitaResult() = default;
    virtual QString GetCONTA_BALCO_PATRIM_V() const = 0;
    virtual QString GetCONTA_BALCO_PATRIM_C() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString GetFILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetCONTA_BALCO_PATRIM_V(const QString& valor) = 0;
    virtual void SetCONTA_BALCO_PATRIM_C(const QString& valor) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_V(const QString& valor) = 0;
    virtual void SetFILTRO_BALCO_PATRIM_C(const QString& valor) = 0;
};

class TPCASPReceitaResult : public IPCASPReceitaResult {
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString& valor) override { FCONTA_BALCO_PATRIM_V = valor; }
    void SetCONTA_BALCO_PATRIM_C(const QString& valor) override { FCONTA_BALCO_PATRIM_C = valor; }
    void SetFILTRO_BALCO_PATRIM_V(const QString& valor) override { FFILTRO_BALCO_PATRIM_V = valor; }
    void SetFILTRO_BALCO_PATRIM_C(const QString& valor) override { FFILTRO_BALCO_PATRIM_C = valor; }

private:
    // All four start empty and stay so when no rule is found, so a caller recognises a missing
    // rule by empty texts, not by a null pointer.
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};

} // namespace zumar::pcasp
