// The monthly and closing runs driven through the real screen, their refusals and cancelling.
#include "generator_fixture.h"

#include "core/app_exception.h"
#include "core/dm.h"
#include "core/folder_dialog.h"
#include "core/safe_file.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::BombaACadaArquivo;
using zumar::test::PackageFiles;
using zumar::test::conteudo;
using zumar::test::mesmosBytes;

namespace {

constexpr int kPrefeitura = 4;   // 00007, the client's entity, listed last by name
constexpr int kAutarquia = 0;    // 00003
constexpr int kMarco = 2;
constexpr int kEncerramento = 12;

const QStringList kGrupos = {u"ORÇAMENTO"_qs, u"CONTÁBIL"_qs, u"RREO"_qs, u"RGF"_qs, u"COMPRAS"_qs, u"OBRAS"_qs};
// The files of COMPRAS in run order for a layout year; on this database none has records.
QStringList arquivosCompras(int ano)
{
    return {u"Licitacao.xml"_qs, u"AgenteContratacao.xml"_qs, u"ContratacaoDireta.xml"_qs, u"ItemLicitacao.xml"_qs,
            u"GrupoLicitacao.xml"_qs, u"GrupoLicitacaoItem.xml"_qs, u"OrgaoParticipante.xml"_qs,
            u"OrgaoParticipanteItem.xml"_qs, u"AdesaoRegistroDePrecos.xml"_qs, u"AdjudicacaoLicitacao.xml"_qs,
            u"ProponenteLicitacao.xml"_qs, u"ProponenteLicitacaoItem.xml"_qs, u"ItemAdjudicado.xml"_qs,
            u"GrupoAdjudicado.xml"_qs, u"AtaRegistroDePreco.xml"_qs, u"AlteracaoAtaRegistroDePreco.xml"_qs,
            u"Contrato.xml"_qs, u"AditivoContrato.xml"_qs, u"ItemAditivo.xml"_qs, u"MetasExecucaoContrato.xml"_qs,
            u"EtapaCronogramaFisico.xml"_qs, u"CronogramaDesembolso.xml"_qs,
            ano >= 2024 ? u"Convenios.xml"_qs : u"Convenio.xml"_qs, u"SituacaoConvenio.xml"_qs,
            u"AditivoConvenio.xml"_qs, u"CancelamentoConvenio.xml"_qs};
}
const QStringList kObras = {u"Obra.xml"_qs, u"OrdemServico.xml"_qs, u"CadastroNacionalObras.xml"_qs,
                            u"Acompanhamento.xml"_qs, u"Medicao.xml"_qs, u"DocumentoResponsabilidadeTecnica.xml"_qs,
                            u"AutorizacaoLicencaAmbiental.xml"_qs};
// The bimester's report files, ticked by the screen in the months that end a bimester.
const QStringList kRreo = {u"ReceitasBalancoOrcamentario.xml"_qs, u"DespesasBalancoOrcamentario.xml"_qs,
                           u"DespesaPorFuncao.xml"_qs, u"ReceitaCorrenteLiquidaRREO.xml"_qs,
                           u"ReceitasPrevidenciarias.xml"_qs, u"DespesasPrevidenciarias.xml"_qs,
                           u"ReceitasPrimarias.xml"_qs, u"DespesasPrimarias.xml"_qs, u"RestosAPagarRREO.xml"_qs,
                           u"ImpactoContratacoesParceriaPublicoPrivada.xml"_qs,
                           u"DespesasParceriaPublicoPrivada.xml"_qs,
                           u"DemonstrativoSimplificadoBalancoOrcamentario.xml"_qs,
                           u"ReceitaCorrenteLiquida.xml"_qs, u"ReceitaDespesaRPPSSimplificado.xml"_qs,
                           u"ResultadoPrimarioNominal.xml"_qs, u"RestosAPagarPorPoder.xml"_qs,
                           u"DespesasComEnsino.xml"_qs, u"OperacoesCreditoDespesasCapital.xml"_qs,
                           u"ProjecaoAtuarial.xml"_qs, u"ReceitaAlienacaoAplicacaoRecursos.xml"_qs,
                           u"DespesasComSaude.xml"_qs, u"DespesasContinuadasPPP.xml"_qs};

QByteArray soEnvelope(const char* codigo, const QString& ano, const char* mes)
{
    return QByteArray("<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n<Codigo>") + codigo + "</Codigo>\r\n<Exercicio>"
        + ano.toLatin1() + "</Exercicio>\r\n<Mes>" + mes + "</Mes>\r\n</SIAP>\r\n";
}


class PackageRun : public PackageFiles {
protected:
    // The screen of `ano` ready for a run of `mes` for the city hall, whose register code is 1234,
    // with the procurement and works boxes ticked and the CONTÁBIL ones not.
    void prepara(int ano, int mes = kMarco)
    {
        instala(ano);
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7"_qs);
        abreTela();
        escolheMes(mes);
        escolheEntidade(kPrefeitura);
        for (const char* modulo : {"chkModulo_VI", "chkModulo_VII"})
            box(modulo)->setChecked(true);
        box("chkModulo_II")->setChecked(false);   // the CONTÁBIL files are tested on data of their own
        saidaTemporaria();
        m_messages.clear();
    }

