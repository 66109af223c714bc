#pragma once

#include "core/data/data_set.h"

#include <QAbstractTableModel>

namespace zumar::params {

// The entity grid over cdsEntidade: number and name shown, the court code the only
// editable cell. The data set must outlive the model.
class EntidadesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Empresa, Nome, CodAudesp, NumColunas };

    explicit EntidadesModel(data::DataSet& dados, QObject* parent = nullptr);
    ~EntidadesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes only a whole number or an empty text (no code); anything else is refused with a message.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    data::DataSet& m_dados;
    int m_observador = 0;
};

} // namespace zumar::params
