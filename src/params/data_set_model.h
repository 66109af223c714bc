#pragma once

#include "core/data/data_set.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class QTableView;

namespace zumar::params {

// A grid column: the field it shows, its title and whether its cells can be typed into.
struct ColunaGrade {
    QString campo;
    QString titulo;
    bool editavel = false;
};

// A grid over a data set. An edited cell is written to its row at once (edit, set,
// post), so the data set is never left in edit state by the grid. The data set must outlive
// the model.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TamanhoRole = Qt::UserRole + 1;   // the field's size, for the editor

    DataSetModel(data::DataSet& dados, std::vector<ColunaGrade> colunas, QObject* parent = nullptr);
    ~DataSetModel() override;

    void setTitulo(int coluna, const QString& titulo);
    // Off: no cell can be typed into, whatever the columns say.
    void setEdicao(bool ligada);
    int coluna(const QString& campo) const;   // -1 when the grid does not show it

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A blank text stores null; a longer text than the field keeps its first characters.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The data set's current row changed (0-based; -1 when empty).
    void registroAtual(int linha);

protected:
    // Writes the text to the cell's row as it is (blank: null); the caller has checked it.
    bool gravaTexto(const QModelIndex& index, const QString& texto);

private:
    void evento(data::DataSet::Event evento);
    int campoDa(int coluna) const;
    bool inserindo() const;
    int linhasDosDados() const;
    int linhaAtual() const;   // the grid row of the data set's current record

    data::DataSet& m_dados;
    std::vector<ColunaGrade> m_colunas;
    bool m_edicao = true;
    int m_linhas = 0;
    int m_observador = 0;
};

// Keeps the grid's current row and the data set's current row together, both ways.
void acompanhaRegistro(QTableView* grade, DataSetModel* modelo, data::DataSet& dados);

// Closes the editor of a cell still being typed into, handing its text to the model first
// when `grava`.
void encerraEdicao(QTableView* grade, bool grava);

} // namespace zumar::params
