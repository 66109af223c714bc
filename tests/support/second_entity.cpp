#include "support/second_entity.h"

#include "core/data/data_set.h"

#include <QStringList>
#include <algorithm>

namespace zumar::test {

namespace {

// Columns that hold an entity code rather than a key or a code of the entity's own data.
const QStringList kCodigosDeEntidade = {u"EMPRESA"_qs, u"EMPRESA_PAT"_qs, u"UG"_qs, u"ENTIDADEORIGEM"_qs,
                                        u"ENTIDADEDESTINO"_qs};

// The commitment's generated key, and the column of a commitment that points at another's.
const QStringList kChavesDeEmpenho = {u"PKEMP"_qs, u"PKEMPA"_qs};

QStringList coluna(data::DataSet ds)
{
    QStringList nomes;
    for (; !ds.eof(); ds.next())
        nomes << ds.text(0).trimmed();
    return nomes;
}

} // namespace

void copiaSegundaEntidade(data::Connection& conexao)
{
    const QStringList tabelas = coluna(conexao.query(
        u"select r.rdb$relation_name from rdb$relation_fields f"
        " join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name"
        " where f.rdb$field_name = 'DB' and r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0"
        " and r.rdb$relation_name not in ('CADCLI', 'CADLIC_CARONA_ENTIDADE') order by 1"_qs));
    int maior = 1;
    for (const QString& tabela : tabelas)
        maior = std::max<int>(maior, conexao.query(u"select max(DB) as DB from "_qs + tabela).asInteger(u"DB"_qs));
    const QString db = QString::number(maior + 1);
    for (const QString& tabela : tabelas) {
        const QStringList colunas = coluna(conexao.query(
            u"select f.rdb$field_name from rdb$relation_fields f join rdb$fields t on t.rdb$field_name = f.rdb$field_source"
            " where f.rdb$relation_name = ? and t.rdb$computed_blr is null order by f.rdb$field_position"_qs,
            {tabela}));
        const QStringList chave = coluna(conexao.query(
            u"select s.rdb$field_name from rdb$relation_constraints c"
            " join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
            " where c.rdb$relation_name = ? and c.rdb$constraint_type = 'PRIMARY KEY'"_qs,
            {tabela}));
        QStringList valores;
        for (const QString& c : colunas) {
            if (c == u"DB")
                valores << db;
            else if (c.startsWith(u"PK_"_qs) || c.startsWith(u"FK_"_qs) || kChavesDeEmpenho.contains(c)
                     || (chave.size() == 1 && chave.first() == c))
                valores << c + u" + "_qs + QString::number(kDesvioChaves);
            else if (kCodigosDeEntidade.contains(c))
                valores << c + u" + "_qs + QString::number(kDesvioEntidades);
            else
                valores << c;
        }
        // A table keyed by DB alone (the list of entities) keeps a row the target already has.
        const QString falta = chave == QStringList{u"DB"_qs}
            ? u" and not exists (select 1 from "_qs + tabela + u" where DB = "_qs + db + u')' : QString();
        conexao.execute(u"insert into "_qs + tabela + u" ("_qs + colunas.join(u", "_qs) + u") select "_qs
                        + valores.join(u", "_qs) + u" from "_qs + tabela + u" where DB = 1"_qs + falta);
    }
}

} // namespace zumar::test
