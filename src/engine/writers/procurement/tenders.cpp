/*
 * Writes three kinds of record: tenders, direct contractings and the agents who conduct the
 * processes. The first two share columns, joins, checks and order, and split the processes by
 * modality, while the agents come from the commission tables regardless of modality. A method
 * composes its SQL for the layout year and passes it to geraRegistros, whose lambda logs missing
 * data through gravaErro, copies the plain columns by field map and then sets the elements that
 * need a classifier or a condition. Logging an error here does not hold back the record.
 */
#include "core/data/data_set.h"
#include "engine/engine.h"
#include "engine/writers/commitment_keys.h"
#include "engine/writers/procurement/classifiers.h"
#include "engine/writers/procurement/legal_basis.h"
#include "engine/writers/procurement/processes.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

using layouts::from;
using layouts::only;
using layouts::upTo;

// The judgement criterion's court code, 1 when no keyword is found.
const QString kCriterio =
    u"CASE WHEN position('MENOR PRECO UNIT' in UPPER(l.discr7)) > 0 THEN 1"
    " WHEN position('MENOR TECNIC' in UPPER(l.discr7)) > 0 THEN 2"
    " WHEN position('TECNICA E PRECO' in UPPER(l.discr7)) > 0 THEN 3"
    " WHEN position('MENOR PRECO GLOB' in UPPER(l.discr7)) > 0 THEN 4"
    " WHEN position('MAIOR DESCONTO' in UPPER(l.discr7)) > 0 THEN 5"
    " WHEN position('MAIOR PRECO' in UPPER(l.discr7)) > 0 THEN 6"
    " WHEN position('MELHOR TECNICA' in UPPER(l.discr7)) > 0 THEN 7"
    " ELSE 1 END"_qs;

// Provides the aliases e and m that colunasComuns and the modality filters use. The joins are
// inner, so a process without its company or modality row is not listed.
const QString kDeProcessos =
    u" from cadlic l"
    " inner join TABEMPRESA e on e.EMPRESA = l.empresa"
    " inner join MODLIC m on m.CODMOD = l.codmod and m.DB = l.DB"_qs;

// Has no leading space and relies on the one that ends ateOFimDoMes, so it must directly follow
// that fragment.
const QString kOrdem = u"ORDER BY l.empresa, l.datae, l.proclic"_qs;

// The columns both files read; aliases l (CADLIC), e (TABEMPRESA), m (MODLIC).
QString colunasComuns()
{
    // proclic has to stay first: geraRegistros names a record by its query's first column when it
    // reports a refused value, so the message shows the process number the user knows.
    return u"l.proclic, "_qs + chaves::numeroProcessoCompra(u"l"_qs) + u" as NumeroLicitacao, "_qs
        + chaves::numeroProcesso(u"l"_qs) + u" as NumeroProcesso, e.CGC as CNPJ, l.obra, l.valor as ValorPrevisto,"
        " l.datae as DataPublicacaoEdital"_qs;
}

// The supplier code of one active participant, else 0; the first by key, so reruns agree.
const QString kParticipantes =
    u"coalesce((SELECT FIRST 1 f.codif FROM PROLICS f WHERE f.NUMLIC=l.numlic AND f.DB = l.DB AND f.STATUS='A'"
    " ORDER BY f.PK_PROLICS),0) as PossuiParticipantes"_qs;

// "Parecer: kind  -  person - CRC: or OAB: registration   -   date" of the process's first
// opinion by key; null when a part is null or the kind letter is unknown.
const QString kDocumentoJuridico =
    u"(SELECT FIRST 1 'Parecer: ' || CASE p.parecer WHEN 'T' THEN 'Técnico' WHEN 'E' THEN 'Jurídico - Edital'"
    " WHEN 'J' THEN 'Jurídico - Julgamento' WHEN 'D' THEN 'Jurídico - Dispensa'"
    " WHEN 'I' THEN 'Jurídico - Inexigibilidade' WHEN 'O' THEN 'Jurídico - Outros'"
    " WHEN 'C' THEN 'Controlador Interno' END"
    " || '  -  ' || p.parecerresp || ' - ' || CASE WHEN p.parecerresptpdoc = 'C' THEN ' CRC: ' ELSE ' OAB: ' END"
    " || p.PARECERRESPDOC || '   -   ' || p.PARECERDT"
    " FROM parecerlic P WHERE p.NUMLIC=l.numlic AND p.DB = l.DB ORDER BY p.PK_PARECERLIC) as DocumentoJuridico"_qs;

