#pragma once

#include "core/dm_base.h"
#include "engine/layouts/entries.h"
#include "engine/layouts/layout.h"
#include "engine/siap/xml_file.h"
#include "engine/tela.h"
#include "pcasp/ipcasp.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <span>

class QProgressBar;
class QTreeWidgetItem;

namespace zumar {
class TravaPasta;
}

namespace zumar::engine {

// Why a run stopped, in Portuguese, from the error that stopped it.
QString causaDoErro(const std::exception& e);

struct GrupoEscritores;

// What the engines of every layout year share: the record layouts of the year, the PCASP
// rules object, the screen's controls and the form-command layer that drives them, the
// generator settings file, the package run and the writer protocol. The year classes only
// pick the layout year; the writers of each year are listed as data.
class MotorGerador : public TdmBase {
public:
    ~MotorGerador() override;

    int anoLayout() const { return _dmACP.ano(); }

    void iniciaForm();   // month and entity lists, then the settings file
    // The monthly or closing package. False when a check refused the run; errors of a writer
    // propagate after the inputs are given back.
    bool botaoGerarArquivos();
    // The semester package into "Exigibilidade"; false when a check refused it.
    bool botaoGerarExigibilidade();

    // The form-command layer. Verbs are compared exactly; any other verb does nothing.
    void comandoProgresso(const QString& verbo, const QVariant& valor, QObject* barra);
    void comandoLista(const QString& verbo, QObject* lista);
    void comandoBotao(const QString& verbo, const QVariant& valor, QObject* botao);
    // Leaves `resultado` untouched for a control of another class than the edits served.
    void comandoEdit(const QString& verbo, const QVariant& valor, QVariant& resultado, QObject* edit);
    // "SET_INDEX" throws Error for a value that is not a decimal integer.
    void comandoCombo(const QString& verbo, const QVariant& valor, QString& resultado, QObject* combo);
    // "ADICIONAR" appends the value as a line.
    void comandoMemo(const QString& verbo, const QVariant& valor, QObject* memo);
    void processaMensagens();

    // File selection: whether the file's box is ticked (a file without a box always is), and
    // the progress total of a run: the files the year's writers will start, each writer asked
    // in turn while iniciaArquivo only counts (writers build their SQL from the run's state
    // before iniciaArquivo, so it is asked during or after a run).
    bool arquivoMarcado(const QString& grupo, const QString& arquivo) const;
    int contaArquivosMarcados();

    // The writer protocol. iniciaArquivo answers false when the writer must return at once;
    // abreConsulta throws DatabaseError when the database refuses the query.
    bool iniciaArquivo(const QString& pasta, const QString& arquivo);
    void abreConsulta(const QString& sql, bool filtraEntidade);
    void substituiEcoSql(const QString& sql);   // the SQL memo shows `sql` alone
    void proximoRegistro();
    bool telaDevida() const;   // 16 ms have passed since the screen was last served
    void serveTela();          // pumps the messages when due
    void bombeia();
    void rolaLista();          // brings the current file's row into view, when it asks for it
    void finalizaArquivo(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
                         int registros);
    // The records of `tabela` go to the file as they are posted, when nothing needs them kept
    // (no order to sort by, no developer copy); finalizaArquivo then completes that file.
    // encerraGravacaoContinua drops one left unfinished (cancel, error): the older file stays.
    void gravaAoPostar(layouts::RecordTable& tabela, const QString& pasta, const QString& arquivo);
    void encerraGravacaoContinua();

    // The error log. gravaErro never refuses: texts longer than their column are cut.
    void gravaErro(const QString& tipo, const QString& problema, const QString& correcao);
    void imprimeLog();
    // The entity's four-character court unit code; cdsUA is read once per engine.
    QString codigoUnidadeCorte(const QString& entidade);

    // ZUMARPARAM.INI in the data folder; both throw Error when it cannot be used.
    void carregaParametros();
    void salvaParametros();
    QString getCaminhoDestino();

    TTela tela;
    QString Ano;
    bool Cancelar = false;
    layouts::Layout _dmACP;
    std::shared_ptr<pcasp::IPCASP> PCASP_OBJ;
    data::Query CdsEnt{QStringLiteral("CdsEnt")};
    data::Query CdsGeral{QStringLiteral("CdsGeral")};
    data::Query cdsUA{QStringLiteral("cdsUA")};
    // The balance passes of the accounting balances matrix; its text is set before each open.
    data::Query CdsMSCMov{QStringLiteral("CdsMSCMov")};
    bool existeCampoMSCMov(const QString& nome) const;   // a column of the current pass, any case
    // Created by the first problem logged in the engine's life; each run empties it.
    data::DataSet CdsLog{QStringLiteral("CdsLog")};
    // Tests add writers of their own here, run after each group's; the program leaves it empty.
    std::function<void()> escritoresDeTeste;

