#pragma once

#include "core/data/data_set.h"

#include <QString>
#include <vector>

namespace zumar::test {

// One error-log row; a null QString leaves the column null.
struct LogRow {
    QString arquivo;
    QString tipo;
    QString problema;
    QString correcao;
};

// An open error-log data set holding `rows`.
data::DataSet makeLog(const std::vector<LogRow>& rows);

} // namespace zumar::test
