/*
 * Keeps one client's row of CADCLI in memory and builds the DB condition that limits statements to
 * that entity. Connecting sends the entity number to the database, adds missing columns and reads
 * the row into members; later calls with the same number skip the reload. Whether to filter
 * depends on the script number in VERSAO, read at first need. Laws, company and single columns are
 * queried at each call, while parameters stay cached until FECHA_CDS_PARAMETRO or a reload clears
 * them.
 */
#include "core/cad_cli.h"

#include "core/dm.h"

#include <QDebug>

namespace zumar {

namespace {

// Pairs a column to look for with the statement that adds it. The names must be in capitals, as
// Firebird stores unquoted names, or atualizaEstrutura does not find them.
struct Coluna {
    const char* tabela;
    const char* coluna;
    const char* comando;
};

// Columns the program needs, added when the database lacks them, in this order.
const Coluna kColunas[] = {
    {"CADCLI", "EST", "ALTER TABLE CADCLI ADD EST VARCHAR(2)"},
    {"CADCLI", "MEXER", "ALTER TABLE CADCLI ADD MEXER VARCHAR(4)"},
    {"CADCLI", "CGC", "ALTER TABLE CADCLI ADD CGC VARCHAR(18)"},
    {"CADCLI", "CLNT1", "ALTER TABLE CADCLI ADD CLNT1 VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "ALTER TABLE CADCLI ADD CONTROLE_RESERVA VARCHAR(1)"},
    {"CADCLI", "CID", "ALTER TABLE CADCLI ADD CID VARCHAR(30)"},
    {"CADCLI", "SEMXML", "ALTER TABLE CADCLI ADD SEMXML VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER"},
    {"CADCLI", "PCASP", "ALTER TABLE CADCLI ADD PCASP VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "ALTER TABLE CADCLI ADD CARREGA_XML VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "ALTER TABLE CADCLI ADD EMPRESA INTEGER"},
    {"TABEMPRESA", "TIPO", "ALTER TABLE TABEMPRESA ADD TIPO INTEGER"},
};

// Makes an SQL literal by doubling the quotes inside: O'Neil becomes 'O''Neil'. It suits values,
// not table or column names.
QString quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
}

// The control character between the parts keeps ("AB", "C") and ("A", "BC") from giving the same
// key.
QString chave(const QString& a, const QString& b)
{
    return a + QChar(0x1f) + b;
}

} // namespace

TCadCli::TCadCli(data::Connection& conexao, int db) : m_conexao(conexao), m_db(db)
{
    refreshConnection(db);
}

TCadCli::~TCadCli() = default;

void TCadCli::refreshConnection(int db)
{
    // Another entity number makes the loaded row stale, so it is read again below. With the same
    // number, once a load has succeeded, only the context is sent anew.
    if (db != m_db)
        m_atualizado = false;
    m_db = db;
    // A negative number stands for no entity: the script number is forgotten and nothing is opened
    // here, though a connection that is already open is still used below.
    if (db < 0)
        m_nroScript = -1;
    else
        m_conexao.open();
    if (m_conexao.connected()) {
        setContextoDB(m_conexao);
        atualizaCarregaCadCli();
    }
}

// The connection is an argument, so one other than m_conexao can receive the context too; the
// number sent is still this object's m_db.
void TCadCli::setContextoDB(data::Connection& conexao)
{
    if (!conexao.connected())
        return;
    try {
        conexao.executeDirect(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', ")
                              + quoted(QString::number(m_db).trimmed()) + QStringLiteral(");"));
    } catch (const Error& e) {
        qDebug("SET_CONTEXTO: %s", e.what());   // best effort: older databases lack the procedure
    }
}

void TCadCli::atualizaEstrutura()
{
    QStringList pares;
    for (const Coluna& c : kColunas)
        pares << QStringLiteral("(RF.RDB$RELATION_NAME = '%1' AND RF.RDB$FIELD_NAME = '%2')")
                     .arg(QLatin1String(c.tabela), QLatin1String(c.coluna));
    try {
        // One query finds which of the wanted columns exist, instead of one query per column. The
        // system tables pad names with spaces, hence the TRIM.
        data::DataSet existentes = m_conexao.query(
            QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME) AS TBL, TRIM(RF.RDB$FIELD_NAME) AS CLMN "
                           "FROM RDB$RELATION_FIELDS RF WHERE ")
            + pares.join(QStringLiteral(" OR ")));
        // Outside an explicit transaction each ALTER commits by itself, so columns added before a
        // failure stay; the loop ends at the failure and the rest are left for another run.
        for (const Coluna& c : kColunas) {
            if (!existentes.locate({QStringLiteral("TBL"), QStringLiteral("CLMN")},
                                   {QLatin1String(c.tabela), QLatin1String(c.coluna)}, true))
                m_conexao.executeDirect(QLatin1String(c.comando));
        }
    } catch (const Error& e) {
        qDebug("CADCLI upgrade stopped: %s", e.what());   // a user without ALTER rights still loads the row
    }
}

