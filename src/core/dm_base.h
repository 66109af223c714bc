#pragma once

#include "core/data/query.h"
#include "core/dm_log.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zumar {

enum class tCondicao { tIndefinida, tConsultando, tIncluindo, tAlterando, tExcluindo };

// Base of the working data modules (engines, parameter screens): five helper queries bound to
// the main connection, screen messages and edit state, a save of several data sets in one
// transaction, a key generator and a number formatter.
class TdmBase {
public:
    TdmBase();
    virtual ~TdmBase() = default;
    TdmBase(const TdmBase&) = delete;
    TdmBase& operator=(const TdmBase&) = delete;

    data::Connection* Conexao() const { return m_conexao; }
    void setConexao(data::Connection* conexao);

    void LimparMsgs();
    void Tratar_Erro_Base(const QString& vErro);
    QString FormataComMascara(const QString& vMascara, const QVariant& vValor) const;
    QVariant Gerar_PGE(const QString& vTabela);
    // Applies the data sets' changes in one transaction; false (with MsgErro) on any failure.
    // The data sets end closed either way, as the screens reload them.
    bool _Salvar(std::initializer_list<data::Query*> dataSets);

    QString MsgSucesso, MsgErro, MsgPergunta, ComponenteFocus, TabFocus, TabFocus2, ComponenteClick;
    tCondicao Condicao = tCondicao::tIndefinida;
    int Erros = 0;
    bool Incluindo() const { return Condicao == tCondicao::tIncluindo; }
    bool Alterando() const { return Condicao == tCondicao::tAlterando; }

    QString Krdo_Empresa() const;
    QString Krdo_Usuario() const;
    QString Krdo_Pk_Senha() const;
    QString Krdo_Codigo() const;
    QString Krdo_Login() const;

    data::Query sqlAux{QStringLiteral("sqlAux")};
    data::Query sqlValida{QStringLiteral("sqlValida")};
    data::Query sqlBusca{QStringLiteral("sqlBusca")};
    data::Query sqlAtualiza{QStringLiteral("sqlAtualiza")};
    data::Query sqlPGE{QStringLiteral("sqlPGE")};
    std::unique_ptr<TdmNewLog> _Log = std::make_unique<TdmNewLog>();   // the module's own audit log

protected:
    // Descendants register their own queries so that a new connection reaches them too.
    void registra(data::Query& query);

private:
    void conectaBase();

    data::Connection* m_conexao = nullptr;
    std::vector<data::Query*> m_consultas;
};

} // namespace zumar
