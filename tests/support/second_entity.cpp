#include "support/second_entity.h"

#include "core/data/data_set.h"
#include "engine/writers/municipal_tables.h"

#include <QStringList>
#include <algorithm>

namespace zumar::test {

namespace {

// Columns that hold an entity code rather than a key or a code of the entity's own data.
const QStringList kCodigosDeEntidade = {u"EMPRESA"_qs, u"EMPRESA_PAT"_qs, u"UG"_qs, u"ENTIDADEORIGEM"_qs,
                                        u"ENTIDADEDESTINO"_qs};

// The commitment's generated key, and the column of a commitment that points at another's.
const QStringList kChavesDeEmpenho = {u"PKEMP"_qs, u"PKEMPA"_qs};

// Firebird's codes of the column types the copy changes under outrosValores.
enum TipoColuna { Smallint = 7, Integer = 8, Bigint = 16, Double = 27, Date = 12, Timestamp = 35, Char = 14,
                  Varchar = 37, Blob = 261 };

QStringList coluna(data::DataSet ds)
{
    QStringList nomes;
    for (; !ds.eof(); ds.next())
        nomes << ds.text(0).trimmed();
    return nomes;
}

// The column `c` under another value of its kind, or as it is.
QString outroValor(const QString& c, const data::DataSet& tipo)
{
    const int t = static_cast<int>(tipo.asInteger(u"TIPO"_qs));
    const bool decimal = tipo.asInteger(u"ESCALA"_qs) < 0;
    const qint64 tamanho = tipo.asInteger(u"TAMANHO"_qs);
    if (((t == Smallint || t == Integer || t == Bigint) && decimal) || t == Double)
        return c + u" + 1"_qs;
    if (t == Date || t == Timestamp)
        return u"case when extract(day from "_qs + c + u") < 28 then "_qs + c + u" + 1 else "_qs + c + u" - 1 end"_qs;
    if ((t == Char || t == Varchar) && tamanho >= 40)
        return u"substring('Z' || "_qs + c + u" from 1 for "_qs + QString::number(tamanho) + u')';
    if (t == Blob && tipo.asInteger(u"SUBTIPO"_qs) == 1)
        return u"'Z' || "_qs + c;
    return c;
}

// The before-insert triggers give a key of their own to a negative one: they rest while the copy
// writes keys below zero.
void ativaGatilhos(data::Connection& conexao, const QString& tabela, bool ativos)
{
    const QStringList gatilhos = coluna(conexao.query(
        u"select rdb$trigger_name from rdb$triggers where rdb$relation_name = ? and rdb$trigger_type = 1"
        " and coalesce(rdb$system_flag, 0) = 0"_qs,
        {tabela}));
    for (const QString& g : gatilhos)
        conexao.executeDirect(u"alter trigger "_qs + g + (ativos ? u" active"_qs : u" inactive"_qs));
}

} // namespace

int copiaSegundaEntidade(data::Connection& conexao, const Copia& copia)
{
    QStringList fora = {u"'CADCLI'"_qs, u"'CADLIC_CARONA_ENTIDADE'"_qs};
    if (!copia.tabelasDoMunicipio)
        for (const QString& t : engine::municipio::kTabelasDoMunicipio)
            fora << u'\'' + t + u'\'';
    const QStringList tabelas = coluna(conexao.query(
        u"select r.rdb$relation_name from rdb$relation_fields f"
        " join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name"
        " where f.rdb$field_name = 'DB' and r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0"
        " and r.rdb$relation_name not in ("_qs + fora.join(u", "_qs) + u") order by 1"_qs));
    int maior = 1;
    for (const QString& tabela : tabelas)
        maior = std::max<int>(maior, conexao.query(u"select max(DB) as DB from "_qs + tabela).asInteger(u"DB"_qs));
    const int novo = maior + 1;
    const QString db = QString::number(novo);
    // Each further copy moves further, so that several copies never meet.
    const QString desvio = (copia.chavesMenores ? u" - "_qs : u" + "_qs) + QString::number(kDesvioChaves * maior);
    const QString desvioEntidade = u" + "_qs + QString::number(kDesvioEntidades * maior);
    for (const QString& tabela : tabelas) {
        data::DataSet colunas = conexao.query(
            u"select f.rdb$field_name as NOME, t.rdb$field_type as TIPO, coalesce(t.rdb$field_scale, 0) as ESCALA,"
            " coalesce(t.rdb$character_length, t.rdb$field_length) as TAMANHO, coalesce(t.rdb$field_sub_type, 0) as SUBTIPO"
            " from rdb$relation_fields f join rdb$fields t on t.rdb$field_name = f.rdb$field_source"
            " where f.rdb$relation_name = ? and t.rdb$computed_blr is null order by f.rdb$field_position"_qs,
            {tabela});
        const QStringList chave = coluna(conexao.query(
            u"select s.rdb$field_name from rdb$relation_constraints c"
            " join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
            " where c.rdb$relation_name = ? and c.rdb$constraint_type = 'PRIMARY KEY'"_qs,
            {tabela}));
        QStringList nomes, valores;
        for (; !colunas.eof(); colunas.next()) {
            const QString c = colunas.text(u"NOME"_qs).trimmed();
            nomes << c;
            if (c == u"DB")
                valores << db;
            else if (kChavesDeEmpenho.contains(c))
                valores << (copia.empenhosIguais ? c : c + desvio);
            else if (!copia.tabelasDoMunicipio && c.startsWith(u"FK_"_qs)
                     && engine::municipio::kTabelasDoMunicipio.contains(c.mid(3)))
                valores << c;   // the municipality's row, which the copy shares
            else if (c.startsWith(u"PK_"_qs) || c.startsWith(u"FK_"_qs) || (chave.size() == 1 && chave.first() == c))
                valores << c + desvio;
            else if (kCodigosDeEntidade.contains(c))
                valores << c + desvioEntidade;
            else
                valores << (copia.outrosValores ? outroValor(c, colunas) : c);
        }
        // A table keyed by DB alone (the list of entities) keeps a row the target already has.
        const QString falta = chave == QStringList{u"DB"_qs}
            ? u" and not exists (select 1 from "_qs + tabela + u" where DB = "_qs + db + u')' : QString();
        if (copia.chavesMenores)
            ativaGatilhos(conexao, tabela, false);
        conexao.execute(u"insert into "_qs + tabela + u" ("_qs + nomes.join(u", "_qs) + u") select "_qs
                        + valores.join(u", "_qs) + u" from "_qs + tabela + u" where DB = 1"_qs + falta);
        if (copia.chavesMenores)
            ativaGatilhos(conexao, tabela, true);
    }
    return novo;
}

void copiaOutrasEntidades(data::Connection& conexao)
{
    copiaSegundaEntidade(conexao, {.empenhosIguais = true, .outrosValores = true});
    copiaSegundaEntidade(conexao, {.chavesMenores = true, .outrosValores = true});
    copiaSegundaEntidade(conexao, {.outrosValores = true});
}

} // namespace zumar::test