void TCadCli::atualizaCarregaCadCli()
{
    if (!m_conexao.connected() || m_atualizado)
        return;
    // The cached parameters were read with the old entity's filter, so they go together with the
    // old row.
    FECHA_CDS_PARAMETRO();
    // Must come before the SELECT, which fails as a whole when one of its columns is missing. A
    // column added to that SELECT needs an entry in kColunas unless every database already has it.
    atualizaEstrutura();
    const QString sql = QStringLiteral(
        "SELECT CC.EST,             \r\n"
        "       CC.MEXER,           \r\n"
        "       CC.CGC,             \r\n"
        "       CC.SEMXML,          \r\n"
        "       CC.CLNT1,           \r\n"
        "       CC.CICLO_PPA,       \r\n"
        "       CC.CONTROLE_RESERVA,\r\n"
        "       CC.CID,             \r\n"
        "       CC.CGC,             \r\n"
        "       CC.ENDERE,          \r\n"
        "       CC.PCASP,           \r\n"
        "       CC.CIDADE_IBGE,     \r\n"
        "       CC.CARREGA_XML,     \r\n"
        "       CC.EMPRESA,         \r\n"
        "       CC.ORDCRE           \r\n"
        "FROM CADCLI CC             \r\n") + FiltraDB(QStringLiteral("CC"), QStringLiteral("WHERE"));
    const data::DataSet row = m_conexao.query(sql);
    // Set only after the query succeeded, so a failed load is tried again at the next
    // refreshConnection.
    m_atualizado = true;
    // Only an exact capital "S" counts as true; any other text gives false.
    auto flag = [&](const char* coluna) { return row.text(QLatin1String(coluna)) == QLatin1String("S"); };
    m_exercicio = row.text(QStringLiteral("MEXER"));
    m_estado = row.text(QStringLiteral("EST"));
    m_cnpj = row.text(QStringLiteral("CGC"));
    m_semXml = flag("SEMXML");
    m_carregaXml = flag("CARREGA_XML");
    m_clnt1 = row.text(QStringLiteral("CLNT1"));
    m_cicloPpa = static_cast<int>(row.asInteger(QStringLiteral("CICLO_PPA")));
    m_controleReserva = flag("CONTROLE_RESERVA");
    m_cidade = row.text(QStringLiteral("CID"));
    m_endereco = row.text(QStringLiteral("ENDERE"));
    m_pcasp = flag("PCASP");
    m_cidadeIbge = row.text(QStringLiteral("CIDADE_IBGE"));
    m_ordcre = flag("ORDCRE");
}

