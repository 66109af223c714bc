/*
 * Presents a data set as a table model and keeps a grid's current row in step with it. Data set
 * events arrive through an observer: evento compares the live row count with m_linhas, the count
 * the views were last told, and emits the matching reset, insert, remove or change signal. Cell
 * edits go the other way, as one edit and post on the row concerned. The data set is held by
 * reference and must outlive the model.
 */
#include "params/data_set_model.h"

#include <QAbstractItemDelegate>
#include <QItemSelectionModel>
#include <QTableView>

namespace zumar::params {

using data::DataSet;

DataSetModel::DataSetModel(DataSet& dados, std::vector<ColunaGrade> colunas, QObject* parent)
    : QAbstractTableModel(parent), m_dados(dados), m_colunas(std::move(colunas))
{
    m_linhas = linhasDosDados();
    m_observador = m_dados.addObserver([this](DataSet::Event e) { evento(e); });
}

DataSetModel::~DataSetModel()
{
    m_dados.removeObserver(m_observador);
}

bool DataSetModel::inserindo() const
{
    return m_dados.state() == DataSet::State::Insert;
}

// A row being inserted is shown after the others, as the row it becomes when posted.
int DataSetModel::linhasDosDados() const
{
    return m_dados.active() ? m_dados.recordCount() + (inserindo() ? 1 : 0) : 0;
}

int DataSetModel::linhaAtual() const
{
    // recNo counts from 1 and model rows from 0. With 5 records, a row being inserted is row 5 and
    // the model has 6 rows.
    return inserindo() ? m_dados.recordCount() : m_dados.recNo() - 1;
}

void DataSetModel::evento(DataSet::Event e)
{
    switch (e) {
    case DataSet::Event::Opened:
    case DataSet::Event::Closed:
    case DataSet::Event::DataChanged:
        // An equal row count is treated as a change of cell contents, so the view keeps its
        // selection and scroll position; a different count needs a full reset.
        if (e == DataSet::Event::DataChanged && linhasDosDados() == m_linhas) {
            if (m_linhas > 0)
                emit dataChanged(index(0, 0), index(m_linhas - 1, columnCount() - 1));
            break;
        }
        beginResetModel();
        // Changed only between begin and end, because rowCount returns m_linhas and views expect
        // the old count until then.
        m_linhas = linhasDosDados();
        endResetModel();
        // A reset clears the view's current index, so the row is announced again.
        emit registroAtual(linhaAtual());
        break;
    case DataSet::Event::Scrolled:
        emit registroAtual(linhaAtual());
        break;
    case DataSet::Event::StateChanged:
        // From 5 rows to 6, row 5 is inserted. Once posted, that row is a record, the count stays
        // 6 and only the cells are refreshed.
        if (const int linhas = linhasDosDados(); linhas > m_linhas) {
            beginInsertRows({}, m_linhas, linhas - 1);
            m_linhas = linhas;
            endInsertRows();
            emit registroAtual(linhaAtual());
        } else if (linhas < m_linhas) {
            beginRemoveRows({}, linhas, m_linhas - 1);   // the insert was cancelled
            m_linhas = linhas;
            endRemoveRows();
            emit registroAtual(linhaAtual());
        }
        if (m_linhas > 0)
            emit dataChanged(index(0, 0), index(m_linhas - 1, columnCount() - 1));
        break;
    default:
        break;
    }
}

void DataSetModel::setTitulo(int coluna, const QString& titulo)
{
    m_colunas.at(coluna).titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void DataSetModel::setEdicao(bool ligada)
{
    m_edicao = ligada;
}

int DataSetModel::coluna(const QString& campo) const
{
    for (int i = 0; i < static_cast<int>(m_colunas.size()); ++i)
        if (m_colunas[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataSetModel::campoDa(int coluna) const
{
    return m_dados.fieldIndex(m_colunas.at(coluna).campo);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_linhas;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    // Tests the live count, not m_linhas: the data set may have shrunk before its event reaches
    // the model.
    if (!index.isValid() || index.row() >= linhasDosDados())
        return {};
    const int campo = campoDa(index.column());
    if (campo < 0)
        return {};
    if (role == TamanhoRole)
        return m_dados.fields()[campo].size;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // the row being edited or inserted shows what is being typed into it
    if ((m_dados.state() == DataSet::State::Edit || inserindo()) && linhaAtual() == index.row())
        return m_dados.text(campo);
    return m_dados.textAt(m_dados.rowOfRecNo(index.row() + 1), campo);
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_colunas[section].titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return m_edicao && index.isValid() && m_colunas.at(index.column()).editavel ? base | Qt::ItemIsEditable : base;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int campo = campoDa(index.column());
    if (campo < 0)
        return false;
    QString texto = value.toString().trimmed();
    if (const int tamanho = m_dados.fields()[campo].size; tamanho > 0)
        texto.truncate(tamanho);
    return gravaTexto(index, texto);
}

bool DataSetModel::gravaTexto(const QModelIndex& index, const QString& texto)
{
    const int campo = campoDa(index.column());
    if (campo < 0)
        return false;
    // Unchanged text succeeds without touching the data set, so closing an editor does not post a
    // row.
    if (data(index, Qt::EditRole).toString() == texto)
        return true;
    m_dados.post();   // a row left in edit state is finished before another one is touched
    // Row 0 is record 1. The move comes before edit, which acts on the current record.
    m_dados.moveTo(index.row() + 1);
    m_dados.edit();
    m_dados.setValue(campo, texto.isEmpty() ? QVariant() : QVariant(texto));
    m_dados.post();
    return true;
}

void acompanhaRegistro(QTableView* grade, DataSetModel* modelo, DataSet& dados)
{
    QObject::connect(modelo, &DataSetModel::registroAtual, grade, [grade, modelo](int linha) {
        // While no cell is current the index is invalid and its column is -1; column 0 is then
        // used.
        const int coluna = std::max(grade->currentIndex().column(), 0);
        // The row test ends the loop between the two connections: a click moves the data set,
        // which announces the row the grid already shows.
        if (linha >= 0 && grade->currentIndex().row() != linha)
            grade->setCurrentIndex(modelo->index(linha, coluna));
    });
    // The grid gets a new selection model with each setModel, so this runs after that call and
    // must be repeated if the model is replaced. dados is captured by reference and must outlive
    // the connection.
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade,
                     [&dados](const QModelIndex& atual) {
                         // the row being inserted is not among the data set's rows yet
                         if (atual.isValid() && dados.state() != DataSet::State::Insert && dados.recNo() != atual.row() + 1)
                             dados.moveTo(atual.row() + 1);
                     });
}

void encerraEdicao(QTableView* grade, bool grava)
{
    QWidget* editor = grade->indexWidget(grade->currentIndex());
    if (!editor)
        return;
    // Committing reads the editor, so it comes before the close; without it the typed text is
    // dropped.
    if (grava)
        emit grade->itemDelegate()->commitData(editor);
    emit grade->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace zumar::params
