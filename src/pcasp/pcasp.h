/*
 * Declares the rule object for one state and year behind the IPCASP interface. The constructor
 * settles the configuration fields, and the methods, implemented in more than one source file,
 * read them to pick queries, masks and conditions. The const methods leave those fields alone; the
 * non-const ones may load data on first use and keep it in the object. An object made without
 * arguments holds no data access and must be filled through Assign on another object before it is
 * queried.
 */
#pragma once

#include "pcasp/composition_table.h"
#include "pcasp/data_access.h"
#include "pcasp/ipcasp.h"

#include <memory>

namespace zumar::pcasp {

class TPCASP : public IPCASP {
public:
    // Reads the client configuration and the state's entry of ESTADOS_PCASP, then closes both
    // connections. _DB < 0 stands for all entities and needs a single client row: with more
    // it throws Error. Database errors propagate.
    TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB);
    TPCASP() = default;   // an empty object for Assign to fill

    int getVersaoEvento() const override;
    bool versaoEventoMinima(int versao) const override;
    // Not const: the first call looks the answer up and stores it.
    bool utilizaPcasp() override;
    // True only for the listed states, and only when utilizaPcasp is.
    bool utilizaPcaspUF() override;
    bool getUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    QString getUFReceita() const override { return F_UF_RECEITA; }
    QString getUFDespesa() const override { return F_UF_DESPESA; }
    QString getUFPlano() const override { return F_UF_PLANO; }
    bool isLayoutPcasp2018() const override;
    int getQtdeNiveis() const override;
    QString getMascaraConta() const override;
    QString getMascaraFonte() const override;
    // Takes the state as an argument and does not use the object's own; an unknown code gives 0.
    int getTamanhoSubdesdobro(const QString& uf) const override;
    // Returns the empty text when the account has no counterpart.
    QString getContaContrapartida(const QString& conta) const override;
    QVariant getComposicaoMSC(int tipo, const QString& especie) const override;
    QVariant getComposicaoMSC2018(int tipo, const QString& especie) const override;
    QVariant getComposicaoMSC2022(int tipo, const QString& especie) const override;
    QVariant getArquivoAuxiliar(const QString& nome) const override;
    bool isUFPlanoRegra2022() const override;
    // Creates the target when the pointer is empty and throws Error when it points to another
    // implementation of IPCASP.
    void Assign(std::shared_ptr<IPCASP>& pObj) const override;

    std::shared_ptr<IPCASPDespesaResult> getRegraDespesa(const QString& catec) const override;
    std::shared_ptr<IPCASPReceitaResult> getRegraReceita(const QString& codre) const override;
    QString getFiltroFonteUF(const QString& alias) const override;
    bool existeCatecNacional(const QString& catec, bool analitico) override;
    QString getFiltroCatec(const QString& catec, const QString& desdobro) override;
    data::DataSet getCatecNacional() const override;
    bool isCatecEspecial(const QString& catec) const override;
    bool possuiMovimentoMes(quint8 periodo, const QString& entidade) const override;
    bool carregaComplementoFonte(AlvoLista alvo, const QString& fonte, const QString& tipo, const QString& funcao,
                                 const QString& natureza, int tipoEntidade) const override;
    bool carregaPickListComplementoFonte(AlvoLista alvo, const QString& fonte, int tipoEntidade) const override;
    QString filtroEmendaCovid(const QString& alias, quint8 itemOuModo, AlvoLista lista) const override;
    QString filtroVinculo(const QString& alias, quint8 itemOuModo, AlvoLista lista) const override;
    QString filtroVinculoDetalhado(const QString& alias1, const QString& alias2, TTipoVinculo itemOuModo,
                                   AlvoLista lista) const override;

    // The source-of-funds key expression of the MG compositions; empty for other states.
    const QString& filtroFonte() const { return FFiltroFonte; }

private:
    void carregaConfiguracaoUF();
    void leConfiguracaoUF();
    bool consultaUtilizaPcasp();
    QString getFiltroDB(const QString& alias, const QString& prefixo) const;
    int ano() const;
    void carregaCatecNacional();
    ContextoComposicao contextoComposicao() const;

    // Shared with the copies made by Assign.
    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    // Client switch, true when the client row holds "S"; it is consulted for PA in 2014.
    bool FPCASPAtivo = false;
    QString FExercicio;
    // Entity number put into the client queries; negative means no filter by entity.
    int FDB = -1;
    data::DataSet _CdsNMSC;   // national expense classes, loaded on first use
    QString FEstado;
    QString FFiltroFonte;
    // Meaningful only once FCunsultaUtilizaPcasp is false.
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    // True while the lookup is still to be done. The constructor sets it; an empty object has it
    // false and so would answer false without asking.
    bool FCunsultaUtilizaPcasp = false;
    // These three hold either the object's own state or SP, the standard, and may differ from one
    // another.
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

} // namespace zumar::pcasp