    bool gera() { return m_tela->motor()->botaoGerarArquivos(); }

    QLineEdit* local() const { return m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs); }
    QTreeWidget* lista() const { return m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs); }
    QPushButton* gerar() const { return m_tela->findChild<QPushButton*>(u"RzBitBtn1"_qs); }
    QString pasta(const QString& mes) const { return m_saida.path() + u'/' + mes + u'/'; }

    QStringList linhas(int coluna) const
    {
        QStringList textos;
        for (int i = 0; i < lista()->topLevelItemCount(); ++i)
            textos << lista()->topLevelItem(i)->text(coluna);
        return textos;
    }

    void esperaEntradasHabilitadas(bool habilitadas) const
    {
        for (const char* nome : {"cbRef", "CbEnt", "EdtLocal", "sb", "RzBitBtn1"})
            EXPECT_EQ(m_tela->findChild<QWidget*>(QLatin1String(nome))->isEnabled(), habilitadas) << nome;
    }

    // A payment order of DB `dbOrdem` (the city hall's is 1) and, when `rateado`, its split in
    // DB `dbRateio`.
    void pagamento(int ordem, const char* data, const char* comp, bool rateado, int dbOrdem = 1, int dbRateio = 1)
    {
        DM->Conexao.execute(u"insert into ORDPAG (PK_ORDPAG, DB, ORDPG, DTPAG, COMP, VALOR) values (null, ?, ?, ?, ?, 10)"_qs,
                            {dbOrdem, ordem, QString::fromLatin1(data), QString::fromLatin1(comp)});
        if (rateado)
            DM->Conexao.execute(u"insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR) values (null, ?, ?, 1, 10)"_qs,
                                {dbRateio, ordem});
    }
};

struct RunCase {
    int ano;
    int mes;
    const char* pasta;
    const char* mesEnvelope;
    const char* dtini;
    const char* dtfim;
    bool bimestre;   // the month ends a bimester: the RREO files are ticked too
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.pasta; }

class PackageRuns : public PackageRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PackageRuns, WritesTheMonthFolderTheGroupsAndTheEnvelopeFiles)
{
    const RunCase& c = GetParam();
    const QStringList compras = arquivosCompras(c.ano);
    prepara(c.ano, c.mes);
    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(m_messages.shown().front().tipo, MsgTipo::Informacao);
    esperaEntradasHabilitadas(true);
    MotorGerador* motor = m_tela->motor();
    EXPECT_EQ(motor->dtini, QLatin1String(c.dtini));
    EXPECT_EQ(motor->dtfim, QLatin1String(c.dtfim));
    EXPECT_EQ(motor->Encerramento, c.mes == kEncerramento);

