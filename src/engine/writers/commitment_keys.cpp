#include "engine/writers/commitment_keys.h"

namespace zumar::engine::chaves {

QString preenche(const QString& expressao, int largura)
{
    return u"right('"_qs + QString(largura, u'0') + u"'||"_qs + expressao + u',' + QString::number(largura) + u')';
}

QString numeroEmpenho(const QString& despes)
{
    return u"EXTRACT(YEAR FROM "_qs + despes + u".datae)||"_qs + preenche(despes + u".nempg"_qs, 9);
}

QString numeroLiquidacao(const QString& despes, const QString& subnumero)
{
    return preenche(despes + u".nempg"_qs, 8) + u"||"_qs + preenche(subnumero, 4);
}

QString numeroLiquidacaoRestos(const QString& despes, const QString& subnumero, const QString& nempg)
{
    return u"EXTRACT(YEAR FROM "_qs + despes + u".datae)||"_qs + numeroLiquidacao(nempg.isEmpty() ? despes : nempg, subnumero);
}

QString numeroPagamento(const QString& sequencia, const QString& despes)
{
    return preenche(sequencia, 8) + u"||"_qs + preenche(despes + u".nempg"_qs, 8);
}

QString numeroRetencao(const QString& despes, const QString& subnumero, const QString& ficha)
{
    return preenche(despes + u".nempg"_qs, 8) + u"||"_qs + preenche(subnumero, 3) + u"||"_qs + preenche(ficha, 5);
}

// Without the process's entity the key is null whatever the procedure answers, so the procedure
// is asked only where there is one: a commitment without a bid no longer calls it.
QString numeroProcessoCompra(const QString& cadlic)
{
    const QString empresa = cadlic + u".EMPRESA"_qs;
    return u"CASE WHEN "_qs + empresa + u" IS NOT NULL THEN "_qs + preenche(empresa, 8) + u"||"_qs
        + preenche(u"(SELECT NUMERO FROM pega_numero("_qs + cadlic + u".proclic))"_qs, 8) + u" END"_qs;
}

// A stored text that closes with "/" and the year keeps it too: a one-digit number such as
// 4/2026 has its year at the 3rd character and must not get it twice.
QString numeroProcesso(const QString& cadlic)
{
    const QString processo = cadlic + u".processo"_qs;
    const QString barraAno = u"'/'||"_qs + cadlic + u".processo_ano"_qs;
    return u"CASE WHEN position("_qs + cadlic + u".processo_ano,"_qs + processo + u") > 3 OR right("_qs + processo
        + u", char_length("_qs + barraAno + u")) = "_qs + barraAno + u" THEN "_qs + processo + u" ELSE "_qs + processo
        + u"||"_qs + barraAno + u" END"_qs;
}

namespace {
QString direta(const QString& modlic)
{
    return u"substring("_qs + modlic + u".DESCMODLEI from 1 for 4) IN ('DISP', 'INEX')"_qs;
}
} // namespace

QString numeroContratacao(const QString& cadlic, const QString& modlic)
{
    return u"CASE WHEN "_qs + direta(modlic) + u" THEN "_qs + numeroProcessoCompra(cadlic) + u" END"_qs;
}

QString numeroLicitacao(const QString& cadlic, const QString& modlic)
{
    return u"CASE WHEN "_qs + direta(modlic) + u" THEN NULL ELSE "_qs + numeroProcessoCompra(cadlic) + u" END"_qs;
}

QString numeroContrato(const QString& contratos)
{
    return preenche(contratos + u".EMPRESA"_qs, 4) + u"||"_qs
        + preenche(u"COALESCE("_qs + contratos + u".CONTRATO_XML,"_qs + contratos + u".codigo)"_qs, 12);
}

QString numeroConvenio(const QString& cadconv)
{
    return preenche(cadconv + u".EMPRESA"_qs, 4) + u"||"_qs + preenche(cadconv + u".NUMCONV"_qs, 12);
}

} // namespace zumar::engine::chaves
