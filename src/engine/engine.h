#pragma once

#include "core/dm_base.h"
#include "engine/layouts/entries.h"
#include "engine/layouts/layout.h"
#include "engine/tela.h"
#include "pcasp/ipcasp.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <span>

class QProgressBar;
class QTreeWidgetItem;

namespace zumar::engine {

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
    // the progress total of a run (ticked, not hidden boxes of the module groups).
    bool arquivoMarcado(const QString& grupo, const QString& arquivo) const;
    int contaArquivosMarcados() const;

    // The writer protocol. iniciaArquivo answers false when the writer must return at once;
    // abreConsulta throws DatabaseError when the database refuses the query.
    bool iniciaArquivo(const QString& pasta, const QString& arquivo);
    void abreConsulta(const QString& sql, bool filtraEntidade);
    void proximoRegistro();
    void finalizaArquivo(const QString& pasta, const QString& arquivo, const layouts::RecordTable& tabela,
                         int registros);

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

    // The run state the writers read, kept until the next run overwrites it.
    QString Tipo_Arq;
    QString MesRef;             // "01" to "12"; "12" for the closing package
    bool Encerramento = false;
    QString Entidade;           // decimal, no leading zeros
    QString dtini, dtfim;       // dd.mm.yyyy, ready to be quoted in SQL
    QDateTime UltMov;           // last moment of the reference month
    QString codUnidCARDUG;
    QString Caminho;            // output folder with '/', plus the month folder during a run
    QString Pasta;              // month folder with '/'
    QString Arquivo;            // the current file
    bool Erro = false;          // a problem was logged for the current file
    QString ErroTipo;           // "E" once a blocking problem was logged for it, else the last kind
    bool ErroGeral = false;
    QString ErroTipoGeral;

protected:
    // Creates the rules object over the main data module's connections, which closes them.
    explicit MotorGerador(int anoLayout);

private:
    QString arquivoParametros() const;

    // Run driver steps.
    bool confereEntradas();
    void habilitaEntradas(bool habilitar);
    void preparaExecucao();
    bool existePagamentoSemRateio();
    void geraGrupos();
    void encerraExecucao(bool concluida);

    // Writer protocol helpers.
    void ecoaSql(const QString& sql);
    QString caminhoArquivo(const QString& pasta, const QString& arquivo) const;
    void completaLinha(const QString& arquivo, int registros, bool gravado, bool vazio);

    // The writers of every year, group by group in run order.
    static std::span<const GrupoEscritores> gruposEscritores();

    // Files that carry the envelope alone.
    void geraSoEnvelope(const QString& arquivo, const QString& tabela);
    void geraAlteracaoAtaRegistroDePreco();
    void geraObra();
    void geraOrdemServico();
    void geraCadastroNacionalObras();
    void geraAcompanhamento();
    void geraMedicao();
    void geraDocumentoResponsabilidadeTecnica();
    void geraAutorizacaoLicencaAmbiental();

    QTreeWidgetItem* ilst = nullptr;   // the current file's row
    QPointer<QProgressBar> pb;         // its own bar, owned by the file list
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
