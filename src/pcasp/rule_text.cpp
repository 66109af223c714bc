/*
 * Small text helpers for building SQL conditions and testing codes, without state of their own.
 */
#include "pcasp/rule_text.h"

#include "core/data/error.h"

#include <QRegularExpression>

namespace zumar::pcasp {

QString literal(const QString& valor)
{
    // D'Oeste becomes 'D''Oeste', so a quote in the value cannot end the literal.
    return u'\'' + QString(valor).replace(u'\'', QLatin1String("''")) + u'\'';
}

QString apelidoSql(const QString& alias)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    const QString apelido = alias.trimmed();
    if (!apelido.isEmpty() && !identificador.match(apelido).hasMatch())
        throw Error(u"Apelido de tabela inválido na condição: “%1”."_qs.arg(alias));
    return apelido;
}

bool soDigitosPontos(const QString& texto)
{
    // An empty text passes, so a missing part of a code counts as valid.
    for (const QChar c : texto)
        if ((c < u'0' || c > u'9') && c != u'.')
            return false;
    return true;
}

bool umDe(const QString& uf, std::initializer_list<const char*> ufs)
{
    // The comparison is exact: "sp" does not match "SP".
    for (const char* codigo : ufs)
        if (uf == QLatin1String(codigo))
            return true;
    return false;
}

} // namespace zumar::pcasp
