#pragma once

#include "core/data/query.h"

namespace zumar::params {

// The revenue fichas used by withholdings, with the court's code of their retention type.
// Edits stay in cdsRetencao until retencao_confirmar writes them in one transaction of DM's
// connection; each row is written by its own key and entity.
class Tdmparam {
public:
    Tdmparam();

    // Answers how many rows the database refused (nothing is kept then), -1 when the save
    // failed otherwise; every failure is shown to the user.
    int retencao_confirmar();
    void retencao_cancelar();

    data::Query cdsRetencao;
};

} // namespace zumar::params
