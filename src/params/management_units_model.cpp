/*
 * Presents the entities in a grid whose court code column is the only one that accepts input. What
 * the user types goes through setData, which normalizes it before gravaTexto stores it; the rest
 * is left to DataSetModel.
 */
#include "params/management_units_model.h"

#include "core/messages.h"

#include <QFont>

namespace zumar::params {

// The columns follow the order of Coluna, because the tests on CodAudesp go by position.
EntidadesModel::EntidadesModel(data::DataSet& dados, QObject* parent)
    : DataSetModel(dados,
                   {{u"EMPRESA"_qs, u"Empresa"_qs},
                    {u"NOME"_qs, u"Descrição da Unidade"_qs},
                    {u"CODAUDESP"_qs, u"Código CARDUG"_qs, true}},
                   parent)
{
}

QVariant EntidadesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::FontRole && section == CodAudesp) {
        QFont fonte;
        fonte.setBold(true);
        fonte.setUnderline(true);
        return fonte;
    }
    return DataSetModel::headerData(section, orientation, role);
}

bool EntidadesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != CodAudesp || role != Qt::EditRole)
        return false;
    const QString texto = value.toString().trimmed();
    // Handled before the conversion, since toInt fails on an empty text.
    if (texto.isEmpty())
        return gravaTexto(index, texto);   // null: the unit has no code yet
    bool numero = false;
    // The number is written back without leading zeros, so 0012 is stored as 12; 3000000000
    // exceeds int and gets the same message as letters.
    const int valor = texto.toInt(&numero);
    if (!numero) {
        mensagemOk(QStringLiteral("'%1' não é um número inteiro válido para o Código CARDUG.").arg(texto),
                   MsgTipo::Aviso);
        return false;
    }
    // the column keeps the code as decimal text, whole: a longer one is for the database to refuse
    return gravaTexto(index, QString::number(valor));
}

} // namespace zumar::params