// The two Objeto entries cover different years, so no layout year writes both. Their lengths
// repeat the cut made in the query of geraLicitacao, and the two places must change together: a
// longer limit here gains nothing while the SQL still cuts at 1024.
const Campo kLicitacao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"CNPJ", "CNPJ", Formato::Digitos},
    {"NumeroProcesso", "NumeroProcesso"},
    {"CriterioTipoJulgamento", "CriterioTipoJulgamento"},
    {"Objeto", "objeto", Formato::Texto, 1024, upTo(2025)},
    {"Objeto", "objeto", Formato::Texto, 4096, only(2026)},
    {"ValorPrevisto", "ValorPrevisto", Formato::Valor, 20},
    {"Garantia", "2", Formato::Constante},
    {"OrcamentoProprio", "2", Formato::Constante},
    {"VeiculoPublicacaoEdital", "6", Formato::Constante},
    {"DataPublicacaoEdital", "DataPublicacaoEdital", Formato::Data, 10},
};

// NumeroContratacao reads the alias NumeroLicitacao because both files take their key from
// colunasComuns; only the element's name differs.
const Campo kContratacaoDireta[] = {
    {"NumeroContratacao", "NumeroLicitacao"},
    {"CNPJ", "CNPJ", Formato::Digitos},
    {"NumeroProcesso", "NumeroProcesso"},
    {"Objeto", "objeto", Formato::Texto, 1024},
    {"ValorPrevisto", "ValorPrevisto", Formato::Valor, 20},
    {"OrcamentoProprio", "2", Formato::Constante},
    {"VeiculoPublicacao", "6", Formato::Constante},
    {"DataPublicacao", "DataPublicacaoEdital", Formato::Data, 10},
    {"DocumentoJuridico", "DocumentoJuridico", Formato::Texto, 1024},
};

// Just an exact capital S counts as works; an empty or other value does not.
bool ehObra(const data::DataSet& linha)
{
    return linha.text(u"obra"_qs) == u"S";
}

// The checks both files make on the object and the estimated value.
void confereObjetoEValor(MotorGerador& motor, const data::DataSet& linha)
{
    const QString proclic = linha.text(u"proclic"_qs);
    if (linha.text(u"objeto"_qs).isEmpty())
        motor.gravaErro(u"E"_qs, u"Licitação: "_qs + proclic + u" sem objeto!"_qs, u"Informe objeto da licitação"_qs);
    // Null and zero are both reported as a missing value. The null test comes first, so asDecimal
    // is not called on a null column.
    if (linha.isNull(u"ValorPrevisto"_qs) || linha.asDecimal(u"ValorPrevisto"_qs).isZero())
        motor.gravaErro(u"E"_qs, u"Licitação: "_qs + proclic + u" sem valor previsto!"_qs,
                        u"Informe valor previsto da licitação"_qs);
}

} // namespace

