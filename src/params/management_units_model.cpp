#include "params/management_units_model.h"

#include "core/messages.h"

#include <QFont>

namespace zumar::params {

namespace {

const char* const kCampos[] = {"EMPRESA", "NOME", "CODAUDESP"};
const char* const kTitulos[] = {"Empresa", "Descrição da Unidade", "Código CARDUG"};

} // namespace

EntidadesModel::EntidadesModel(data::DataSet& dados, QObject* parent)
    : QAbstractTableModel(parent), m_dados(dados)
{
    m_observador = m_dados.addObserver([this](data::DataSet::Event evento) {
        if (evento == data::DataSet::Event::Opened || evento == data::DataSet::Event::Closed) {
            beginResetModel();
            endResetModel();
        }
    });
}

EntidadesModel::~EntidadesModel()
{
    m_dados.removeObserver(m_observador);
}

int EntidadesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_dados.recordCount();
}

int EntidadesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant EntidadesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int campo = m_dados.fieldIndex(QLatin1String(kCampos[index.column()]));
    if (campo < 0)
        return {};
    // integer and varchar columns: their text needs no rendering rule
    return m_dados.valueAt(m_dados.rowOfRecNo(index.row() + 1), campo).toString();
}

QVariant EntidadesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= NumColunas)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(kTitulos[section]);
    if (role == Qt::FontRole && section == CodAudesp) {
        QFont fonte;
        fonte.setBold(true);
        fonte.setUnderline(true);
        return fonte;
    }
    return {};
}

Qt::ItemFlags EntidadesModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == CodAudesp ? base | Qt::ItemIsEditable : base;
}

bool EntidadesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != CodAudesp || role != Qt::EditRole)
        return false;
    const QString texto = value.toString().trimmed();
    QVariant codigo;   // null: the unit has no code yet
    if (!texto.isEmpty()) {
        bool numero = false;
        const int valor = texto.toInt(&numero);
        if (!numero) {
            mensagemOk(QStringLiteral("'%1' não é um número inteiro válido para o Código CARDUG.").arg(texto),
                       MsgTipo::Aviso);
            return false;
        }
        codigo = QString::number(valor);   // the column keeps the code as decimal text
    }
    if (data(index, Qt::EditRole).toString() == codigo.toString())
        return true;
    m_dados.moveTo(index.row() + 1);
    m_dados.edit();
    m_dados.setValue(QLatin1String(kCampos[CodAudesp]), codigo);
    m_dados.post();
    emit dataChanged(index, index);
    return true;
}

} // namespace zumar::params