    // The run state the writers read, kept until the next run overwrites it.
    QString Tipo_Arq;
    QString MesRef;             // "01" to "12"; "12" for the closing package
    bool Encerramento = false;
    QString Entidade;           // decimal, no leading zeros
    QString dtini, dtfim;       // dd.mm.yyyy, ready to be quoted in SQL
    QDateTime UltMov;           // last moment of the reference month
    QString codUnidCARDUG;
    QString Caminho;            // output folder with '/', plus the month folder during a run
    QString Bim;                // "03" or "06": the semester of the semester package
    QString dtinisem, dtfimsem; // dd.mm.yyyy, first and last day of the semester
    QString Pasta;              // month folder with '/'
    QString Arquivo;            // the current file
    bool Erro = false;          // a problem was logged for the current file
    QString ErroTipo;           // "E" once a blocking problem was logged for it, else the last kind
    bool ErroGeral = false;
    QString ErroTipoGeral;
    QStringList ArquivosNaoGerados;   // "GROUP/File.xml" of the files of the run not written
    QStringList MotivosNaoGerados;    // why, each reason once

    // How a run ended, for its outcome message.
    enum class FimExecucao { Concluida, Cancelada, Interrompida };
    // The outcome of a cancelled run; the screen shows it unless it is closing.
    void informaCancelamento();
    // The last run was cut by a cancel: a file it would have written is not on the disk. A
    // cancel that comes after the last file leaves a finished run.
    bool execucaoCancelada() const { return Cancelar && (m_arquivoAberto || m_arquivoBarrado); }

protected:
    // Creates the rules object over the main data module's connections, which closes them.
    explicit MotorGerador(int anoLayout);

private:
    QString arquivoParametros() const;

    // Run driver steps, the shared ones also serving the semester package.
    bool confereEntradas();
    bool confereLocal();
    bool leExercicioEEntidade();
    bool leCodigoUnidade();
    void esvaziaLog();
    // Stores the log and tells the outcome; an error that stopped the run is told once, its
    // cause in Portuguese and its own text as the detail.
    void informaResultado(FimExecucao fim, const std::exception* erro = nullptr);
    QString pacoteIncompleto() const;
    void marcaNaoAlcancados(FimExecucao fim);
    void habilitaEntradas(bool habilitar);
    void preparaExecucao();
    bool existePagamentoSemRateio();
    bool reservaPastaDoMes(TravaPasta& trava);
    bool criaPastaDoPacote(const QString& pasta);
    void geraGrupos();
    void chamaEscritores(bool contando);
    void devolveMemoria();
    void encerraExecucao(FimExecucao fim, const std::exception* erro = nullptr);

    // Writer protocol helpers.
    void ecoaSql(const QString& sql);
    QString caminhoArquivo(const QString& pasta, const QString& arquivo) const;
    void completaLinha(const QString& arquivo, int registros, bool gravado, bool vazio);

    // The writers of every year, group by group in run order.
    static std::span<const GrupoEscritores> gruposEscritores();

    // The record writers, family by family in run order; each serves every layout year it runs in.

    // ORÇAMENTO: budget laws and the revenue forecast.
    void geraProjetoLeisOrcamentarias();
    void geraLeisOrcamentarias();
    void geraPrevisaoReceita();
    void geraLimiteCreditoAdicional();   // 2026, in CONTÁBIL

    // ORÇAMENTO and CONTÁBIL: the budget structure (units, programmes, actions, plans, allocations).
    void geraUnidadeOrcamentaria();
    void geraPrograma();
    void geraAcao();
    void geraPlanoInterno();
    void geraDotacao();
    void geraFonteRecursoProprio();
    void geraUnidadeOrcamentariaExecucao();
    void geraProgramaExecucao();
    void geraAcaoExecucao();
    void geraPlanoInternoExecucao();
    void geraDotacaoExecucao();
    void geraFonteRecursoProprioExecucao();

    // CONTÁBIL: creditors, the balances matrix and the commitment cycle.
    void geraFornecedor();
    void geraListaFornecedor();
    void geraModificacaoPrograma();
    void geraMatrizSaldosContabeis();
    void geraEmpenho();
    void geraReforcoEmpenho();
    void geraAnulacaoEmpenho();
    void geraLiquidacaoEmpenho();
    void geraAnulacaoLiquidacaoEmpenho();
    void geraPagamentoEmpenho();
    void geraAnulacaoPagamentoEmpenho();
    void geraRetencaoEmpenho();
    void geraAnulacaoRetencaoEmpenho();

    // CONTÁBIL: additional credits, allocation reductions and the asset files.
    void geraCreditoAdicional();
    void geraAnulacaoDotacao();
    void geraBemPatrimonial();
    void geraVeiculoEquipamento();
    void geraLocalizacaoImovel();
    void geraMovimentacaoBem();

    // CONTÁBIL: carried-over commitments (restos a pagar) and their movements.
    void geraRestosPagar();
    void geraAnulacaoRestosPagar();
    void geraLiquidacaoRestosPagar();
    void geraAnulacaoLiquidacaoRestosPagar();
    void geraPagamentoRestosPagar();
    void geraAnulacaoPagamentoRestosPagar();
    void geraRetencaoRestosPagar();
    void geraAnulacaoRetencaoRestosPagar();