    const QString mes = QLatin1String(c.pasta);
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{mes});
    QStringList grupos = QDir(pasta(mes)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList esperados = kGrupos;
    grupos.sort();
    esperados.sort();
    EXPECT_EQ(grupos, esperados);

    const QByteArray envelope = soEnvelope("1234", QString::number(c.ano), c.mesEnvelope);
    for (const QString& arquivo : kObras)
        EXPECT_EQ(conteudo(pasta(mes) + u"OBRAS/"_qs + arquivo), envelope) << arquivo.toStdString();
    EXPECT_EQ(QDir(pasta(mes) + u"OBRAS"_qs).entryList(QDir::Files).size(), kObras.size());
    for (const QString& arquivo : compras)
        EXPECT_EQ(conteudo(pasta(mes) + u"COMPRAS/"_qs + arquivo), envelope) << arquivo.toStdString();
    const QStringList rreo = c.bimestre ? kRreo : QStringList();
    for (const QString& arquivo : rreo)
        EXPECT_EQ(conteudo(pasta(mes) + u"RREO/"_qs + arquivo), envelope) << arquivo.toStdString();

    // from 2026 the judgement file has no box: CONTÁBIL writes it with its boxes unticked
    const QStringList contabil = c.ano >= 2026 ? QStringList{u"JulgamentoContas.xml"_qs} : QStringList();
    for (const QString& arquivo : contabil)
        EXPECT_EQ(conteudo(pasta(mes) + u"CONTÁBIL/"_qs + arquivo), envelope) << arquivo.toStdString();

    const qsizetype arquivos = contabil.size() + rreo.size() + compras.size() + kObras.size();
    EXPECT_EQ(linhas(ColArquivo), contabil + rreo + compras + kObras);
    EXPECT_EQ(linhas(ColTipo), QStringList(contabil.size(), u"CONTÁBIL"_qs) + QStringList(rreo.size(), u"RREO"_qs)
                                   + QStringList(compras.size(), u"COMPRAS"_qs) + QStringList(kObras.size(), u"OBRAS"_qs));
    EXPECT_EQ(linhas(ColStatus), QStringList(arquivos, u"Arquivo sem Registros"_qs));
    EXPECT_EQ(linhas(ColRegistros), QStringList(arquivos, u"0"_qs));
    EXPECT_EQ(linhas(ColTamanho), QStringList(arquivos, u"0,000 Kb"_qs));
    EXPECT_EQ(lista()->topLevelItem(0)->data(ColArquivo, kImagemEstado).toInt(), 2);
    EXPECT_EQ(m_tela->findChild<QProgressBar*>(u"p3"_qs)->value(), arquivos);
}

INSTANTIATE_TEST_SUITE_P(Runs, PackageRuns, ::testing::Values(
    RunCase{2026, kMarco, "MES032026", "03", "01.03.2026", "31.03.2026", false},
    RunCase{2024, 1, "MES022024", "02", "01.02.2024", "29.02.2024", true},
    RunCase{2026, kEncerramento, "ENCERRAMENTO2026", "13", "01.12.2026", "31.12.2026", false},
    RunCase{2023, kEncerramento, "ENCERRAMENTO2023", "13", "01.12.2023", "31.12.2023", false}));

TEST_F(PackageRun, UntickedBoxLeavesTheEarlierFileAndCountsOneLess)
{
    prepara(2025);
    const QString obras = pasta(u"MES032025"_qs) + u"OBRAS/"_qs;
    QDir().mkpath(obras);
    QFile antigo(obras + u"AutorizacaoLicencaAmbiental.xml"_qs);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    box("chkLicencaAmbiental")->setChecked(false);

    ASSERT_TRUE(gera());
    EXPECT_EQ(conteudo(antigo.fileName()), QByteArray("anterior"));
    EXPECT_FALSE(linhas(ColArquivo).contains(u"AutorizacaoLicencaAmbiental.xml"_qs));
    const int total = m_tela->findChild<QProgressBar*>(u"p3"_qs)->maximum();
    EXPECT_EQ(total, lista()->topLevelItemCount());
    // the writers build their queries from the run's state, which stays after the run
    box("chkLicencaAmbiental")->setChecked(true);
    EXPECT_EQ(m_tela->motor()->contaArquivosMarcados(), total + 1);
}

// The host's KRDO.INI is read when the program starts, not again by every path and connection
// lookup of a run.
TEST_F(PackageRun, ARunDoesNotReadTheHostsSettingsAgain)
{
    prepara(2026);
    const int avisos = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avisos, 0);
    ASSERT_GE(inotify_add_watch(avisos, QFile::encodeName(m_program->folder() + u"KRDO.INI"_qs).constData(), IN_OPEN), 0);
    ASSERT_TRUE(gera());
    alignas(inotify_event) char eventos[4096];
    EXPECT_LE(read(avisos, eventos, sizeof eventos), 0) << "KRDO.INI opened during the run";
    close(avisos);
}

class SqlEcho : public PackageRun, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SqlEcho, TheSqlPageEchoesEveryQueryFrom2024On)
{
    const auto [ano, ecos] = GetParam();
    prepara(ano);
    ASSERT_TRUE(gera());
    const QString memo = m_tela->findChild<QPlainTextEdit*>(u"MemoSql"_qs)->toPlainText();
    EXPECT_EQ(memo.count(u" ------------------- \nselect first 1 * from tabempresa"_qs), ecos);
}

INSTANTIATE_TEST_SUITE_P(Years, SqlEcho, ::testing::Values(std::pair{2023, 0}, std::pair{2024, 15}, std::pair{2026, 15}));

// Refusals: each shows its message, writes nothing and leaves every input enabled.
enum class Falta { Mes, Codigo, Pasta, PastaInexistente, Rateio, Exercicio };

