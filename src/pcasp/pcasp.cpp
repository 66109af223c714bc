/*
 * Answers which PCASP rules, chart and account layout apply to one state and year. Construction
 * reads the client row and the state's entry in ESTADOS_PCASP and settles the states whose
 * revenue, expense and plan rules are used; later answers start from those fields, some with a
 * further query. Whether the PCASP is in use at all is looked up on the first request and then
 * kept. Assign copies the settled fields, so a copy repeats none of the construction queries.
 */
#include "pcasp/pcasp.h"

#include "core/data/error.h"
#include "pcasp/composition_table.h"
#include "pcasp/compositions.h"
#include "pcasp/rule_text.h"
#include "pcasp/uf.h"
#include "pcasp/year_text.h"

#include <array>
#include <optional>

namespace zumar::pcasp {

namespace {

// The one MG client that kept the two-column source key up to 2017 (an installation choice).
const QString kCnpjChaveFonteAntiga = QStringLiteral("18.715.383/0001-40");

const QString kFonteDuasColunas = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
const QString kFonteComUso = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
// Takes the last digit of a two-digit source code and the last two of a three-digit group: source
// 5 and group 12 are padded to 05 and 012 and give 512. An empty code becomes null, and a null
// part makes the whole key null.
const QString kFonteVinculo = QStringLiteral(
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
    "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");

// The state whose rules serve as the standard: any state marked to use the standard is given this
// code in place of its own.
const QString kPadrao = QStringLiteral("SP");

// Only a to z change: the names are stored that way.
QString maiusculasAZ(QString nome)
{
    // Accented letters stay as they are: "relatório" becomes "RELATóRIO", where QString::toUpper
    // would also change the ó and miss the stored name.
    for (QChar& c : nome)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return nome;
}

// Edit masks of the account code for 11 down to 7 levels: 2018 layout, earlier layout.
struct MascaraConta {
    const char* layout2018;
    const char* anterior;
};

// A row's index is 11 minus the number of levels. The four leading digits are a level each and
// every group after a point is one more, so 0000 with seven groups makes 11.
const std::array<MascaraConta, 5> kMascarasConta = {{
    {R"(0000\.00\.0\.0\.00\.00\.00\.00;1;_)", R"(0000\.00\.00\.00\.00\.00\.00\.00;1;_)"},
    {R"(0000\.00\.0\.0\.00\.00\.00;1;_)", R"(0000\.00\.00\.00\.00\.00\.00;1;_)"},
    {R"(0000\.00\.0\.0\.00\.00;1;_)", R"(0000\.00\.00\.00\.00\.00;1;_)"},
    {R"(0000\.00\.0\.0\.00;1;_)", R"(0000\.00\.00\.00\.00;1;_)"},
    {R"(0000\.00\.0\.0\.00;1;_)", R"(0000\.00\.00\.00;1;_)"},
}};

// States whose rule set or chart is fixed by year, whatever ESTADOS_PCASP says.
std::optional<QString> ufFixa(const QString& uf, int ano, bool plano)
{
    // No value means that the year settles nothing and the table decides. MA and RJ get an answer
    // for any year; the other states only before 2014, and PE for the plan alone, not for revenue
    // or expense.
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
    // Without a DB number the queries below carry no filter and read the first client row, which
    // is sound only when there is a single one.
    if (FDB < 0 && FDataAccess->consulta(QStringLiteral("select count(CGC) from cadcli ")).text(0).toLongLong() > 1)
        throw Error(u"Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"_qs);
    const QString filtro = getFiltroDB(QString(), QStringLiteral("WHERE"));
    FPCASPAtivo = FDataAccess->consulta(QStringLiteral("select pcasp from cadcli ") + filtro).text(0) == u"S";
    if (FEstado == u"MG") {
        const QString cgc = FDataAccess->consulta(QStringLiteral("select cgc from cadcli ") + filtro).text(QStringLiteral("CGC"));
        // The year limit is part of the test: from 2018 this client falls to the general MG rule,
        // which changes key form again after 2022.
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
        // The inner handler has ended by now, so this rethrows the failure from the read and not
        // the one from closing.
        throw;
    }
    FDataAccess->fechaConexoes();
}

void TPCASP::leConfiguracaoUF()
{
    const data::DataSet config = FDataAccess->consultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = ")
        + literal(FEstado));
    const int exercicio = ano();
    auto escolhe = [&](const QString& coluna, bool plano) {
        // A state fixed by year wins over the table. Otherwise "S" in the column selects the
        // standard, and any other text keeps the state's own code.
        if (const std::optional<QString> fixa = ufFixa(FEstado, exercicio, plano))
            return *fixa;
        return config.text(coluna) == u"S" ? kPadrao : FEstado;
    };
    F_UF_RECEITA = escolhe(QStringLiteral("UTILIZA_RECEITA_PADRAO"), false);
    F_UF_DESPESA = escolhe(QStringLiteral("UTILIZA_DESPESA_PADRAO"), false);
    // The flag cannot be taken from F_UF_PLANO == SP: for SP itself without "S" in the column, the
    // plan state is SP while the flag must stay false.
    const std::optional<QString> planoFixo = ufFixa(FEstado, exercicio, true);
    F_UF_PLANO = escolhe(QStringLiteral("UTILIZA_PLANO_PADRAO"), true);
    FUtilizaPlanoPadrao = planoFixo ? *planoFixo == kPadrao : config.text(QStringLiteral("UTILIZA_PLANO_PADRAO")) == u"S";
}

bool TPCASP::utilizaPcasp()
{
    // The answer costs a query, so it is kept. The pending flag is cleared after the query
    // returns; if that throws, the next call tries again.
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = consultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

// A state without a row, or without a start year, reads as the empty text and so uses the PCASP.
bool TPCASP::consultaUtilizaPcasp()
{
    // PA in 2014 depends on the client's own switch as well as on the start year: an active client
    // uses the PCASP whatever the table says, an inactive one falls through to it.
    if (FExercicio == u"2014" && FEstado == u"PA" && FPCASPAtivo)
        return true;
    const QString inicio =
        FDataAccess->consultaPCASP(QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ") + literal(FEstado)).text(0);
    // The years are compared as text, which orders four-digit years as numbers: "2013" against
    // "2014" is negative, so the PCASP is in use.
    return inicio.compare(FExercicio) <= 0;
}

bool TPCASP::isLayoutPcasp2018() const
{
    const int exercicio = ano();
    // TO enters the 2018 layout a year later, in 2019.
    return exercicio >= 2018 && !(FEstado == u"TO" && exercicio == 2018);
}

bool TPCASP::utilizaPcaspUF()
{
    // The state list is reached only when the PCASP is in use, so the first call may run the
    // lookup.
    return utilizaPcasp() && umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

int TPCASP::getVersaoEvento() const
{
    // COALESCE turns a null version into 0. The value is not kept: each call queries again.
    return static_cast<int>(FDataAccess
                                ->consultaPCASP(QStringLiteral("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO"))
                                .asInteger(QStringLiteral("VERSAO")));
}

bool TPCASP::versaoEventoMinima(int versao) const
{
    return getVersaoEvento() >= versao;
}

int TPCASP::getQtdeNiveis() const
{
    // The first match wins, so the state's own lists come before the test on its revenue rules. A
    // state in none of them that uses SP revenue rules has 8 levels in 2018 and 9 from 2019.
    const int exercicio = ano();
    if (isLayoutPcasp2018()) {
        if (umDe(FEstado, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (FEstado == u"BA" || (FEstado == u"MS" && exercicio >= 2021))
            return 10;
        if (umDe(FEstado, {"AC", "CE", "PA", "RN"}))
            return 9;
        if (umDe(F_UF_RECEITA, {"SP", "RJ", "ES", "MA"}) && exercicio >= 2019)
            return 9;
        return 8;
    }
    if (umDe(FEstado, {"TO", "AL"}))
        return 11;
    if (umDe(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == u"PR")
        return 9;
    if (umDe(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

QString TPCASP::getMascaraConta() const
{
    // The 2018 layout yields 8 to 11 levels and the earlier one 7 to 11, so the index stays within
    // 0 to 4; 9 levels pick row 2. A new level count needs a row here, or at() throws.
    const MascaraConta& m = kMascarasConta.at(static_cast<std::size_t>(11 - getQtdeNiveis()));
    return QLatin1String(isLayoutPcasp2018() ? m.layout2018 : m.anterior);
}

QString TPCASP::getMascaraFonte() const
{
    const int exercicio = ano();
    return exercicio >= 2019 && exercicio <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

// A code outside the 27 has no default sub-item: 0 rather than a read past the table.
int TPCASP::getTamanhoSubdesdobro(const QString& uf) const
{
    const int indice = getIndiceUF(uf);
    return indice < 0 ? 0 : static_cast<int>(subdesdobroPadrao(static_cast<TPCASPUF>(indice)).size());
}

// The counterpart of a debit account in the closing event is the row after it in group order.
// A debit row that comes last has none: answering the account itself would book it against itself.
QString TPCASP::getContaContrapartida(const QString& conta) const
{
    const QString coluna = QStringLiteral("CONTA");
    // Reads the groups of the year before the current one: for 2024, those of 2023. The order by
    // GRUPO matters, since the counterpart is found by position.
    data::DataSet grupos = FDataAccess->consultaPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO=")
        + literal(QString::number(ano() - 1)) + QStringLiteral(" AND UF = ") + literal(F_UF_PLANO)
        + QStringLiteral(" ORDER BY GRUPO"));
    // An account that is not in the closing event, or is there on a side other than debit, gives
    // the empty text.
    if (!grupos.locate({coluna}, {conta}) || grupos.text(QStringLiteral("D_C")) != u"D")
        return {};
    grupos.next();
    return grupos.eof() ? QString() : grupos.text(coluna);
}

// The plan states with a builder of their own; GO shares SP's, the standard chart.
QVariant TPCASP::getComposicaoMSC(int tipo, const QString& especie) const
{
    if (umDe(F_UF_PLANO, {"AC", "AM", "BA", "MT", "MG", "MS", "PA", "PB", "PR", "PE", "PI", "RO", "RR", "SE", "SP"}))
        return TabelaComposicoes::padrao().resposta(F_UF_PLANO, contextoComposicao(), tipo, especie);
    if (F_UF_PLANO == u"GO")
        return TabelaComposicoes::padrao().resposta(kPadrao, contextoComposicao(), tipo, especie);
    return composicaoPadraoUF(especie);
}

QVariant TPCASP::getComposicaoMSC2018(int tipo, const QString& especie) const
{
    return TabelaComposicoes::padrao().resposta(u"MSC2018"_qs, contextoComposicao(), tipo, especie);
}

ContextoComposicao TPCASP::contextoComposicao() const
{
    // The level count is passed as a function and worked out when called. It captures this, so the
    // context must not outlive the object.
    return {FExercicio, FFiltroFonte, FEstado, F_UF_RECEITA, [this] { return getQtdeNiveis(); }};
}

QVariant TPCASP::getComposicaoMSC2022(int tipo, const QString& especie) const
{
    return composicaoMSC2022(ano(), tipo, especie);
}

QVariant TPCASP::getArquivoAuxiliar(const QString& nome) const
{
    const data::DataSet arquivo = FDataAccess->consultaPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = ") + literal(maiusculasAZ(nome)));
    // No row gives an invalid QVariant, which a caller can tell apart from a stored file with no
    // content.
    if (arquivo.isEmpty())
        return {};
    return arquivo.value(QStringLiteral("dados")).toByteArray();
}

bool TPCASP::isUFPlanoRegra2022() const
{
    return ano() >= 2022
        && umDe(F_UF_PLANO, {"AL", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PI", "PR", "RJ", "RO", "RR", "RS", "SP", "TO"});
}

void TPCASP::Assign(std::shared_ptr<IPCASP>& pObj) const
{
    // An empty pointer receives a new object; an existing one is overwritten in place, so others
    // holding it see the new values.
    if (!pObj)
        pObj = std::make_shared<TPCASP>();
    auto* alvo = dynamic_cast<TPCASP*>(pObj.get());
    if (!alvo)
        throw Error(QStringLiteral("Conversão de tipo inválida."));
    // Data access is shared, not duplicated: both objects work through the same connections.
    alvo->FDataAccess = FDataAccess;
    alvo->FPCASPAtivo = FPCASPAtivo;
    alvo->FExercicio = FExercicio;
    alvo->FDB = FDB;
    alvo->FEstado = FEstado;
    alvo->FFiltroFonte = FFiltroFonte;
    // Copied together with FCunsultaUtilizaPcasp: an answer already looked up is reused, one still
    // pending is looked up by the copy.
    alvo->FUtilizaPcasp = FUtilizaPcasp;
    alvo->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    alvo->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    alvo->F_UF_RECEITA = F_UF_RECEITA;
    alvo->F_UF_DESPESA = F_UF_DESPESA;
    alvo->F_UF_PLANO = F_UF_PLANO;
    alvo->_CdsNMSC = data::DataSet();   // the copy loads its own national classes
}

QString TPCASP::getFiltroDB(const QString& alias, const QString& prefixo) const
{
    // Without a DB number there is no condition at all, not even the prefix, so the caller's query
    // must be complete without it.
    if (FDB < 0)
        return {};
    QString filtro = QStringLiteral(" ");
    if (!prefixo.trimmed().isEmpty())
        filtro += u' ' + prefixo.trimmed() + u' ';
    if (!alias.trimmed().isEmpty())
        filtro += alias.trimmed() + u'.';
    // For DB 3, the prefix WHERE gives "WHERE DB = 3" and the alias a gives "a.DB = 3", with
    // blanks around either so it can be appended directly.
    return filtro + QStringLiteral("DB = ") + QString::number(FDB) + u' ';
}

int TPCASP::ano() const
{
    return anoInteiro(FExercicio);
}

} // namespace zumar::pcasp
