#pragma once

#include "core/data/data_set.h"
#include "pcasp/despesa_result.h"
#include "pcasp/list_target.h"
#include "pcasp/receita_result.h"
#include "pcasp/tied_resources.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace zumar::pcasp {

// The rules object of the public-sector chart of accounts for one state and fiscal year.
// Held by shared_ptr: the object lives as long as a reference to it. Operations that query
// let database errors through; those that read the fiscal year throw Error when it is not a number.
class IPCASP {
public:
    virtual ~IPCASP() = default;
    virtual int getVersaoEvento() const = 0;                 // 0 when the events database has no version row
    virtual bool versaoEventoMinima(int versao) const = 0;
    virtual bool utilizaPcasp() = 0;   // queried once, then cached
    virtual bool utilizaPcaspUF() = 0;
    virtual bool getUtilizaPlanoPadrao() const = 0;
    virtual QString getUFReceita() const = 0;
    virtual QString getUFDespesa() const = 0;
    virtual QString getUFPlano() const = 0;
    virtual bool isLayoutPcasp2018() const = 0;
    virtual int getQtdeNiveis() const = 0;
    virtual QString getMascaraConta() const = 0;   // edit masks: mask;1;blank
    virtual QString getMascaraFonte() const = 0;
    virtual int getTamanhoSubdesdobro(const QString& uf) const = 0;   // 0 for a code outside the 27
    virtual QString getContaContrapartida(const QString& conta) const = 0;   // empty when there is none
    // Compositions: a text, a list of column names ("A") or an empty QVariant when the
    // request has none. An empty text is an answer of its own.
    virtual QVariant getComposicaoMSC(int tipo, const QString& especie) const = 0;
    virtual QVariant getComposicaoMSC2018(int tipo, const QString& especie) const = 0;
    virtual QVariant getComposicaoMSC2022(int tipo, const QString& especie) const = 0;
    // The stored file as a QByteArray; an empty QVariant when no file has that name.
    virtual QVariant getArquivoAuxiliar(const QString& nome) const = 0;
    virtual bool isUFPlanoRegra2022() const = 0;

    // Posting rules and filters. Class and revenue texts hold digits and points, aliases are SQL
    // identifiers: anything else throws Error before a query runs.
    virtual std::shared_ptr<IPCASPDespesaResult> getRegraDespesa(const QString& catec) const = 0;   // never null
    virtual std::shared_ptr<IPCASPReceitaResult> getRegraReceita(const QString& codre) const = 0;   // never null
    virtual QString getFiltroFonteUF(const QString& alias) const = 0;   // empty for states without one
    virtual bool existeCatecNacional(const QString& catec, bool analitico) = 0;   // loads the national cache
    virtual QString getFiltroCatec(const QString& catec, const QString& desdobro) = 0;
    virtual data::DataSet getCatecNacional() const = 0;
    virtual bool isCatecEspecial(const QString& catec) const = 0;
    // periodo: 0 opening, 1 to 12 a month; above 12 there is no movement to look for.
    virtual bool possuiMovimentoMes(quint8 periodo, const QString& entidade) const = 0;

    // Valid complements of a source of funds, put into a screen's control (see list_widgets.h);
    // true when some rule besides "not applicable" offered one. Never throws: a failure is false.
    virtual bool carregaComplementoFonte(AlvoLista alvo, const QString& fonte, const QString& tipo, const QString& funcao,
                                         const QString& natureza, int tipoEntidade) const = 0;
    virtual bool carregaPickListComplementoFonte(AlvoLista alvo, const QString& fonte, int tipoEntidade) const = 0;

    // Tied-resource filters of report screens. itemOuModo is an item's ordinal, or one of the two
    // values after the last item: the condition of the items ticked in `lista`, then filling
    // `lista` (a QListWidget) with the captions. The answer is "(" conditions ")" or empty.
    virtual QString filtroEmendaCovid(const QString& alias, quint8 itemOuModo, AlvoLista lista) const = 0;
    virtual QString filtroVinculo(const QString& alias, quint8 itemOuModo, AlvoLista lista) const = 0;
    // Also reads the ticked items from a list of ordinals.
    virtual QString filtroVinculoDetalhado(const QString& alias1, const QString& alias2, TTipoVinculo itemOuModo,
                                           AlvoLista lista) const = 0;
    // Copies this object's state into pObj, creating it when empty; a target of another
    // class throws Error.
    virtual void Assign(std::shared_ptr<IPCASP>& pObj) const = 0;
};

} // namespace zumar::pcasp