const char* const kOutroExercicio =
    "A base de dados aberta é do exercício de 2025, mas o sistema está configurado para o exercício de 2026 "
    "(arquivo KRDO.INI). Nenhum arquivo foi gerado: abra a base de dados do exercício de 2026 ou corrija o ano "
    "no KRDO.INI.";

struct Refusal {
    const char* nome;
    Falta falta;
    const char* mensagem;
    MsgTipo tipo;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.nome; }

class PackageRefusals : public PackageRun, public ::testing::WithParamInterface<Refusal> {
protected:
    void retira(Falta falta)
    {
        switch (falta) {
        case Falta::Mes: combo("cbRef")->setCurrentIndex(-1); break;
        case Falta::Codigo: DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = null where EMPRESA = 7"_qs); break;
        case Falta::Pasta: local()->setText(u"  "_qs); break;
        case Falta::PastaInexistente: local()->setText(m_saida.path() + u"/nao-existe"_qs); break;
        case Falta::Rateio: pagamento(1, "2026-02-10", "S", false); break;
        case Falta::Exercicio: DM->Conexao.execute(u"update CADCLI set MEXER = '2025'"_qs); break;
        }
    }
};

TEST_P(PackageRefusals, ShowTheirMessageAndWriteNothing)
{
    const Refusal& c = GetParam();
    prepara(2026);
    int dialogos = 0;
    FolderDialogSeam::instala([&](const QString&, const QString&) { ++dialogos; return QString(); });
    retira(c.falta);

    EXPECT_FALSE(gera());
    FolderDialogSeam::instala({});
    ASSERT_EQ(m_messages.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(m_messages.shown().front().tipo, c.tipo);
    EXPECT_TRUE(QDir(m_saida.path()).isEmpty());
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    esperaEntradasHabilitadas(true);
    EXPECT_EQ(dialogos, c.falta == Falta::PastaInexistente ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Checks, PackageRefusals, ::testing::Values(
    Refusal{"NoMonth", Falta::Mes, "Selecione o Mês de Referência!", MsgTipo::Aviso},
    Refusal{"NoRegisterCode", Falta::Codigo,
            "Informe o código da Unidade Gestora de acordo com cadastro no CARDUG! (Módulo ZUM-AR > Parâmetros > Unidade Gestora)",
            MsgTipo::Erro},
    Refusal{"NoFolder", Falta::Pasta, "Local onde o Arquivo será gerado deve ser informado!", MsgTipo::Aviso},
    Refusal{"MissingFolder", Falta::PastaInexistente, "Local onde o Arquivo será gerado Inexistente!", MsgTipo::Aviso},
    Refusal{"UnsplitPayment", Falta::Rateio,
            "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no menu "
            "\"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"",
            MsgTipo::Erro},
    // Regression: a database of 2025 opened for 2026 wrote a 2026 package that said 2025.
    Refusal{"DatabaseOfAnotherYear", Falta::Exercicio, kOutroExercicio, MsgTipo::Erro}),
    [](const auto& info) { return std::string(info.param.nome); });

// Regression: the code of the entity run before must not travel into another entity's files.
TEST_F(PackageRun, AnEntityWithoutRegisterCodeIsRefusedAfterOneWithIt)
{
    prepara(2026);
    ASSERT_TRUE(gera());
    escolheEntidade(kAutarquia);
    m_messages.clear();
    EXPECT_FALSE(gera());
    EXPECT_TRUE(m_messages.texts().front().startsWith(u"Informe o código da Unidade Gestora"_qs));
    EXPECT_TRUE(m_tela->motor()->codUnidCARDUG.isEmpty());
}

// Regression: the entity number is not cut to five characters.
TEST_F(PackageRun, ASixDigitEntityKeepsItsNumber)
{
    prepara(2026);
    DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '9876' where EMPRESA = 123456"_qs);
    escolheEntidade(combo("CbEnt")->findText(u"123456 - CÂMARA MUNICIPAL DE TESTE"_qs));
    ASSERT_TRUE(gera());
    EXPECT_EQ(m_tela->motor()->Entidade, u"123456"_qs);
    EXPECT_TRUE(conteudo(pasta(u"MES032026"_qs) + u"OBRAS/Obra.xml"_qs).contains("<Codigo>9876</Codigo>"));
}

struct SplitCase {
    const char* data;
    const char* comp;
    bool rateado;
    bool recusa;
    int dbOrdem = 1;
    int dbRateio = 1;
};

class PaymentSplit : public PackageRun, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PaymentSplit, OnlyUnsplitCommitmentPaymentsUpToTheMonthRefuse)
{
    const SplitCase& c = GetParam();
    prepara(2026);
    pagamento(1, c.data, c.comp, c.rateado, c.dbOrdem, c.dbRateio);
    EXPECT_EQ(gera(), !c.recusa);
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentSplit, ::testing::Values(
    SplitCase{"2026-03-31", "S", false, true},
    SplitCase{"2026-01-05", "S", false, true},
    SplitCase{"2026-04-01", "S", false, false},
    SplitCase{"2026-02-10", "S", true, false},
    SplitCase{"2026-02-10", "N", false, false},
    SplitCase{"2025-02-10", "S", false, false},
    // Order numbers repeat across databases: another entity's split is not the city hall's, and
    // another entity's unsplit order is not the city hall's to refuse.
    SplitCase{"2026-02-10", "S", true, true, 1, 2},
    SplitCase{"2026-02-10", "S", false, false, 2}));

TEST_F(PackageRun, TheClosingPackageChecksPaymentsOfTheWholeYear)
{
    prepara(2026, kEncerramento);
    pagamento(1, "2026-12-20", "S", false);
    EXPECT_FALSE(gera());
}

// Cancelling while the fourth file is starting (the judgement file, then the first COMPRAS
// files): the three before it stay, nothing of the fourth or of any later file is written, no
// temporary file is left, and the next run writes them all.
// Regression: the outcome read "Geração dos Arquivos!" and the list ended at the cancelled row, so
// half a package looked finished. Now the message, every row not written and the bar say so.
TEST_F(PackageRun, CancellingMidRunLeavesOnlyFinishedFilesAndTheInputsUsable)
{
    prepara(2026);
    const BombaACadaArquivo bombaACadaArquivo;
    auto* cancelar = m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs);
    bool geradorDesabilitado = false;
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        // the rows of "JulgamentoContas.xml" (CONTÁBIL), then of the first COMPRAS files
        if (lista()->topLevelItemCount() == 4 && !m_tela->motor()->Cancelar) {
            cancelar->click();
            geradorDesabilitado = !gerar()->isEnabled();
        }
    });
    bomba.start();
    m_tela->RzBitBtn1Click();
    bomba.stop();

    EXPECT_TRUE(geradorDesabilitado);   // a second run must not start inside this one
    const QString mes = pasta(u"MES032026"_qs);
    const int total = lista()->topLevelItemCount();
    EXPECT_EQ(total, m_tela->findChild<QProgressBar*>(u"p3"_qs)->maximum());
    EXPECT_GT(total, 3);
    EXPECT_EQ(m_messages.texts(),
              QStringList{u"A geração dos arquivos foi cancelada em \"%1\": esse arquivo e os seguintes não foram gerados "
                          "(3 de %2 arquivos gerados).\r"
                          "O pacote da pasta \"%3\" está incompleto: os arquivos gerados nesta execução substituíram os "
                          "anteriores; os demais são de uma geração anterior ou não existem."_qs
                              .arg(lista()->topLevelItem(3)->text(ColArquivo))
                              .arg(total)
                              .arg(mes)});
    for (int i = 3; i < total; ++i)
        EXPECT_EQ(lista()->topLevelItem(i)->text(ColStatus), u"Não Gerado: geração cancelada"_qs) << i;
    EXPECT_TRUE(test::colunasInteiras(*lista()));
    EXPECT_TRUE(m_tela->findChild<QProgressBar*>(u"p3"_qs)->text().startsWith(u"Cancelada: 3 de "_qs));
    EXPECT_EQ(QDir(mes + u"COMPRAS"_qs).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"AgenteContratacao.xml"_qs, u"Licitacao.xml"_qs}));
    EXPECT_TRUE(QDir(mes + u"OBRAS"_qs).entryList(QDir::Files | QDir::Hidden).isEmpty());
    esperaEntradasHabilitadas(true);

    m_messages.clear();
    ASSERT_TRUE(gera());
    EXPECT_EQ(QDir(mes + u"COMPRAS"_qs).entryList(QDir::Files).size(), arquivosCompras(2026).size());
    EXPECT_EQ(QDir(mes + u"OBRAS"_qs).entryList(QDir::Files).size(), kObras.size());
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(m_tela->findChild<QProgressBar*>(u"p3"_qs)->text(), u"100%"_qs);
}