// Answers from memory once a script number is known. An empty VERSAO leaves the number at -1, so
// the table is asked again at the next call.
bool TCadCli::EstruturaDB()
{
    if (!m_conexao.connected() || m_nroScript >= 0)
        return m_estruturaDB;
    m_estruturaDB = false;
    const data::DataSet versao = m_conexao.query(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
    if (!versao.isEmpty()) {
        m_nroScript = static_cast<int>(versao.asInteger(QStringLiteral("NROSCRIPT")));
        m_estruturaDB = m_nroScript > 15343;   // from 15344 on every shared table carries DB
    }
    return m_estruturaDB;
}

// The result is -1, meaning no filter, both when the tables have no DB column yet and when no
// entity was chosen.
int TCadCli::DB()
{
    return EstruturaDB() ? m_db : -1;
}

// Returns a condition padded with spaces, ready to be joined to a statement: alias "CC", type
// "WHERE" and entity 3 give "  WHERE CC.DB = 3 ". A blank alias or type leaves that part out. The
// result can be empty, so a caller that adds more conditions must check whether a WHERE is there,
// as leLei does.
QString TCadCli::FiltraDB(const QString& alias, const QString& tipoFiltro) const
{
    // Finding the number may read VERSAO and fill the cached members, which a const method cannot
    // do without the cast.
    const int db = const_cast<TCadCli*>(this)->DB();
    if (db < 0)
        return {};
    QString prefixo;
    if (!tipoFiltro.trimmed().isEmpty())
        prefixo = u' ' + tipoFiltro.trimmed() + u' ';
    if (!alias.trimmed().isEmpty())
        prefixo += alias.trimmed() + u'.';
    return u' ' + prefixo + QStringLiteral("DB = ") + QString::number(db) + u' ';
}

// Shared by the readers of a single value. The check matters because query() would open a closed
// connection; here the answer is an empty string instead.
QString TCadCli::leColuna(const QString& sql, const QString& coluna)
{
    if (!m_conexao.connected())
        return {};
    return m_conexao.query(sql).text(coluna);
}

QString TCadCli::Empresa()
{
    return leColuna(QStringLiteral("select empresa from cadcli ") + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")),
                    QStringLiteral("empresa"));
}

QString TCadCli::EmpresaTipo()
{
    // The filter follows the ON condition of the join, so it is attached with AND; when it is
    // empty the join stands by itself.
    return leColuna(QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa ")
                        + FiltraDB(QStringLiteral("B"), QStringLiteral("AND")),
                    QStringLiteral("Tipo"));
}

QString TCadCli::CHAVE()
{
    return leColuna(QStringLiteral("select CHAVE FROM CADCLI ") + FiltraDB({}, QStringLiteral("WHERE")), QStringLiteral("CHAVE"));
}

bool TCadCli::Implantado()
{
    // A null orcamento is read as 'IMPLANTADO', so the answer is true until the column holds
    // something else.
    return leColuna(QStringLiteral("select coalesce(orcamento, 'IMPLANTADO') as orcamento from cadcli ")
                        + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")),
                    QStringLiteral("orcamento"))
        == QLatin1String("IMPLANTADO");
}

// Both arguments go into the SQL as they are, so pass fixed words only, as the callers below do.
// With entity 2 and "PPA" the condition reads WHERE AUTORCAM.DB = 2 and tipolei = 'PPA'.
QString TCadCli::leLei(const QString& coluna, const QString& tipoLei)
{
    // Without an entity filter the law type needs a WHERE of its own.
    const QString filtro = FiltraDB(QStringLiteral("AUTORCAM"), QStringLiteral("WHERE"));
    const QString tipo = QStringLiteral("tipolei = '%1'").arg(tipoLei);
    return leColuna(QStringLiteral("select %1 from AUTORCAM ").arg(coluna)
                        + (filtro.isEmpty() ? QStringLiteral(" where ") + tipo : filtro + QStringLiteral(" and ") + tipo),
                    coluna);
}

QString TCadCli::PKLeiPPAInicial() { return leLei(QStringLiteral("PK_AUTORCAM"), QStringLiteral("PPA")); }
QString TCadCli::PKLeiLDOInicial() { return leLei(QStringLiteral("PK_AUTORCAM"), QStringLiteral("LDO")); }
QString TCadCli::LeiPPAInicial() { return leLei(QStringLiteral("LEI"), QStringLiteral("PPA")); }
QString TCadCli::LeiLDOInicial() { return leLei(QStringLiteral("LEI"), QStringLiteral("LDO")); }
QString TCadCli::LeiLOAInicial() { return leLei(QStringLiteral("LEI"), QStringLiteral("LOA")); }

QString TCadCli::GetCampo(const QString& campo)
{
    if (!m_conexao.connected())
        return {};
    // Fetches the whole row, so that a column this database lacks is noticed by hasField and
    // reported by name instead of making the statement fail.
    const data::DataSet linha = m_conexao.query(QStringLiteral("select * from cadcli ") + FiltraDB({}, QStringLiteral("WHERE")));
    if (!linha.hasField(campo))
        throw Error(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.\r\n")
                    + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    return linha.text(campo);
}

void TCadCli::SetCampo(const QString& campo, const QString& valor)
{
    if (!m_conexao.connected())
        return;
    // The column is checked against the table itself, so no text can reach the statement's structure.
    data::DataSet colunas = m_conexao.query(
        QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CADCLI' AND TRIM(RDB$FIELD_NAME) = ?"),
        {campo.trimmed().toUpper()});
    if (colunas.isEmpty())
        throw Error(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.\r\n")
                    + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    // The same trimmed capitals that were looked up in the system table are written into the
    // UPDATE, so the name checked is the name used.
    const QString coluna = campo.trimmed().toUpper();
    // An empty value clears the column to NULL; an empty string literal would be refused by a
    // numeric column.
    if (valor.isEmpty())
        m_conexao.execute(QStringLiteral("UPDATE CADCLI SET ") + coluna + QStringLiteral(" = NULL ") + FiltraDB({}, QStringLiteral("WHERE")));
    else
        m_conexao.execute(QStringLiteral("UPDATE CADCLI SET ") + coluna + QStringLiteral(" = ") + quoted(valor)
                          + FiltraDB({}, QStringLiteral("WHERE")));
}

// A value that is not blank is kept and served from memory. While it is blank it is read again at
// each call, so one set later is still seen.
QString TCadCli::leTrava(QString& cache, const QString& coluna)
{
    if (m_conexao.connected() && cache.trimmed().isEmpty())
        cache = leColuna(QStringLiteral("select %1 FROM CADCLI ").arg(coluna) + FiltraDB({}, QStringLiteral("WHERE")), coluna);
    return cache;
}

QString TCadCli::TRAVA() { return leTrava(m_trava, QStringLiteral("TRAVA")); }
QString TCadCli::TRAVADIARIO() { return leTrava(m_travaDiario, QStringLiteral("TRAVADIARIO")); }
void TCadCli::setTRAVA(const QString& valor) { SetCampo(QStringLiteral("TRAVA"), valor); }
void TCadCli::setTRAVADIARIO(const QString& valor) { SetCampo(QStringLiteral("TRAVADIARIO"), valor); }

// With the flag off, the next RETORNA_PARAMETRO loads the parameters again.
void TCadCli::FECHA_CDS_PARAMETRO()
{
    m_parametrosAbertos = false;
    m_parametros.clear();
    m_parametrosEmpresa.clear();
}

void TCadCli::abreParametros()
{
    // Assumed until a query shows otherwise: an error in either query on company keys turns it off
    // and leaves the general values in use.
    m_parametrosPorEmpresa = true;
    const QString filtro = FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"));
    data::DataSet config;
    try {
        config = m_conexao.query(QStringLiteral("SELECT A.PK_CONFIG_KRDO, A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_KRDO A ") + filtro);
    } catch (const Error&) {
        // an older table without the key: plain values only
        config = m_conexao.query(QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_KRDO A ") + filtro);
        m_parametrosPorEmpresa = false;
    }
    for (config.first(); !config.eof(); config.next()) {
        const QString key = chave(config.text(QStringLiteral("MODULO")), config.text(QStringLiteral("PARAMETRO")));
        // The first row of a repeated key wins; insert alone would let the last one replace it.
        if (!m_parametros.contains(key))
            m_parametros.insert(key, {m_parametrosPorEmpresa ? config.text(QStringLiteral("PK_CONFIG_KRDO")) : QString(),
                                      config.text(QStringLiteral("VALOR")).trimmed()});
    }
    if (m_parametrosPorEmpresa) {
        try {
            data::DataSet empresa = m_conexao.query(
                QStringLiteral("SELECT A.PK_CONFIG_KRDO_EMPRESA, A.FK_CONFIG_KRDO, A.EMPRESA, A.VALOR FROM CONFIG_KRDO_EMPRESA A "
                               "INNER JOIN CONFIG_KRDO B ON B.PK_CONFIG_KRDO = A.FK_CONFIG_KRDO "
                               "WHERE (COALESCE(B.PARAMETROPOR, '') = 'E') ")
                + FiltraDB(QStringLiteral("A"), QStringLiteral("AND")));
            for (empresa.first(); !empresa.eof(); empresa.next()) {
                const QString key = chave(empresa.text(QStringLiteral("FK_CONFIG_KRDO")), empresa.text(QStringLiteral("EMPRESA")));
                if (!m_parametrosEmpresa.contains(key))
                    m_parametrosEmpresa.insert(key, empresa.text(QStringLiteral("VALOR")).trimmed());
            }
        } catch (const Error&) {
            // Rows read before the error may remain in m_parametrosEmpresa, but the flag keeps
            // them from being used.
            m_parametrosPorEmpresa = false;
        }
    }
    m_parametrosAbertos = true;
}

QString TCadCli::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    if (!m_conexao.connected())
        return {};
    if (!m_parametrosAbertos)
        abreParametros();
    const auto found = m_parametros.constFind(chave(modulo, parametro));
    if (found == m_parametros.constEnd())
        return {};
    // The general value is the default. A company value is found through this row's key, so it
    // cannot exist for a parameter that has no general row.
    QString valor = found->valor;
    const QString empresa = getKRDO_Empresa().trimmed();
    if (m_parametrosPorEmpresa && !empresa.isEmpty()) {
        // Passing through a number evens out the text, so "007" is looked up as "7"; text that is
        // not a number becomes "0".
        const auto porEmpresa = m_parametrosEmpresa.constFind(chave(found->pk, QString::number(empresa.toLongLong())));
        if (porEmpresa != m_parametrosEmpresa.constEnd())
            valor = *porEmpresa;
    }
    return valor;
}

} // namespace zumar