    // CONTÁBIL 2026: duodécimo transfers and account judgements.
    void geraRepasseDuodecimo();
    void geraRecebimentoDuodecimo();
    void geraJulgamentoContas();

    // RREO and RGF: each file is one entry of the report tables in writers/fiscal, read by geraRelatorioFiscal.
    void geraRelatorioFiscal(const char* registro);
    QString tipoEntidadeRgf();
    void geraReceitasBalancoOrcamentario();
    void geraDespesasBalancoOrcamentario();
    void geraDespesaPorFuncao();
    void geraReceitaCorrenteLiquidaRREO();
    void geraReceitasPrevidenciarias();
    void geraDespesasPrevidenciarias();
    void geraReceitasPrimarias();
    void geraDespesasPrimarias();
    void geraRestosAPagarRREO();
    void geraImpactoContratacoesParceriaPublicoPrivada();
    void geraDespesasParceriaPublicoPrivada();
    void geraDemonstrativoSimplificadoBalancoOrcamentario();
    void geraReceitaCorrenteLiquida();
    void geraReceitaDespesaRPPSSimplificado();
    void geraResultadoPrimarioNominal();
    void geraRestosAPagarPorPoder();
    void geraDespesasComEnsino();
    void geraOperacoesCreditoDespesasCapital();
    void geraProjecaoAtuarial();
    void geraReceitaAlienacaoAplicacaoRecursos();
    void geraDespesasComSaude();
    void geraDespesasContinuadasPPP();
    void geraDespesaComPessoalDetalhada();
    void geraCumprimentoLimiteLegalDespesaPessoal();
    void geraTrajetoriaRetornoLimiteDespesaTotalPessoal();
    void geraDemonstrativoDividaConsolidadaLiquida();
    void geraGarantiasConcedidasEContragarantiasRecebidas();
    void geraOperacoesDeCredito();
    void geraApuracaoCumprimentoLimitesOperacaoDeCredito();

    // COMPRAS: tenders, direct contracting, agents, items and lots, participants, price registration.
    void geraLicitacao();
    void geraAgenteContratacao();
    void geraContratacaoDireta();
    void geraItemLicitacao();
    void geraGrupoLicitacao();
    void geraGrupoLicitacaoItem();
    void geraOrgaoParticipante();
    void geraOrgaoParticipanteItem();
    void geraAdesaoRegistroDePrecos();
    void geraAtaRegistroDePreco();

    // COMPRAS: adjudication and bidders, contracts and amendments, agreements.
    void geraAdjudicacaoLicitacao();
    void geraProponenteLicitacao();
    void geraProponenteLicitacaoItem();
    void geraItemAdjudicado();
    void geraGrupoAdjudicado();
    void geraContrato();
    void geraAditivoContrato();
    void geraConvenio();

    // COMPRAS and OBRAS: files that carry the envelope alone.
    void geraSoEnvelope(const QString& arquivo, const QString& tabela);
    void geraAlteracaoAtaRegistroDePreco();
    void geraItemAditivo();
    void geraMetasExecucaoContrato();
    void geraEtapaCronogramaFisico();
    void geraCronogramaDesembolso();
    void geraSituacaoConvenio();
    void geraAditivoConvenio();
    void geraCancelamentoConvenio();
    void geraObra();
    void geraOrdemServico();
    void geraCadastroNacionalObras();
    void geraAcompanhamento();
    void geraMedicao();
    void geraDocumentoResponsabilidadeTecnica();
    void geraAutorizacaoLicencaAmbiental();

    // The semester package.
    void geraRelExigibilidades();
    void geraInfoRemessa(bool semestral);

    bool m_contando = false;           // iniciaArquivo counts the files it would start
    QStringList m_marcados;            // "GROUP/File.xml" of the files counted, in run order
    int m_concluidos = 0;              // files of the run finished so far
    bool m_arquivoAberto = false;      // a file was started and not finished
    bool m_arquivoBarrado = false;     // the cancel kept a ticked file from being written
    QString m_pastaPacote;             // the folder the run's package goes to
    QTreeWidgetItem* ilst = nullptr;   // the current file's row
    bool m_rolaLista = false;          // its row comes into view at the next pump or the run's end
    QPointer<QProgressBar> pb;         // its own bar, owned by the file list
    int m_linhasLidas = 0;             // rows of the query read so far, the bar's position
    qint64 m_ultimaBomba = 0;          // when serveTela last served the screen, in ms
    std::unique_ptr<siap::ArquivoXml> m_continuo;   // the file of gravaAoPostar
    layouts::RecordTable* m_tabelaContinua = nullptr;
    siap::Envelope envelope() const;
};

// A writer and the layout years it runs in.
struct Escritor {
    void (MotorGerador::*gera)();
    layouts::Years anos = layouts::kEveryYear;
};

struct GrupoEscritores {
    const char* nome;   // the group, which is also its folder
    std::span<const Escritor> escritores;
};

} // namespace zumar::engine