// Regression: the row of the file being written when the run was cancelled kept its progress
// bar (full, or frozen at "33%") over "Não Gerado: geração cancelada" once the list laid its
// cells out again. Only the status shows there, as on every row the run did not finish.
TEST_F(PackageRun, TheFileCancelledWhileWrittenShowsItsStatusNotItsBar)
{
    prepara(2026);
    const BombaACadaArquivo bombaACadaArquivo;
    engine::MotorGerador& m = *m_tela->motor();
    m.escritoresDeTeste = [&m] {   // a file of five rows, the screen served at each
        if (m.Tipo_Arq != u"OBRAS" || !m.iniciaArquivo(m.Tipo_Arq, u"Indicio.xml"_qs))
            return;
        m.abreConsulta(u"select EMPRESA from TABEMPRESA"_qs, false);
        while (!m.CdsGeral.eof() && !m.Cancelar)
            m.proximoRegistro();
    };
    const auto barra = [this](int linha) {
        QWidget* celula = lista()->itemWidget(lista()->topLevelItem(linha), ColStatus);
        return celula ? celula->findChild<QProgressBar*>() : nullptr;
    };
    int cancelada = -1;
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        const int ultima = lista()->topLevelItemCount() - 1;
        if (cancelada < 0 && ultima >= 0 && lista()->topLevelItem(ultima)->text(ColArquivo) == u"Indicio.xml"_qs && barra(ultima)
            && barra(ultima)->value() > 0) {
            cancelada = ultima;
            m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs)->click();
        }
    });
    bomba.start();
    m_tela->RzBitBtn1Click();
    bomba.stop();

    ASSERT_GE(cancelada, 0);
    lista()->resize(lista()->size() + QSize(1, 1));   // the list lays its cells out again
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(lista()->topLevelItem(cancelada)->text(ColStatus), u"Não Gerado: geração cancelada"_qs);
    for (int i = 0; i < lista()->topLevelItemCount(); ++i)
        EXPECT_FALSE(barra(i) && barra(i)->isVisibleTo(lista())) << i;
}

