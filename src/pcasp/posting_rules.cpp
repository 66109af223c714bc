#include "core/data/error.h"
#include "pcasp/catec.h"
#include "pcasp/codre.h"
#include "pcasp/pcasp.h"
#include "pcasp/rule_text.h"

namespace zumar::pcasp {

namespace {

// Stored filters name the account column through this placeholder.
QString filtroConta(const data::DataSet& regra, const QString& coluna)
{
    return regra.text(coluna).replace(QLatin1String("/*CONTA*/"), QLatin1String("BALCO"));
}

// Blanks separate the parts as points do; what remains must be digits. A class with anything
// else has no rule, and its text never reaches a query.
bool classeValida(const TCatec& classe)
{
    for (const QString& parte : {classe.Categoria, classe.Grupo, classe.Modalidade, classe.Elemento, classe.Desdobro, classe.Subdesdobro})
        if (!soDigitosPontos(parte))
            return false;
    return true;
}

} // namespace

// A state outside the 27 has no key form: no rule, and no query.
std::shared_ptr<IPCASPDespesaResult> TPCASP::getRegraDespesa(const QString& catec) const
{
    auto resultado = std::make_shared<TPCASPDespesaResult>();
    const TCatec classe(catec);
    const int uf = getIndiceUF(FEstado);
    if (uf < 0 || !classeValida(classe))
        return resultado;
    data::DataSet regra = FDataAccess->consultaPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = ") + literal(classe.ToString(static_cast<TPCASPUF>(uf), FExercicio))
        + QStringLiteral(" and uf = ") + literal(F_UF_DESPESA) + QStringLiteral(" and ano = ") + literal(FExercicio) + u' ');
    if (regra.isEmpty() && FEstado == u"RS")
        regra = FDataAccess->consulta(QStringLiteral("select * from tabcatec_sub where catecsub = ") + literal(catec)
                                      + QStringLiteral(" and valido = 'S' and importado = 'N' "));
    if (regra.isEmpty())
        return resultado;
    resultado->SetFiltroDebito(filtroConta(regra, QStringLiteral("EMPENHO_DEBITO")));
    resultado->SetFiltroCredito(filtroConta(regra, QStringLiteral("EMPENHO_CREDITO")));
    resultado->SetContaDebito(regra.text(QStringLiteral("CONTA_VARIACAO")));
    resultado->SetContaCredito(regra.text(QStringLiteral("CONTA_COMPETEN")));
    return resultado;
}

std::shared_ptr<IPCASPReceitaResult> TPCASP::getRegraReceita(const QString& codre) const
{
    auto resultado = std::make_shared<TPCASPReceitaResult>();
    const int uf = getIndiceUF(FEstado);
    if (uf < 0 || !soDigitosPontos(codre))   // a code with anything else has no rule
        return resultado;
    const data::DataSet regra = FDataAccess->consultaPCASP(
        QStringLiteral("select * from tabreceita where codre = ")
        + literal(TCodre(codre).ToString(static_cast<TPCASPUF>(uf), FExercicio).remove(u'.'))
        + QStringLiteral(" and uf = ") + literal(F_UF_RECEITA) + QStringLiteral(" and ano = ") + literal(FExercicio) + u' ');
    if (regra.isEmpty())
        return resultado;
    resultado->SetFILTRO_BALCO_PATRIM_V(filtroConta(regra, QStringLiteral("FILTRO_VARIACAO")));
    resultado->SetFILTRO_BALCO_PATRIM_C(filtroConta(regra, QStringLiteral("FILTRO_COMPETEN")));
    resultado->SetCONTA_BALCO_PATRIM_V(regra.text(QStringLiteral("CONTA_VARIACAO")));
    resultado->SetCONTA_BALCO_PATRIM_C(regra.text(QStringLiteral("CONTA_COMPETEN")));
    return resultado;
}

} // namespace zumar::pcasp
