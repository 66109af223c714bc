/*
 * Builds the open error log that the tests use as input and as load target, with the columns
 * defined by the engine itself.
 */
#include "log_fixture.h"

#include "engine/log/log_file.h"

namespace zumar::test {

data::DataSet makeLog(const std::vector<LogRow>& rows)
{
    data::DataSet log(QStringLiteral("CdsLog"));
    zumar::defineCamposLog(log);
    log.createDataSet();
    for (const LogRow& row : rows) {
        log.append();
        const QString values[] = {row.arquivo, row.tipo, row.problema, row.correcao};
        // A null text is skipped and its column stays unset, while an empty one is stored. The
        // values must follow the column order.
        for (int c = 0; c < 4; ++c)
            if (!values[c].isNull())
                log.setValue(c, values[c]);
        log.post();
    }
    return log;
}

} // namespace zumar::test