// Regression: a cancel that came after a file was finished named that file ("cancelada em
// "LiquidacaoEmpenho.xml""), which read as if it were broken. The message names the first file
// not written, and the row of the finished one keeps its status.
TEST_F(PackageRun, CancellingBetweenTwoFilesNamesTheFirstFileNotWritten)
{
    prepara(2026);
    const BombaACadaArquivo bombaACadaArquivo;
    auto* cancelar = m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs);
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        if (lista()->topLevelItemCount() == 3 && !lista()->topLevelItem(2)->text(ColStatus).isEmpty()
            && !m_tela->motor()->Cancelar)
            cancelar->click();
    });
    bomba.start();
    m_tela->RzBitBtn1Click();
    bomba.stop();

    ASSERT_GT(lista()->topLevelItemCount(), 3);
    const QString terceiro = lista()->topLevelItem(2)->text(ColArquivo);
    const QString quarto = lista()->topLevelItem(3)->text(ColArquivo);
    EXPECT_TRUE(lista()->topLevelItem(2)->text(ColStatus).startsWith(u"Arquivo "_qs)) << terceiro.toStdString();
    EXPECT_EQ(lista()->topLevelItem(3)->text(ColStatus), u"Não Gerado: geração cancelada"_qs);
    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().front().startsWith(
        u"A geração dos arquivos foi cancelada em \"%1\": esse arquivo e os seguintes não foram gerados (3 de "_qs.arg(quarto)))
        << m_messages.texts().front().toStdString();
}

TEST_F(PackageRun, ClosingTheScreenDuringARunCancelsItAndClosesAfterwards)
{
    prepara(2026);
    const BombaACadaArquivo bombaACadaArquivo;
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        if (lista()->topLevelItemCount() == 2 && m_tela && m_tela->isVisible())
            m_tela->close();
    });
    bomba.start();
    m_tela->RzBitBtn1Click();
    bomba.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_tela.isNull());
    EXPECT_TRUE(m_messages.shown().empty());
}

