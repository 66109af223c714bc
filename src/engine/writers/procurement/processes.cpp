/*
 * Builds the SQL fragments that the procurement queries join into their SELECT and WHERE clauses.
 * Entity and closing date pass through numeroSql and dataSql, which throw on text of another form
 * before a query exists.
 */
#include "engine/writers/procurement/processes.h"

#include "core/data/error.h"
#include "engine/engine.h"
#include "engine/writers/record_writer.h"

#include <QRegularExpression>

namespace zumar::engine::compras {

const QString kDireta = u"(M.DESCMODLEI LIKE 'DISP%' or M.DESCMODLEI LIKE 'INEX%')"_qs;
const QString kNaoDireta = u"M.DESCMODLEI NOT LIKE 'DISP%' AND M.DESCMODLEI NOT LIKE 'INEX%'"_qs;
const QString kConcluida = u"l.comp=3 AND l.dthom IS NOT NULL"_qs;

QString ateOFimDoMes(const MotorGerador& motor)
{
    return u"l.empresa = "_qs + numeroSql(motor.Entidade) + u" and l.datae <= "_qs + dataSql(motor.dtfim) + u' ';
}

QString objeto(int tamanho)
{
    // COALESCE falls back to discr only when detalhe is null; an empty detalhe is kept and gives
    // an empty object.
    const QString n = QString::number(tamanho);
    return u"CAST(substring(COALESCE(l.detalhe,l.discr) FROM 1 FOR "_qs + n + u") AS varchar("_qs + n + u")) as objeto"_qs;
}

QString dataSql(const QString& data)
{
    static const QRegularExpression kDia(u"^\\d\\d\\.\\d\\d\\.\\d{4}$"_qs);
    if (!kDia.match(data).hasMatch())
        throw Error(u"'"_qs + data + u"' não é uma data válida."_qs);
    return u'\'' + data + u'\'';
}

} // namespace zumar::engine::compras
