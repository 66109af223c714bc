/*
 * Holds four fixed code tables and copies the one a tag selects into the data set CdsIdent. The
 * constructor lays out the fields once; each call of iniciaForm then empties the set and fills it
 * again from the chosen table, so no row of an earlier list remains. The tables are static data
 * and never change.
 */
#include "params/code_list_dm.h"

#include <span>
#include <tuple>

namespace zumar::params {

namespace {

struct Codigo {
    // Both texts are UTF-8 bytes and must be read with fromUtf8, or the accents in the
    // descriptions break.
    const char* identificador;
    const char* descricao;
};

const Codigo kTiposUnidade[] = {
    {"01", "Prefeitura Municipal"}, {"02", "Câmara Municipal"}, {"03", "Secretaria da Educação"},
    {"04", "Fundo Municipal"}, {"05", "RPPS (Exceto Autarquia)"}, {"06", "Autarquia (Exceto RPPS)"},
    {"07", "Autarquia (RPPS)"}, {"08", "Fundação"}, {"09", "Empresa Estatal Dependente"},
    {"10", "Empresa Estatal não Dependente"}, {"11", "Sociedade de Economia Mista"},
    {"12", "Consórcio Intermunicípios"}, {"13", "Consórcio Público"}, {"14", "Outros"},
};

const Codigo kTiposConta[] = {
    {"1", "Caixa"}, {"2", "Banco Conta Movimento"}, {"3", "Banco Conta Aplicação"},
    {"4", "Dep. Sentenças Judiciais"}, {"5", "Dep. Judiciais de Restos à Pagar"}, {"9", "Outros"},
};

const Codigo kClassesConta[] = {
    {"1", "Poder Executivo"}, {"2", "Poder Legislativo"}, {"3", "RPPS"}, {"9", "Outros"},
};

// The dashes are em dashes, spaced as the court writes them.
const Codigo kTiposRetencao[] = {
    {"1", "ISS"},
    {"2", "IRRF"},
    {"3", "Outras Consignações"},
    {"4", "INSS (Saúde)"},
    {"5", "INSS (Fundeb 70%)"},
    {"6", "INSS (Fundeb 30%)"},
    {"7", "INSS (Educação — demais)"},
    {"8", "INSS (Câmara)"},
    {"9", "INSS (Demais)"},
    {"10", "Previdência Própria (Saúde)"},
    {"11", "Previdência Própria (Fundeb 70%)"},
    {"12", "Previdência Própria (Educação —demais)"},
    {"13", "Previdência Própria (Câmara)"},
    {"14", "Previdência Própria (Demais)"},
    {"15", "Previdência Própria (Fundeb 30%)"},
    {"16", "Empréstimos Consignados"},
    {"17", "Pensão Alimentícia"},
    {"18", "Contribuição Sindical"},
    {"19", "Faltas"},
};

// The spans view static arrays, so they stay valid after the return. An unknown tag yields an
// empty span and the fill loop adds no row.
std::span<const Codigo> listaDa(int tag)
{
    switch (tag) {
    case 0: return kTiposUnidade;
    case 1: return kTiposConta;
    case 2: return kClassesConta;
    case 3: return kTiposRetencao;
    default: return {};
    }
}

} // namespace

TdmLocIdentificador::TdmLocIdentificador()
{
    // Two characters hold the longest code in the tables, such as "14" or "19"; a longer code
    // needs a larger size here.
    const std::tuple<const char*, data::FieldType, int> campos[] = {
        {"Identificador", data::FieldType::Text, 2}, {"Descricao", data::FieldType::Text, 100},
        {"ordem", data::FieldType::Integer, 0}};
    for (const auto& [nome, tipo, tamanho] : campos) {
        data::Field campo;
        campo.name = campo.label = QLatin1String(nome);
        campo.type = tipo;
        campo.size = tamanho;
        CdsIdent.addField(campo);
    }
}

void TdmLocIdentificador::iniciaForm(int tag)
{
    CdsIdent.close();
    CdsIdent.createDataSet();
    // rows go in code order, which is the order the list is shown in
    for (const Codigo& c : listaDa(tag)) {
        CdsIdent.append();
        CdsIdent.setValue(QStringLiteral("Identificador"), QString::fromUtf8(c.identificador));
        CdsIdent.setValue(QStringLiteral("Descricao"), QString::fromUtf8(c.descricao));
        // Only this list mixes one- and two-digit codes without padding: as text "10" sorts before
        // "2", while ordem holds 10 and 2 as numbers. In the other lists the field stays unset.
        if (tag == 3)
            CdsIdent.setValue(QStringLiteral("ordem"), QString::fromUtf8(c.identificador).toInt());
        CdsIdent.post();
    }
    CdsIdent.first();
}

} // namespace zumar::params