// Regression: a run that fails part-way reported "Arquivos gerados com erros Impeditivos!" and
// printed the log before the raw error. Now it says where it stopped, why in Portuguese, that
// the package is incomplete, and prints no log. Then the handler showed a second box with the
// database's raw English text; that text is now the one message's detail.
TEST_F(PackageRun, ADatabaseErrorMidRunSaysTheRunStoppedAndWhere)
{
    prepara(2026);
    const BombaACadaArquivo bombaACadaArquivo;
    QTimer bomba;
    bomba.setInterval(0);
    QObject::connect(&bomba, &QTimer::timeout, [&] {
        if (lista()->topLevelItemCount() == 2 && DM->Conexao.connected()) {
            DM->Conexao.close();
            QFile::rename(m_program->accountingDatabase(), m_program->accountingDatabase() + u".fora"_qs);
        }
    });
    bomba.start();
    try {
        m_tela->RzBitBtn1Click();
        ADD_FAILURE() << "the run went on";
    } catch (const std::exception& e) {
        AppException(e);   // told once: the handler adds no second box
    }
    bomba.stop();
    QFile::rename(m_program->accountingDatabase() + u".fora"_qs, m_program->accountingDatabase());
    ASSERT_EQ(m_messages.shown().size(), 1u) << m_messages.texts().join(u'\n').toStdString();
    const QString texto = m_messages.texts().front();
    EXPECT_TRUE(texto.startsWith(u"A geração dos arquivos foi interrompida em \"%1\": esse arquivo e os seguintes não "
                                 "foram gerados (1 de "_qs.arg(lista()->topLevelItem(1)->text(ColArquivo))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"\rCausa: "_qs)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"está incompleto"_qs)) << texto.toStdString();
    EXPECT_EQ(m_messages.shown().front().tipo, MsgTipo::Erro);
    EXPECT_EQ(lista()->topLevelItem(1)->text(ColStatus), u"Não Gerado: geração interrompida"_qs);
    EXPECT_TRUE(test::colunasInteiras(*lista()));
    EXPECT_EQ(lista()->topLevelItemCount(), m_tela->findChild<QProgressBar*>(u"p3"_qs)->maximum());
    esperaEntradasHabilitadas(true);
}

