#pragma once

#include <QString>
#include <memory>

namespace zumar::pcasp {

// The rules object of the public-sector chart of accounts for one state and fiscal year.
// Held by shared_ptr: the object lives as long as a reference to it.
class IPCASP {
public:
    virtual ~IPCASP() = default;
    virtual bool utilizaPcasp() = 0;   // queried once, then cached
    virtual bool getUtilizaPlanoPadrao() const = 0;
    virtual QString getUFReceita() const = 0;
    virtual QString getUFDespesa() const = 0;
    virtual QString getUFPlano() const = 0;
    virtual bool isLayoutPcasp2018() const = 0;   // throws Error for a year that is not a number
    // Copies this object's state into pObj, creating it when empty; a target of another
    // class throws Error.
    virtual void Assign(std::shared_ptr<IPCASP>& pObj) const = 0;
};

} // namespace zumar::pcasp
