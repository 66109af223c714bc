/*
 * Gives the program its current client and the filter text for its SQL. The inline getters answer
 * from memory, while reads such as Empresa or GetCampo query the database. refreshConnection
 * changes the entity and reloads the row. The connection is held by reference, so it must outlive
 * this object.
 */
#pragma once

#include "core/data/connection.h"

#include <QHash>
#include <QString>

namespace zumar {

// The client record of the accounting database (table CADCLI) and the multi-entity filter.
// Creating it adds the columns the program needs and loads the row. Not owned: the connection.
class TCadCli {
public:
    TCadCli(data::Connection& conexao, int db);
    ~TCadCli();
    TCadCli(const TCadCli&) = delete;
    TCadCli& operator=(const TCadCli&) = delete;

    void refreshConnection(int db);
    void setContextoDB(data::Connection& conexao);
    QString FiltraDB(const QString& alias, const QString& tipoFiltro) const;
    QString GetCampo(const QString& campo);
    void SetCampo(const QString& campo, const QString& valor);
    QString RETORNA_PARAMETRO(const QString& modulo, const QString& parametro);
    void FECHA_CDS_PARAMETRO();

    const QString& Exercicio() const { return m_exercicio; }
    const QString& Estado() const { return m_estado; }
    const QString& CNPJ() const { return m_cnpj; }
    bool SEMXML() const { return m_semXml; }
    bool CARREGAXML() const { return m_carregaXml; }
    const QString& CLNT1() const { return m_clnt1; }
    int CICLO_PPA() const { return m_cicloPpa; }
    bool CONTROLE_RESERVA() const { return m_controleReserva; }
    const QString& CIDADE() const { return m_cidade; }
    const QString& ENDERECO() const { return m_endereco; }
    bool PCASP() const { return m_pcasp; }
    const QString& Cidade_IBGE() const { return m_cidadeIbge; }
    bool GeraOrdemCreditoAutomatico() const { return m_ordcre; }
    // It is -1 until VERSAO has been read, and again after refreshConnection with a negative
    // number.
    int NROSCRIPT() const { return m_nroScript; }
    data::Connection& GetConnection() const { return m_conexao; }

    // Read at every access: they may change while the program runs.
    QString Empresa();
    QString EmpresaTipo();
    QString CHAVE();
    bool Implantado();
    QString PKLeiPPAInicial();
    QString PKLeiLDOInicial();
    QString LeiPPAInicial();
    QString LeiLDOInicial();
    QString LeiLOAInicial();

    // True when the shared tables carry the DB column, so statements on them can be filtered.
    bool EstruturaDB();
    // The entity number to filter by, or -1 for no filter.
    int DB();

    QString TRAVA();
    void setTRAVA(const QString& valor);
    QString TRAVADIARIO();
    void setTRAVADIARIO(const QString& valor);

private:
    void atualizaCarregaCadCli();
    void atualizaEstrutura();
    QString leColuna(const QString& sql, const QString& coluna);
    QString leLei(const QString& coluna, const QString& tipoLei);
    QString leTrava(QString& cache, const QString& coluna);
    void abreParametros();

    data::Connection& m_conexao;
    // Parameter caches: (MODULO, PARAMETRO) -> (PK_CONFIG_KRDO, VALOR); (PK, EMPRESA) -> VALOR.
    struct Parametro {
        // Empty when CONFIG_KRDO could not be read with its key; company values are then not
        // looked up.
        QString pk;
        QString valor;
    };
    bool m_parametrosAbertos = false;
    // False after a failed company query; RETORNA_PARAMETRO then uses general values only.
    bool m_parametrosPorEmpresa = false;
    QHash<QString, Parametro> m_parametros;
    QHash<QString, QString> m_parametrosEmpresa;
    // True once the row of m_db is loaded; a change of entity clears it.
    bool m_atualizado = false;
    bool m_estruturaDB = false;
    int m_nroScript = -1;
    int m_db = -1;
    QString m_exercicio, m_estado, m_cnpj, m_clnt1, m_cidade, m_endereco, m_cidadeIbge;
    bool m_semXml = false, m_carregaXml = false, m_controleReserva = false, m_pcasp = false, m_ordcre = false;
    int m_cicloPpa = 0;
    // Filled at first use by leTrava, not when the row is loaded.
    QString m_trava, m_travaDiario;
};

} // namespace zumar
