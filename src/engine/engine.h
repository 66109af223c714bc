#pragma once

#include "core/dm_base.h"
#include "engine/layouts/layout.h"
#include "engine/tela.h"
#include "pcasp/ipcasp.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace zumar::engine {

// What the engines of every layout year share: the record layouts of the year, the PCASP
// rules object, the screen's controls and the form-command layer that drives them, and the
// generator settings file. The year classes only pick the layout year.
class MotorGerador : public TdmBase {
public:
    ~MotorGerador() override;

    int anoLayout() const { return _dmACP.ano(); }

    void iniciaForm();   // month and entity lists, then the settings file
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
    void processaMensagens();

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

protected:
    // Creates the rules object over the main data module's connections, which closes them.
    explicit MotorGerador(int anoLayout);

private:
    QString arquivoParametros() const;
};

} // namespace zumar::engine
