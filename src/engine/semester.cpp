/*
 * Writes the semester's two XML files, RelExigibilidades.xml and InfoRemessa.xml, into the
 * Exigibilidade folder under the chosen path. The button method checks the screen, works out the
 * semester's dates, resets the run state and reserves the folder, then calls the two writers in
 * turn. A writer opens a query on CdsGeral, turns its rows into records of a table in _dmACP and
 * hands that table to finalizaArquivo. The writers take their dates, year and entity data from
 * members such as Ano, Bim and dtinisem, so those must be set first. Log rows, the cancel flag and
 * the folder path are likewise members shared with the monthly run.
 */
#include "core/app_exception.h"
#include "core/data/format_settings.h"
#include "core/dm.h"
#include "core/folder_lock.h"
#include "core/messages.h"
#include "core/safe_file.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"

#include <QDate>
#include <QDir>

namespace zumar::engine {

namespace {

// Commitments of the semester under contracts above 650000, with each of their liquidations
// and payments in the semester (or none). The dates are ours, built from a four-digit year. A
// creditor is its code in the commitment's database: another database's may repeat the code.
QString sqlExigibilidades(const QString& inicio, const QString& fim)
{
    // The liquidation and payment tables come in by left joins, but their dates are tested in the
    // where clause. The "is null" branches are what keep a commitment with no liquidation or
    // payment; without them the joins would act as inner ones. A commitment with several
    // liquidations or payments gives several rows.
    return QStringLiteral(
        "select DISTINCT C.cgc AS CODUNDGESTORA, C.empresa, D.mexer AS EXERCICIO, E.vinculo_tce AS CODRECVINCULADO, "
        "REPLACE(A.catec, '.', '') AS CATEC, REPLACE(REPLACE(REPLACE(G.insmf, '.', ''), '-', ''), '/', '') AS CODCREDOR, "
        "A.nempg AS NUMEMPRENHO, A.datae AS DATAEMP, A.vadem AS VALOREMP, COALESCE(B.numsub,0) AS NUMLIQ, "
        "B.datae AS DATALIQ, B.vadem AS VALORLIQ, COALESCE(K.ordpg,0) AS NUMPAG, K.datae AS DATAPAG, "
        "K.valor AS VALORPAG, 'N' AS JUSTIFICATIVA, '' AS LOCALPUBLICACAO, '' AS DATAPUBLICACAO, "
        "A.produ as HISTORICO from despes A INNER JOIN CONTRATOS CON ON CON.CODIGO = A.CONTRATO AND CON.DB = A.DB "
        "INNER JOIN DESDIS F ON F.FICHA = A.FICHA AND F.DB = A.DB "
        "INNER JOIN TABEMPRESA C ON C.empresa = F.empresa "
        "INNER JOIN CADCLI D ON D.empresa = C.empresa "
        "INNER JOIN VINCODIGO E ON E.vingrupo = A.vingrupo AND E.vincodigo = A.vincodigo AND E.DB = A.DB "
        "INNER JOIN DESFOR G ON G.CODIF = A.CODIF AND G.DB = A.DB left join viewliq B ON B.fk_despes = A.pk_despes "
        "LEFT JOIN DESSUB I ON I.PKEMP = B.PKEMP AND I.NUMLIQ = B.NUMSUB AND I.DB = A.DB "
        "LEFT JOIN SUBORD J ON J.pkemp = I.PKEMP AND J.NUMSUB = I.NUMSUB AND J.DB = I.DB "
        "LEFT JOIN ORDPAG K ON K.ORDPG = J.ORDPG AND K.DB = J.DB where CON.valcon > 650000 and  a.datae between '")
        + inicio + QStringLiteral("' and '") + fim + QStringLiteral("' and  (b.datae between '") + inicio
        + QStringLiteral("' and '") + fim + QStringLiteral("' OR b.datae is null) and  (k.datae between '") + inicio
        + QStringLiteral("' and '") + fim + QStringLiteral("' OR k.datae is null) order by a.datae ");
}

const QString kSqlRemessa = QStringLiteral(
    "select b.empresa, b.cgc,     b.nome_autorid as nomeGestor,     b.cpf_autorid as cpfGestor,     "
    "b.nome_cont as nomeContador,     b.cpf_cont as cpfContador     from tabempresa b ");

const QString kSemCnpj = QStringLiteral("O Campo CNPJ não foi encontrado!, Inválido!!!");
const QString kCorrecaoCnpj = QStringLiteral(
    "Entre no Módulo Contas, em \"Paramêtros\", \"Sistema\" acesse \"Informações da Entidade\"> "
    "Clique em Alterar e Selecione o Campo \"Minha Entidade é\"!");

// A field of a record: element, type letter and size for formataCampo, and the raw value.
struct Valor {
    const char* campo;
    const char* tipo;
    // Its meaning follows the type: for "I" the width filled with zeros, for "S" the most
    // characters kept, for "V" the number of decimals. "D" ignores it.
    int tamanho;
    QString valor;
};

// The number written with the pattern of thirteen zeros.
QString treze(qint64 numero)
{
    // The sign is set aside before padding, so the zeros follow it: 42 gives 0000000000042, while
    // padding "-42" directly would put zeros before the minus. Longer numbers are not cut here.
    const QString digitos = QString::number(numero < 0 ? -numero : numero).rightJustified(13, u'0');
    return numero < 0 ? u'-' + digitos : digitos;
}

QString barras(const QString& data)
{
    return QString(data).replace(u'.', u'/');
}

// A stored value the notation refuses (an amount out of range) leaves its element empty and is
// logged as a blocking problem naming the record, as `registro` names it; the run goes on.
template <std::size_t N>
void acrescenta(MotorGerador& motor, layouts::RecordTable& tabela, const Valor (&valores)[N], const QString& registro)
{
    tabela.append();
    for (const Valor& v : valores) {
        QString texto;
        try {
            // An amount with a thousands separator is one such refusal: where the decimal
            // separator is a comma, "1234,50" gives 1234.50 but "1.234,50" throws, and texto stays
            // empty.
            texto = siap::formataCampo(QString::fromLatin1(v.tipo), v.tamanho, v.valor, motor.anoLayout());
        } catch (const Error& e) {
            motor.gravaErro(QStringLiteral("E"),
                            QStringLiteral("Valor inválido em %1 (%2) do registro %3: %4")
                                .arg(QString::fromLatin1(v.campo), v.valor, registro, e.message()),
                            QStringLiteral("Corrija o valor no cadastro de origem e gere o arquivo novamente!"));
        }
        tabela.setField(QString::fromLatin1(v.campo), texto);
    }
    tabela.post();
}

} // namespace

// False means the run was refused before a writer started, with folder and lock problems told in a
// message. True means the writers returned without an exception, which includes a run the user
// cancelled.
bool MotorGerador::botaoGerarExigibilidade()
{
    // Sets Caminho, from which the folder, lock and package paths below are built.
    if (!confereLocal())
        return false;
    QString mes;
    comandoCombo(QStringLiteral("PEGA_TEXTO"), {}, mes, tela.cbRef);
    MesRef = mes.left(2);
    static const QStringList primeiroSemestre = {u"01"_qs, u"02"_qs, u"03"_qs, u"04"_qs, u"05"_qs, u"06"_qs};
    // Months 01 to 06 give "03"; other text, such as 13, gives "06". As an "I" field of size 1,
    // "03" loses its leading zero and is written as 3.
    Bim = primeiroSemestre.contains(MesRef) ? QStringLiteral("03") : QStringLiteral("06");
    if (!leExercicioEEntidade())
        return false;
    // Needs the Ano that leExercicioEEntidade has just read. For month 08 of 2025 the range is
    // 01.07.2025 to 31.12.2025; Firebird reads dotted dates day first.
    dtinisem = (Bim == u"03" ? QStringLiteral("01.01.") : QStringLiteral("01.07.")) + Ano;
    dtfimsem = (Bim == u"03" ? QStringLiteral("30.06.") : QStringLiteral("31.12.")) + Ano;
    // Its query filters on Entidade, so it must follow leExercicioEEntidade.
    if (!leCodigoUnidade())
        return false;

    // These members outlive a run: a monthly run for month 13, for instance, leaves Encerramento
    // true.
    Encerramento = false;
    ErroGeral = false;
    ErroTipoGeral.clear();
    ArquivosNaoGerados.clear();
    MotivosNaoGerados.clear();
    m_marcados.clear();
    m_concluidos = 0;
    m_arquivoAberto = m_arquivoBarrado = false;
    Cancelar = false;
    esvaziaLog();
    Erro = false;
    comandoLista(QStringLiteral("LIMPAR"), tela.lstArqs);
    ilst = nullptr;
    Tipo_Arq = QStringLiteral("Exigibilidade");
    // Must come before the folder is made: criaPastaDoPacote takes an existing name as success, so
    // a link would pass there unnoticed.
    const QString recusa = recusaLinkDeOutroUsuario(Caminho + Tipo_Arq);
    if (!recusa.isEmpty()) {
        mensagem(recusa, MsgTipo::Erro, Botao::Ok);
        return false;
    }
    if (!criaPastaDoPacote(Caminho + Tipo_Arq))
        return false;
    // Declared at method scope so that it outlives both writers.
    TravaPasta trava;
    if (!trava.trava(Caminho + Tipo_Arq)) {
        mensagem(trava.erro(), MsgTipo::Erro, Botao::Ok);
        return false;
    }
    // Done under the lock, since the temporary files of a run still in progress must not be
    // removed.
    removeTemporariosAbandonados(Caminho + Tipo_Arq);
    m_pastaPacote = Caminho + Tipo_Arq + u'/';
    // The end block runs also when a writer raises; the error goes on to the handler, told already.
    try {
        geraRelExigibilidades();
        geraInfoRemessa(true);
    } catch (const std::exception& e) {
        rolaLista();
        if (!execucaoCancelada())
            informaResultado(FimExecucao::Interrompida, &e);
        // std::current_exception() holds the error only while this handler is active, so the
        // wrapping has to happen here.
        throw ErroInformado(std::current_exception());
    }
    rolaLista();
    if (!execucaoCancelada())
        informaResultado(FimExecucao::Concluida);
    return true;
}

void MotorGerador::geraRelExigibilidades()
{
    const QString arquivo = QStringLiteral("RelExigibilidades.xml");
    if (!iniciaArquivo(Tipo_Arq, arquivo))
        return;
    layouts::RecordTable& tabela = _dmACP.table(QStringLiteral("RelExigibilidades"));
    // The table belongs to _dmACP and outlives the call; rows left by an earlier or cancelled run
    // would otherwise be written again.
    tabela.clear();
    abreConsulta(sqlExigibilidades(dtinisem, dtfimsem), false);
    while (!CdsGeral.eof()) {
        // Reads the current row, so its values must be taken before proximoRegistro.
        const auto coluna = [this](const char* nome) { return CdsGeral.text(QString::fromLatin1(nome)); };
        // The problem is logged but the record is still added, with CodUndGestora written as 0.
        if (coluna("CODUNDGESTORA").trimmed().isEmpty())
            gravaErro(QStringLiteral("E"), kSemCnpj, kCorrecaoCnpj);
        // The three dates are typed "S", so they keep the data set's own text, cut to ten
        // characters; a "D" field would be rewritten as yyyy-MM-dd. A missing liquidation or
        // payment number arrives as 0 and becomes thirteen zeros, and an empty amount becomes
        // 0.00.
        const Valor valores[] = {
            {"CodUndGestora", "I", 14, coluna("CODUNDGESTORA")},
            {"CodigoUA", "I", 4, codigoUnidadeCorte(coluna("empresa"))},
            {"Bimestre", "I", 1, Bim},
            {"Exercicio", "I", 4, Ano},
            {"CodRecVinculado", "I", 9, coluna("CODRECVINCULADO")},
            {"CategoriaEconomica", "I", 17, coluna("CATEC")},
            {"TipoExigibilidade", "S", 1, QStringLiteral("3")},
            {"CodCredor", "S", 14, coluna("CODCREDOR")},
            {"NumEmpenho", "S", 13, treze(CdsGeral.asInteger(QStringLiteral("NUMEMPRENHO")))},
            {"DataEmpenho", "S", 10, coluna("DATAEMP")},
            {"ValorEmpenho", "V", 2, coluna("VALOREMP")},
            {"NumLiquidacao", "S", 13, treze(CdsGeral.asInteger(QStringLiteral("NUMLIQ")))},
            {"DataLiquidacao", "S", 10, coluna("DATALIQ")},
            {"ValorLiquidacao", "V", 2, coluna("VALORLIQ")},
            {"NumPagamento", "S", 13, treze(CdsGeral.asInteger(QStringLiteral("NUMPAG")))},
            {"DataPagamento", "S", 10, coluna("DATAPAG")},
            {"ValorPagamento", "V", 2, coluna("VALORPAG")},
            {"JustificativaAlteracao", "S", 1, QStringLiteral("N")},
            {"LocalPublicacao", "S", 200, QString()},
            {"DataPublicacao", "S", 10, QString()},
            {"Historico", "S", 2000, coluna("HISTORICO")},
        };
        acrescenta(*this, tabela, valores, u"NUMEMPRENHO "_qs + coluna("NUMEMPRENHO"));
        proximoRegistro();
        // Leaves before finalizaArquivo, so a cancelled file is not finished with part of its
        // records.
        if (Cancelar)
            return;
    }
    finalizaArquivo(Tipo_Arq, arquivo, tabela, tabela.rowCount());
}

// Every management unit of TABEMPRESA, also those other than the chosen entity.
void MotorGerador::geraInfoRemessa(bool semestral)
{
    const QString arquivo = QStringLiteral("InfoRemessa.xml");
    if (!iniciaArquivo(Tipo_Arq, arquivo))
        return;
    layouts::RecordTable& tabela = _dmACP.table(QStringLiteral("InfoRemessa"));
    tabela.clear();
    abreConsulta(kSqlRemessa, false);
    QVariant cpfControlador, nomeControlador;
    // Read once from the screen, so the same internal controller goes into the record of each
    // unit.
    comandoEdit(QStringLiteral("PEGA_TEXTO"), {}, cpfControlador, tela.edtCpfContrInterno);
    comandoEdit(QStringLiteral("PEGA_TEXTO"), {}, nomeControlador, tela.edtNomeContrInterno);
    // Written in the short date format because formataCampo reads "D" values by that format;
    // another layout could be refused or misread.
    const QString hoje = QDate::currentDate().toString(FormatSettings::current().shortDateFormat);
    while (!CdsGeral.eof()) {
        const auto coluna = [this](const char* nome) { return CdsGeral.text(QString::fromLatin1(nome)); };
        // With semestral false the period comes from dtini and dtfim, which preparaExecucao sets
        // for the monthly run. The start date 01.07.2025 becomes 01/07/2025 through barras and,
        // with a day-first format, 2025-07-01 in the file. CPF fields lose their punctuation and
        // are padded to eleven digits, which restores leading zeros.
        const Valor valores[] = {
            {"CodUndGestora", "I", 14, coluna("cgc")},
            {"CodigoUA", "I", 4, codigoUnidadeCorte(coluna("EMPRESA"))},
            {"Bimestre", "I", 1, Bim},
            {"Exercicio", "I", 4, Ano},
            {"DataInicio", "D", 10, barras(semestral ? dtinisem : dtini)},
            {"DataFim", "D", 10, barras(semestral ? dtfimsem : dtfim)},
            {"DataGeracao", "D", 10, hoje},
            {"CpfRespGestao", "I", 11, coluna("cpfGestor")},
            {"NomeRespGestao", "S", 40, coluna("nomeGestor")},
            {"CpfRespContInt", "I", 11, cpfControlador.toString()},
            {"NomeRespContInt", "S", 40, nomeControlador.toString()},
            {"CpfRespContabil", "I", 11, coluna("cpfContador")},
            {"NomeRespContabil", "S", 40, coluna("nomeContador")},
        };
        acrescenta(*this, tabela, valores, u"EMPRESA "_qs + coluna("EMPRESA"));
        proximoRegistro();
        if (Cancelar)
            return;
    }
    finalizaArquivo(Tipo_Arq, arquivo, tabela, tabela.rowCount());
}

} // namespace zumar::engine