void MotorGerador::geraLicitacao()
{
    const int ano = anoLayout();
    // From 2025 on, states 5 and 6 join state 3, which is why kConcluida is not used here;
    // homologation is required either way. The criterion takes the first keyword that matches, so
    // the order of its tests matters: MELHOR TECNICA E PRECO gives 3, because TECNICA E PRECO is
    // tested before MELHOR TECNICA. The object is cut at 4096 characters from 2026 and at 1024
    // before.
    const QString sql = u"select "_qs + colunasComuns() + u", M.DESCMODLEI, "_qs + kCriterio
        + u" as CriterioTipoJulgamento, l.discr7, l.registropreco, l.EXECUCAO_OBRA, l.comp, "_qs
        + compras::objeto(ano >= 2026 ? 4096 : 1024) + u", "_qs + kParticipantes
        + kDeProcessos + u" where "_qs + (ano >= 2025 ? u"l.comp in (3,5,6)"_qs : u"l.comp=3"_qs)
        + u" and l.dthom IS NOT NULL and "_qs + compras::kNaoDireta + u" and "_qs + compras::ateOFimDoMes(*this) + kOrdem;

    geraRegistros(*this, u"Licitacao"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        // An absent administrative process number is logged with proclic, the number that still
        // identifies the tender.
        if (linha.text(u"NumeroProcesso"_qs).isEmpty())
            gravaErro(u"E"_qs, u"Processo Adm. da Licitação: "_qs + linha.text(u"proclic"_qs) + u" sem informação!"_qs,
                      u"Informe o processo adm. e ano adm. da licitação "_qs);
        confereObjetoEValor(*this, linha);
        preencheCampos(tabela, kLicitacao, linha, ano);
        tabela.setField(u"Modalidade"_qs, compras::modalidadeLicitacao(linha.text(u"DESCMODLEI"_qs), ano));

        // This is the text as cut by the query, so words beyond the limit play no part in the
        // classification of the object or the works.
        const QString objeto = linha.text(u"objeto"_qs);
        const bool obra = ehObra(linha);
        tabela.setField(u"NaturezaObjeto"_qs, compras::naturezaObjetoLicitacao(objeto, obra));
        const QString agrupamento = compras::agrupamento(linha.text(u"discr7"_qs));
        tabela.setField(u"Agrupamento"_qs, agrupamento);
        // The justification is a fixed sentence and goes only with grouping code 2; otherwise the
        // element is left unset.
        if (agrupamento == u"2")
            tabela.setField(u"JustificativaGrupoLote"_qs, u"Otimizar e agilizar o processo licitatorio"_qs);
        const bool registroPreco = linha.text(u"registropreco"_qs) == u"S";
        tabela.setField(u"RegistroPreco"_qs, registroPreco ? u"1"_qs : u"2"_qs);
        // The column holds a supplier code, not a flag: code 57 gives 1, and the 0 that replaces a
        // missing participant gives 2. Outside price registrations the element is not set.
        if (registroPreco)
            tabela.setField(u"PossuiParticipantes"_qs,
                            linha.asInteger(u"PossuiParticipantes"_qs) >= 1 ? u"1"_qs : u"2"_qs);
        // The execution regime and the nature of the works are set for works alone.
        if (obra) {
            tabela.setField(u"RegimeExecucacaoObra"_qs,
                            compras::regimeExecucaoObra(linha.text(u"EXECUCAO_OBRA"_qs), ano));
            tabela.setField(u"NaturezaObra"_qs, compras::naturezaObra(objeto));
        }
        // The same year limit as in the query, since states 5 and 6 are not selected before 2025.
        // State 5 gives Deserta 1 and Fracassada 2, state 6 the reverse, and state 3 gives 2 for
        // both.
        if (ano >= 2025) {
            const QString situacao = linha.text(u"comp"_qs);
            tabela.setField(u"Deserta"_qs, situacao == u"5" ? u"1"_qs : u"2"_qs);
            tabela.setField(u"Fracassada"_qs, situacao == u"6" ? u"1"_qs : u"2"_qs);
        }
    });
}

void MotorGerador::geraContratacaoDireta()
{
    const int ano = anoLayout();
    // State 3 is required in all years, unlike for tenders. kDireta carries its own parentheses,
    // without which its OR would let INEX processes escape the entity and date limits that follow.
    const QString sql = u"select "_qs + colunasComuns() + u", UPPER(M.DESCMODLEI) as DESCMODLEI, l.ARTIGO_INCISO, "_qs
        + compras::objeto(1024) + u", "_qs + kDocumentoJuridico + kDeProcessos
        + u" where l.comp=3 and l.dthom IS NOT NULL and "_qs + compras::kDireta + u" and "_qs
        + compras::ateOFimDoMes(*this) + kOrdem;

    geraRegistros(*this, u"ContratacaoDireta"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        confereObjetoEValor(*this, linha);
        preencheCampos(tabela, kContratacaoDireta, linha, ano);
        // The query has already limited the rows to modalities beginning DISP or INEX, so looking
        // for INEX is enough: DISPENSA gives 1 and INEXIGIBILIDADE gives 2.
        tabela.setField(u"Enquadramento"_qs, linha.text(u"DESCMODLEI"_qs).contains(u"INEX"_qs) ? u"2"_qs : u"1"_qs);
        // A provision that the table does not hold leaves the element empty, and no error is
        // logged for it here.
        tabela.setField(u"ReferenciaLegal"_qs, codigoFundamentoLegal(linha.text(u"ARTIGO_INCISO"_qs)));
        tabela.setField(u"NaturezaObjeto"_qs,
                        compras::naturezaObjetoContratacao(linha.text(u"objeto"_qs), ehObra(linha)));
    });
}