ssize_t discoCheio(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

// Regression: files that failed to write showed "Arquivo Gerado com Sucesso" and the run ended
// with "Arquivos gerados com sucesso!"; then a full disk gave one modal message per file. Now
// each row says so, the previous run's file stays, and one message names the files and why.
struct WriteFault {
    const char* nome;
    const char* motivo;
    bool anterioresFicam;
};

void PrintTo(const WriteFault& c, std::ostream* os) { *os << c.nome; }

class WriteFaults : public PackageRun, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(WriteFaults, FilesThatFailAreNeverReportedAsGenerated)
{
    const WriteFault& caso = GetParam();
    prepara(2026);
    const QString obras = pasta(u"MES032026"_qs) + u"OBRAS/"_qs;
    QDir().mkpath(obras);
    for (const QString& arquivo : kObras) {
        QFile anterior(obras + arquivo);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
    }
    m_tela->motor()->escritoresDeTeste = [&] {
        if (m_tela->motor()->Tipo_Arq != u"COMPRAS")
            return;
        if (caso.anterioresFicam)
            defineFuncaoEscrita(discoCheio);
        else
            QDir(pasta(u"MES032026"_qs)).removeRecursively();
    };
    const bool concluida = gera();
    defineFuncaoEscrita(nullptr);
    ASSERT_TRUE(concluida);

    QStringList nomes;
    for (const QString& arquivo : kObras)
        nomes << u"OBRAS/"_qs + arquivo;
    EXPECT_EQ(m_messages.texts(),
              QStringList{u"Arquivos não gerados: 7! Motivo: %1\r%2\rOs arquivos anteriores com esses nomes ficaram como "
                          "estavam. O pacote da pasta \"%3\" está incompleto: os arquivos gerados nesta execução "
                          "substituíram os anteriores; os demais são de uma geração anterior ou não existem."_qs
                              .arg(QString::fromUtf8(caso.motivo), nomes.join(u'\r'), pasta(u"MES032026"_qs))});
    EXPECT_EQ(m_messages.shown().back().tipo, MsgTipo::Erro);
    QStringList obrasStatus, outrosStatus;
    for (int i = 0; i < lista()->topLevelItemCount(); ++i)
        (lista()->topLevelItem(i)->text(ColTipo) == u"OBRAS" ? obrasStatus : outrosStatus)
            << lista()->topLevelItem(i)->text(ColStatus);
    EXPECT_EQ(obrasStatus, QStringList(7, u"Arquivo não Gerado"_qs));
    EXPECT_FALSE(outrosStatus.isEmpty());
    EXPECT_FALSE(outrosStatus.contains(u"Arquivo não Gerado"_qs));
    for (const QString& arquivo : kObras)
        EXPECT_EQ(QFile::exists(obras + arquivo), caso.anterioresFicam) << arquivo.toStdString();
    if (caso.anterioresFicam)
        for (const QString& arquivo : kObras)
            EXPECT_EQ(conteudo(obras + arquivo), QByteArray("anterior")) << arquivo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaults, ::testing::Values(
    WriteFault{"DiskFull", "não há espaço livre no disco", true},
    WriteFault{"MonthFolderRemovedMidRun", "a pasta não existe", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Regression: an output folder where no folder can be made (read-only) was reported as "a
// pasta não existe". The reason is the system's; nothing is written.
TEST_F(PackageRun, AMonthFolderThatCannotBeMadeGivesItsReason)
{
    prepara(2026);
    m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(u"/sys/"_qs);   // refused even to root

    EXPECT_FALSE(gera());
    EXPECT_EQ(m_messages.texts(), QStringList{u"Não foi possível criar a pasta \"/sys/MES032026\": permissão negada."_qs});
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    esperaEntradasHabilitadas(true);
}

// Two runs into one month folder mixed two entities' files. Another process holds the folder:
// this run is refused and writes nothing; once that process is killed its hold is gone.
TEST_F(PackageRun, AMonthFolderIsWrittenByOneRunAtATime)
{
    prepara(2026);
    const QString mes = pasta(u"MES032026"_qs);
    ASSERT_TRUE(QDir().mkpath(mes));
    const QByteArray caminho = QFile::encodeName(mes);
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t outra = fork();
    if (outra == 0) {   // only system calls between fork and the end of the child
        const int fd = ::open(caminho.constData(), O_RDONLY | O_DIRECTORY);
        const char pronto = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'S' : 'N';
        (void)!::write(canal[1], &pronto, 1);
        ::pause();
        _exit(0);
    }
    char pronto = 0;
    ASSERT_EQ(::read(canal[0], &pronto, 1), 1);
    ASSERT_EQ(pronto, 'S');

    EXPECT_FALSE(gera());
    EXPECT_EQ(m_messages.texts(),
              QStringList{u"A pasta \"%1\" está sendo gerada por outra execução do ZUM-AR. Aguarde o término dela e "
                          "gere os arquivos novamente."_qs.arg(QDir::cleanPath(mes))});
    EXPECT_TRUE(QDir(mes).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
    esperaEntradasHabilitadas(true);

    ::kill(outra, SIGKILL);
    ::waitpid(outra, nullptr, 0);
    m_messages.clear();
    EXPECT_TRUE(gera());
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(QDir(mes + u"OBRAS"_qs).entryList(QDir::Files).size(), kObras.size());
}

// A killed run leaves its half-written temporary file; the next run into the folder clears it.
TEST_F(PackageRun, WhatAKilledRunLeftHalfWrittenGoesAndItsCompleteFilesStay)
{
    prepara(2026);
    const QString obras = pasta(u"MES032026"_qs) + u"OBRAS/"_qs;
    ASSERT_TRUE(gera());
    const QByteArray obra = conteudo(obras + u"Obra.xml"_qs);
    const int codigo = [&] {
        const pid_t filho = fork();
        if (filho == 0) {
            GravacaoSegura gravacao(obras + u"Obra.xml"_qs);
            if (gravacao.abre() && gravacao.grava("<?xml version=\"1.0\" ?>\r\n<SIA"))
                ::raise(SIGKILL);
            _exit(1);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        return WIFSIGNALED(estado) ? WTERMSIG(estado) : -1;
    }();
    ASSERT_EQ(codigo, SIGKILL);
    EXPECT_EQ(conteudo(obras + u"Obra.xml"_qs), obra);
    EXPECT_EQ(QDir(obras).entryList(QDir::Files | QDir::Hidden).size(), kObras.size() + 1);

    m_messages.clear();
    ASSERT_TRUE(gera());
    EXPECT_EQ(QDir(obras).entryList(QDir::Files | QDir::Hidden).size(), kObras.size());
}

// A month or group folder that is another user's symbolic link would send the package wherever
// that user points it: the run is refused before anything is written.
TEST_F(PackageRun, AFolderThatIsAnotherUsersLinkIsRefused)
{
    prepara(2026);
    QTemporaryDir alheia;
    for (const QString& link : {pasta(u"MES032026"_qs), pasta(u"MES032026"_qs) + u"OBRAS"_qs}) {
        QDir(m_saida.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_saida.path()));
        QDir().mkpath(QFileInfo(QDir::cleanPath(link)).path());
        ASSERT_TRUE(QFile::link(alheia.path(), QDir::cleanPath(link)));
        if (::lchown(QFile::encodeName(QDir::cleanPath(link)).constData(), 65534, 65534) != 0)
            GTEST_SKIP() << "only root can give a link to another user";
        m_messages.clear();
        EXPECT_FALSE(gera());
        EXPECT_EQ(m_messages.texts(),
                  QStringList{u"A pasta \"%1\" é um link simbólico de outro usuário e não será usada. Apague-a ou "
                              "escolha outro local."_qs.arg(QDir::cleanPath(link))});
        EXPECT_TRUE(QDir(alheia.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
        esperaEntradasHabilitadas(true);
    }
}

} // namespace
