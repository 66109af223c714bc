#include "pcasp/pcasp.h"

#include "core/data/error.h"
#include "pcasp/year_text.h"

#include <optional>

namespace zumar::pcasp {

namespace {

// The one MG client that kept the two-column source key up to 2017 (an installation choice).
const QString kCnpjChaveFonteAntiga = QStringLiteral("18.715.383/0001-40");

const QString kFonteDuasColunas = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
const QString kFonteComUso = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
const QString kFonteVinculo = QStringLiteral(
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");

const QString kPadrao = QStringLiteral("SP");

// States whose rule set or chart is fixed by year, whatever ESTADOS_PCASP says.
std::optional<QString> ufFixa(const QString& uf, int ano, bool plano)
{
    if (uf == u"MA")
        return ano >= 2020 ? uf : kPadrao;
    if (uf == u"RJ")
        return ano >= 2025 ? uf : kPadrao;
    const bool antes2014 = uf == u"RR" || uf == u"PI" || uf == u"PB" || (plano && uf == u"PE");
    if (antes2014 && ano < 2014)
        return kPadrao;
    return std::nullopt;
}

} // namespace

TPCASP::TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB)
    : FDataAccess(std::move(DataAccess)), FExercicio(Exercicio), FDB(_DB), FEstado(Estado), FCunsultaUtilizaPcasp(true)
{
    if (FDB < 0 && FDataAccess->consulta(QStringLiteral("select count(CGC) from cadcli ")).text(0).toLongLong() > 1)
        throw Error(u"Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"_qs);
    const QString filtro = getFiltroDB(QString(), QStringLiteral("WHERE"));
    FPCASPAtivo = FDataAccess->consulta(QStringLiteral("select pcasp from cadcli ") + filtro).text(0) == u"S";
    if (FEstado == u"MG") {
        const QString cgc = FDataAccess->consulta(QStringLiteral("select cgc from cadcli ") + filtro).text(QStringLiteral("CGC"));
        if (cgc == kCnpjChaveFonteAntiga && ano() <= 2017)
            FFiltroFonte = kFonteDuasColunas;
        else
            FFiltroFonte = ano() > 2022 ? kFonteComUso : kFonteVinculo;
    }
    carregaConfiguracaoUF();
}

// Both connections end closed, also when reading failed; a later query reopens them.
void TPCASP::carregaConfiguracaoUF()
{
    try {
        leConfiguracaoUF();
    } catch (...) {
        try {
            FDataAccess->fechaConexoes();
        } catch (const Error&) {
            // the first failure is the one to report
        }
        throw;
    }
    FDataAccess->fechaConexoes();
}

void TPCASP::leConfiguracaoUF()
{
    const data::DataSet config = FDataAccess->consultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ")
        + literalUF());
    const int exercicio = ano();
    auto escolhe = [&](const QString& coluna, bool plano) {
        if (const std::optional<QString> fixa = ufFixa(FEstado, exercicio, plano))
            return *fixa;
        return config.text(coluna) == u"S" ? kPadrao : FEstado;
    };
    F_UF_RECEITA = escolhe(QStringLiteral("UTILIZA_RECEITA_PADRAO"), false);
    F_UF_DESPESA = escolhe(QStringLiteral("UTILIZA_DESPESA_PADRAO"), false);
    const std::optional<QString> planoFixo = ufFixa(FEstado, exercicio, true);
    F_UF_PLANO = escolhe(QStringLiteral("UTILIZA_PLANO_PADRAO"), true);
    FUtilizaPlanoPadrao = planoFixo ? *planoFixo == kPadrao : config.text(QStringLiteral("UTILIZA_PLANO_PADRAO")) == u"S";
}

bool TPCASP::utilizaPcasp()
{
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = consultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

// A state without a row, or without a start year, reads as the empty text and so uses the PCASP.
bool TPCASP::consultaUtilizaPcasp()
{
    if (FExercicio == u"2014" && FEstado == u"PA" && FPCASPAtivo)
        return true;
    const QString inicio =
        FDataAccess->consultaPCASP(QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ") + literalUF()).text(0);
    return inicio.compare(FExercicio) <= 0;
}

bool TPCASP::isLayoutPcasp2018() const
{
    const int exercicio = ano();
    return exercicio >= 2018 && !(FEstado == u"TO" && exercicio == 2018);
}

void TPCASP::Assign(std::shared_ptr<IPCASP>& pObj) const
{
    if (!pObj)
        pObj = std::make_shared<TPCASP>();
    auto* alvo = dynamic_cast<TPCASP*>(pObj.get());
    if (!alvo)
        throw Error(QStringLiteral("Conversão de tipo inválida."));
    alvo->FDataAccess = FDataAccess;
    alvo->FPCASPAtivo = FPCASPAtivo;
    alvo->FExercicio = FExercicio;
    alvo->FDB = FDB;
    alvo->FEstado = FEstado;
    alvo->FFiltroFonte = FFiltroFonte;
    alvo->FUtilizaPcasp = FUtilizaPcasp;
    alvo->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    alvo->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    alvo->F_UF_RECEITA = F_UF_RECEITA;
    alvo->F_UF_DESPESA = F_UF_DESPESA;
    alvo->F_UF_PLANO = F_UF_PLANO;
}

QString TPCASP::getFiltroDB(const QString& alias, const QString& prefixo) const
{
    if (FDB < 0)
        return {};
    QString filtro = QStringLiteral(" ");
    if (!prefixo.trimmed().isEmpty())
        filtro += u' ' + prefixo.trimmed() + u' ';
    if (!alias.trimmed().isEmpty())
        filtro += alias.trimmed() + u'.';
    return filtro + QStringLiteral("DB = ") + QString::number(FDB) + u' ';
}

QString TPCASP::literalUF() const
{
    return u'\'' + QString(FEstado).replace(u'\'', QLatin1String("''")) + u'\'';
}

int TPCASP::ano() const
{
    return anoInteiro(FExercicio);
}

} // namespace zumar::pcasp