namespace {

// The person columns of the process's member row win over the commission's, column by column.
const QString kAgentes =
    u"select l.EMPRESA, l.PROCLIC, %1 as NumeroLicitacao,"
    " c.PORTARIADECRETO||' '|| c.PORTARIA as AtoDesignacao,"
    " c.DTPUBLIC_ATODESIG as DataPublicacaoAtoDesignacao,"
    " COALESCE(lc.nome,m.NOME) as nome,"
    " COALESCE(lc.cpf,m.CPF) as cpf,"
    " COALESCE(lc.rg, m.RG) as Matricula,"
    " UPPER(COALESCE(lc.CARGO,m.cargo)) as CARGO,"
    " CASE WHEN position('PREGO' in upper(COALESCE(lc.CARGO,m.cargo))) > 0 THEN 1"
    " WHEN position('PRESI' in upper(COALESCE(lc.CARGO,m.cargo))) > 0 THEN 2"
    " WHEN position('APOIO' in upper(COALESCE(lc.CARGO,m.cargo))) > 0 THEN 5"
    " WHEN position('MEMBRO' in upper(COALESCE(lc.CARGO,m.cargo))) > 0 THEN 3"
    " ELSE 4 END as PAPEL,"
    " c.DATA as DataInicioDesignacao"
    " from LICITCOMISS lc"
    " inner join CADLIC l on l.NUMLIC = lc.NUMLIC and l.DB = lc.DB"
    " inner join MEMBROS m on m.CODIGO = lc.codigo AND lc.CODCOMISS = m.CODCOMISS and m.DB = lc.DB"
    " inner join comissao c on c.CODCOMISS = lc.CODCOMISS and c.DB = lc.DB"
    " where "_qs;

// Matricula carries the rg column, which is why its absence is reported as a missing RG. PAPEL is
// a code worked out in the query, so it needs no format.
const Campo kAgenteContratacao[] = {
    {"NumeroLicitacao", "NumeroLicitacao"},
    {"Nome", "nome", Formato::Texto, 255},
    {"CPF", "cpf", Formato::Digitos},
    {"Matricula", "Matricula"},
    {"AtoDesignacao", "AtoDesignacao"},
    {"DataPublicacaoAtoDesignacao", "DataPublicacaoAtoDesignacao", Formato::Data, 10},
    {"VeiculoPublicacaoAtoDesignacao", "6", Formato::Constante},
    {"DataInicioDesignacao", "DataInicioDesignacao", Formato::Data, 10},
    {"papel", "PAPEL"},
};

} // namespace

// Every member of every process of the period, whatever its modality or state.
void MotorGerador::geraAgenteContratacao()
{
    // The role code depends on the order of the tests in kAgentes: APOIO comes before MEMBRO, so
    // MEMBRO DA EQUIPE DE APOIO gives 5 and not 3. A post that matches no keyword, or a null one,
    // gives 4. Ordinal 3 in the order is NumeroLicitacao. The inner joins leave out a member whose
    // MEMBROS or comissao row is missing.
    const int ano = anoLayout();
    // Members of one process by their row's key, so reruns list them alike.
    const QString sql = kAgentes.arg(chaves::numeroProcessoCompra(u"l"_qs)) + compras::ateOFimDoMes(*this)
        + u"ORDER BY 3, lc.PK_LICITCOMISS"_qs;

    geraRegistros(*this, u"AgenteContratacao"_qs, sql, [this, ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        const QString membro = u"Membro: "_qs + linha.text(u"nome"_qs) + u" da Licitação: "_qs + linha.text(u"PROCLIC"_qs);
        if (linha.text(u"cpf"_qs).isEmpty())
            gravaErro(u"E"_qs, membro + u" sem CPF!"_qs, u"Informe CPF do membro"_qs);
        if (linha.text(u"Matricula"_qs).isEmpty())
            gravaErro(u"E"_qs, membro + u" sem RG!"_qs, u"Informe RG do membro"_qs);
        // The date belongs to the commission but is checked on each member's row, so a commission
        // of three without a date is reported three times.
        if (linha.text(u"DataPublicacaoAtoDesignacao"_qs).isEmpty())
            gravaErro(u"E"_qs, u"Comissão da Licitação: "_qs + linha.text(u"PROCLIC"_qs) + u" sem data de publicação!"_qs,
                      u"Informe data de publicação da comissão"_qs);
        preencheCampos(tabela, kAgenteContratacao, linha, ano);
    });
}

} // namespace zumar::engine
