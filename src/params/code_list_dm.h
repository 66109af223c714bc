#pragma once

#include "core/data/data_set.h"
#include "core/dm_base.h"

namespace zumar::params {

// The court's fixed code lists a pick list offers, chosen by the list's tag: 0 unit types,
// 1 bank account types, 2 bank account classes, 3 retention types; any other tag is empty.
class TdmLocIdentificador : public TdmBase {
public:
    TdmLocIdentificador();

    void iniciaForm(int tag);   // refills CdsIdent in code order and stands on the first row

    data::DataSet CdsIdent{QStringLiteral("CdsIdent")};
};

} // namespace zumar::params
