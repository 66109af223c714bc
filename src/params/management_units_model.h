#pragma once

#include "params/data_set_model.h"

namespace zumar::params {

// The entity grid over cdsEntidade: number and name shown, the court code the only
// editable cell. The data set must outlive the model.
class EntidadesModel : public DataSetModel {
    Q_OBJECT
public:
    enum Coluna { Empresa, Nome, CodAudesp };

    explicit EntidadesModel(data::DataSet& dados, QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Takes only a whole number or an empty text (no code); anything else is refused with a message.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
};

} // namespace zumar::params
